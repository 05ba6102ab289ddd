#pragma once
// The design stage and the asset manager's scale.

namespace game {

struct Constants {
    static constexpr float STAGE_WIDTH = 480;
    static constexpr float STAGE_HEIGHT = 320;
    static constexpr float assetsScaleFactor = 1;
};

}  // namespace game
