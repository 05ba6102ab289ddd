/*
 * Stacks a tool's pictures and tilts them between a standing and a chosen pose. The constructor
 * sets the order of the layers, shadow first; select starts the tweens for picture, colour layer,
 * label and shadow together, and touchDown runs select before it tells the owner, who can then
 * stand the other tools back.
 */
#include "game/garage/DrawSelector.h"

#include <utility>

#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "game/tools/display/DisplayObjectUtil.h"

namespace game {

namespace {

using engine::anim::Prop;
using engine::anim::TweenManager;
using engine::display::Image;

constexpr float PICTURE_TOP = -168;
constexpr float SHADOW_DROP = 8;
constexpr float LABEL_INSET = 2, LABEL_TOP = -148, LABEL_WIDTH = 61;
constexpr double TILT_SECONDS = 0.2;

// Where a layer goes when its tool is chosen (up) and when it stands (down).
struct Pose {
    float x, y, rotation;
};
// The down poses agree with the places set at build time for a picture 66 wide: -66 / 2 = -33, and
// 2 - 33 = -31 for the label.
constexpr Pose PICTURE_UP{50, -165, 0.8f}, PICTURE_DOWN{-33, -168, 0};
constexpr Pose LABEL_UP{36, -149, 0.8f}, LABEL_DOWN{-31, -148, 0};
constexpr float SHADOW_UP_ALPHA = 0.3f, SHADOW_UP_WIDE = 2, SHADOW_UP_HIGH = 1.5f;

void tilt(Image& layer, const Pose& pose) {
    TweenManager::shared().to(
        layer, TILT_SECONDS,
        {.to = {{Prop::x, pose.x}, {Prop::y, pose.y}, {Prop::rotation, pose.rotation}}});
}

}  // namespace

DrawSelector::DrawSelector(const engine::assets::AssetManager& assets, std::string toolType,
                           const Look& look)
    : type(std::move(toolType)),
      assets_(assets),
      shadow_(add<Image>(assets.getTexture("draw_shadow"))) {
    DisplayObjectUtil::centre(*shadow_);
    shadow_->setY(SHADOW_DROP);
    auto layer = [&](const char* texture) {
        auto* image = add<Image>(assets.getTexture(texture));
        image->setPosition(-image->texture().width() / 2, PICTURE_TOP);
        return image;
    };
    // Children added later lie on top, so the colour layer is made either before the picture or,
    // by the null test below, after it.
    if (look.colorUnderPicture) colorImage_ = layer(look.colorLayer);
    can_ = layer(look.picture);
    if (!colorImage_) colorImage_ = layer(look.colorLayer);
    setShadowScale(look.shadowScale);
    setColor(FIRST_COLOR);
}

void DrawSelector::setShadowScale(float factor) {
    // Kept because select multiplies it: a factor of 0.5 gives a chosen shadow a scale of 1 across
    // and 0.75 down.
    shadowScale_ = factor;
    shadow_->setScale(factor);
}

void DrawSelector::setColor(uint32_t rgb) {
    color = rgb;
    colorImage_->setColor(rgb);
}

void DrawSelector::select(bool on) {
    for (Image* layer : {can_, colorImage_}) tilt(*layer, on ? PICTURE_UP : PICTURE_DOWN);
    if (label_) tilt(*label_, on ? LABEL_UP : LABEL_DOWN);
    TweenManager::shared().to(*shadow_, TILT_SECONDS,
                              {.to = {{Prop::alpha, on ? SHADOW_UP_ALPHA : 1},
                                      {Prop::scaleX, shadowScale_ * (on ? SHADOW_UP_WIDE : 1)},
                                      {Prop::scaleY, shadowScale_ * (on ? SHADOW_UP_HIGH : 1)}}});
    selected = on;
}

void DrawSelector::touchDown() {
    select(true);
    if (onSellected) onSellected(*this);
}

void DrawSelector::addImage(const std::string& texture) {
    auto picture = assets_.getTexture(texture);
    if (!picture) return;
    auto image = std::make_unique<Image>(std::move(picture));
    image->setPosition(LABEL_INSET - can_->texture().width() / 2, LABEL_TOP);
    image->setWidth(LABEL_WIDTH);
    // Taking the picture's index pushes the picture up one place, so the label lies just beneath
    // it.
    label_ = addChildAt(std::move(image), getChildIndex(can_));
}

}  // namespace game
