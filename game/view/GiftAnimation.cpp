/*
 * Drives a collectable's picture through a looping bounce and then, once, through its collection.
 * The constructor starts the idle timeline; collect() stops it and builds a second one, whose
 * existence marks the view as collected. onRisen_ is held until risen() calls it, from the
 * timeline or from the destructor, whichever comes first.
 */
#include "game/view/GiftAnimation.h"

#include <optional>
#include <utility>

#include "engine/assets/AssetManager.h"
#include "game/tools/display/DisplayObjectUtil.h"

namespace game {

using engine::anim::Ease;
using engine::anim::Prop;
using engine::anim::Timeline;

namespace {

constexpr float BURST_Y = -25;

// One step of the idle bounce: 0.8 s in all.
struct BounceStep {
    double seconds;
    std::optional<float> y;
    float scaleX, scaleY;
    Ease ease;
};
constexpr BounceStep BOUNCE[] = {{0.1, std::nullopt, 0.9f, 1.1f, Ease::QuadOut},
                                 {0.3, -30.0f, 1, 1, Ease::CubicOut},
                                 {0.2, 0.0f, 0.9f, 1.1f, Ease::CubicIn},
                                 {0.2, 0.0f, 1.1f, 0.9f, Ease::CubicOut}};

}  // namespace

GiftAnimation::GiftAnimation(engine::display::Sprite& view, engine::display::DisplayObject& picture,
                             const engine::assets::AssetManager& assets)
    : view_(view), picture_(picture) {
    auto burst = std::make_unique<engine::display::Image>(assets.getTexture("starburst"));
    DisplayObjectUtil::centre(*burst);
    burst->setY(BURST_Y);
    burst->setVisible(false);
    burst_ = view.addChildAt(std::move(burst), 0);
    bounce();
}

GiftAnimation::~GiftAnimation() { risen(); }

void GiftAnimation::bounce() {
    idle_ = std::make_unique<Timeline>();
    for (const BounceStep& step : BOUNCE) {
        engine::anim::TweenVars vars{
            .to = {{Prop::scaleX, step.scaleX}, {Prop::scaleY, step.scaleY}}, .ease = step.ease};
        if (step.y) vars.to.push_back({Prop::y, *step.y});
        idle_->to(picture_, step.seconds, std::move(vars));
    }
    idle_->setRepeat(Timeline::FOREVER);
}

Timeline* GiftAnimation::collect(std::function<void()> onRisen) {
    if (collected_) return nullptr;
    // Otherwise the bounce would go on moving the picture that the new timeline settles.
    idle_->stop();
    onRisen_ = std::move(onRisen);
    // The burst starts behind the box wherever the bounce has it: with the picture at y -30 it
    // stands at -55.
    burst_->setY(picture_.y() + BURST_Y);
    burst_->setVisible(true);
    // The rise starts at 0.5 s and lasts 1 s, which makes RISE_END 1.5; change them together.
    collected_ = std::make_unique<Timeline>();
    collected_
        ->toAt(0, picture_, 0.2,
               {.to = {{Prop::scaleX, 1}, {Prop::scaleY, 1}, {Prop::y, 0}}, .ease = Ease::CubicOut})
        .toAt(0, *burst_, 0.6, {.to = {{Prop::rotation, 2}, {Prop::scale, 3}, {Prop::alpha, 0}}})
        .toAt(0.5, view_, 1, {.to = {{Prop::pivotY, 80}}, .ease = Ease::Linear})
        .toAt(0.6, view_, 2, {.to = {{Prop::pivotY, 400}, {Prop::alpha, 0}}})
        .callAt(RISE_END, [this] { risen(); });
    return collected_.get();
}

void GiftAnimation::risen() {
    // Emptied before the call, so it runs once even if the callback takes the view down and the
    // destructor comes here again.
    if (auto done = std::exchange(onRisen_, {})) done();
}

}  // namespace game
