#include "game/utils/ScreenshotUtil.h"

#include <memory>
#include <utility>

#include "engine/assets/AssetManager.h"

namespace game {

using engine::assets::Bitmap;
using engine::render::Matrix;

namespace {
// The photo frame is the 1024 × 768 design screen at the photo's scale.
constexpr double DESIGN_HEIGHT = 768;
constexpr double PHOTO_SHARE = 0.9;
// The logo is drawn into a canvas of this size at its own size, then stamped.
constexpr int LOGO_WIDTH = 221, LOGO_HEIGHT = 145;
constexpr double LOGO_INSET = 20;
}  // namespace

ScreenshotUtil::Frame ScreenshotUtil::frame(int width, int height) {
    const double scale = PHOTO_SHARE * height / DESIGN_HEIGHT;
    // 1024 × scale = 1.2 × height; whole pixels from integers, so that 6:5 is never cut.
    const int widest = height * 6 / 5;
    if (width <= widest) return {0, width, height, scale};
    return {(width - widest) / 2, widest, height * 9 / 10, scale};
}

double ScreenshotUtil::logoInset(double scale) { return LOGO_INSET * scale; }

ScreenshotUtil::ScreenshotUtil(const engine::assets::AssetManager& assets) : assets_(assets) {}

void ScreenshotUtil::takeScreenshot(const Bitmap& shot, std::function<void(Bitmap)> done) {
    const Frame f = frame(shot.width(), shot.height());
    auto photo = std::make_shared<Bitmap>(crop(shot, f));
    static const engine::assets::AssetManager::Bytes none;
    const auto* bytes = assets_.getByteArray("logo");
    decoder_.decode(bytes ? *bytes : none,
                    [photo, scale = f.scale, done = std::move(done)](Bitmap logo) {
                        if (!logo.empty()) stamp(*photo, logo, scale);
                        done(std::move(*photo));
                    });
}

Bitmap ScreenshotUtil::crop(const Bitmap& shot, const Frame& f) {
    if (f.width == shot.width() && f.height == shot.height()) return shot;
    Bitmap photo(f.width, f.height);
    photo.draw(shot, Matrix{1, 0, 0, 1, float(-f.x), 0}, true);
    return photo;
}

void ScreenshotUtil::stamp(Bitmap& photo, const Bitmap& logo, double scale) {
    Bitmap canvas(LOGO_WIDTH, LOGO_HEIGHT);
    canvas.draw(logo);
    const auto s = float(scale), inset = float(logoInset(scale));
    photo.draw(canvas, Matrix{s, 0, 0, s, inset, inset}, true);
}

}  // namespace game
