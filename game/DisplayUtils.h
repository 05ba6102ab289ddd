#pragma once
// Scales that make a thing cover or fit a target rectangle.

namespace game {

class DisplayUtils {
public:
    // The uniform scale making a w x h thing cover a W x H target (fillRect)
    // or fit inside it.
    static float fitIntoRect(float w, float h, float W, float H, bool fillRect = true);
};

}  // namespace game
