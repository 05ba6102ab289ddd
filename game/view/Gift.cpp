/*
 * Shows a gift as two boxes on one spot: the plain one bounces, and the white one above it is
 * hidden until stop() lays its flash on GiftAnimation's collected timeline.
 */
#include "game/view/Gift.h"

#include <utility>

#include "engine/assets/AssetManager.h"

namespace game {

using engine::anim::Prop;
using engine::display::Image;

namespace {

constexpr float VIEW_PIVOT_Y = -49;
constexpr float BOX_PIVOT_X = 49, BOX_PIVOT_Y = 90;

Image* box(engine::display::Sprite& view, engine::render::Texture texture) {
    Image* image = view.add<Image>(std::move(texture));
    image->setPivot(BOX_PIVOT_X, BOX_PIVOT_Y);
    return image;
}

}  // namespace

Gift::Gift(const engine::assets::AssetManager& assets)
    : gift_(box(*this, assets.getTexture("gift"))),
      white_(box(*this, assets.getTexture("gift_white"))),
      animation_(*this, *gift_, assets) {
    // Starts in the squash that ends each bounce, so the first round matches the rest.
    gift_->setScaleX(1.1f);
    gift_->setScaleY(0.9f);
    white_->setVisible(false);
    setPivotY(VIEW_PIVOT_Y);
}

void Gift::stop(std::function<void()> onRisen) {
    auto* timeline = animation_.collect(std::move(onRisen));
    // Collected before: no second flash, and this onRisen is dropped.
    if (!timeline) return;
    white_->setAlpha(0);
    white_->setVisible(true);
    timeline->toAt(0, *white_, 0.2, {.to = {{Prop::alpha, 1}}})
        .toAt(0.2, *white_, 0.6, {.to = {{Prop::alpha, 0}}});
}

}  // namespace game
