/*
 * Builds the picture of a wheel from two images, the disc first and the tyre over it, and swaps
 * both whenever a kind is set. The tyre's visibility is kept apart from the picture, so it
 * outlives each swap and can be set while there is no tyre.
 */
#include "game/physics/WheelBody.h"

#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "game/physics/WheelData.h"

namespace game {

namespace {

constexpr double TYRE_FADE_SECONDS = 0.2;

engine::display::Image* addCentred(engine::display::Sprite& parent,
                                   const engine::render::Texture& texture) {
    auto* image = parent.add<engine::display::Image>(texture);
    image->setPivot(image->width() / 2, image->height() / 2);
    return image;
}

}  // namespace

WheelBody::WheelBody(const engine::assets::AssetManager& assets,
                     std::shared_ptr<const WheelData> kind)
    : assets_(assets) {
    setup(std::move(kind));
}

WheelBody::~WheelBody() = default;

void WheelBody::setup(std::shared_ptr<const WheelData> kind) {
    data = std::move(kind);
    setTouchable(false);
    if (disc_) removeChild(disc_);
    if (tyre_) removeChild(tyre_);
    // Cleared before the return below, so a wheel without a kind holds no pointer to a removed
    // image.
    disc_ = tyre_ = nullptr;
    if (!data) return;
    disc_ = addCentred(*this, assets_.getTexture("disc"));
    tyre_ = addCentred(*this, assets_.getTexture(data->image));
    tyre_->setScale(float(data->scale));
    tyre_->setAlpha(tireVisible_ ? 1 : 0);
}

void WheelBody::tireVisibe(bool visible, bool animate) {
    tireVisible_ = visible;
    if (!tyre_) return;
    auto& tweens = engine::anim::TweenManager::shared();
    float alpha = visible ? 1 : 0;
    if (animate) {
        tweens.to(*tyre_, TYRE_FADE_SECONDS, {.to = {{engine::anim::Prop::alpha, alpha}}});
        return;
    }
    // A fade still running would go on writing alpha over the value set next.
    tweens.killTweensOf(*tyre_, engine::anim::Prop::alpha);
    tyre_->setAlpha(alpha);
}

}  // namespace game
