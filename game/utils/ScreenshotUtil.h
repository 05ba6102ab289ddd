#pragma once
// Makes the garage photo from a snapshot of the stage: crops it to at most a 4:3 frame of 0.9
// of its height, starting at the top edge, and stamps the logo picture in its top-left corner.

#include <functional>

#include "engine/assets/Bitmap.h"
#include "engine/assets/BitmapDecoder.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class ScreenshotUtil {
public:
    // The part of a snapshot the photo takes (from its top edge) and the logo's scale.
    struct Frame {
        int x, width, height;
        double scale;
        bool operator==(const Frame&) const = default;
    };
    // A snapshot at most 1.2 times as wide as high is taken whole; a wider one is cut to the
    // centred 4:3 part of 0.9 of its height. The logo scale is 0.9 × height / 768 either way.
    static Frame frame(int width, int height);
    // Where the logo's top-left corner goes on a photo stamped at `scale`.
    static double logoInset(double scale);

    // The logo comes from the byte asset "logo".
    explicit ScreenshotUtil(const engine::assets::AssetManager& assets);

    // Crops `shot` and hands it to `done` in a later turn, stamped with the logo once that has
    // been decoded; a logo that cannot be decoded leaves the photo without it.
    void takeScreenshot(const engine::assets::Bitmap& shot,
                        std::function<void(engine::assets::Bitmap)> done);

private:
    static engine::assets::Bitmap crop(const engine::assets::Bitmap& shot, const Frame& frame);
    static void stamp(engine::assets::Bitmap& photo, const engine::assets::Bitmap& logo,
                      double scale);

    const engine::assets::AssetManager& assets_;
    engine::assets::BitmapDecoder decoder_;
};

}  // namespace game
