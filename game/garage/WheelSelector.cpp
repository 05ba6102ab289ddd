/*
 * Builds a wheel choice from a shadow and a tyre and runs its own sparkle. Unlike a sparkle that
 * is removed after use, this emitter stays a child of the selector, so only its emission and its
 * place on the animation clock change. setup() must run before the shadow can be faded.
 */
#include "game/garage/WheelSelector.h"

#include <utility>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "game/particles/NewItemParticle.h"
#include "game/physics/WheelData.h"
#include "game/tools/pool/ParticleSystem.h"
#include "game/tools/utils/Time.h"

namespace game {

namespace {

using engine::display::Image;

const char* const SHADOW = "draw_shadow";
constexpr float SHADOW_WIDE = 1.5f, SHADOW_Y = 60;
constexpr double SHADOW_FADE_SECONDS = 0.2;
constexpr double SPARKLE_INTERVAL = 0.08, SPARKLE_WIDE = 2, SPARKLE_EMITTER_Y = 30;
constexpr double SPARKLE_FADE_SECONDS = 2;

Image* addCentred(engine::display::Sprite& parent, const engine::render::Texture& texture) {
    auto* image = parent.add<Image>(texture);
    // The pivot is taken from the size while the image is still unscaled, so later scaling happens
    // about the centre.
    image->setPivot(image->width() / 2, image->height() / 2);
    return image;
}

}  // namespace

float WheelSelector::scaleSize = 1;

WheelSelector::WheelSelector(const engine::assets::AssetManager& assets) : assets_(assets) {}

void WheelSelector::setup(std::shared_ptr<const WheelData> kind) {
    // The kind must not be null, as its image is read at once. Each call adds another shadow and
    // tyre, so call it once per selector.
    data = std::move(kind);
    type = data->image;
    // Added before the tyre so that it lies beneath it.
    shadow_ = addCentred(*this, assets_.getTexture(SHADOW));
    shadow_->setScaleX(SHADOW_WIDE);
    shadow_->setY(SHADOW_Y);
    tyre_ = addCentred(*this, assets_.getTexture(type));
    // The share is read only here: changing scaleSize later does not resize existing tyres. A
    // share of 0.7 and a kind's scale of 1.2 give 0.84.
    tyre_->setScale(scaleSize * float(data->scale));
}

void WheelSelector::showShadow(bool on) {
    engine::anim::TweenManager::shared().to(*shadow_, SHADOW_FADE_SECONDS,
                                            {.to = {{engine::anim::Prop::alpha, on ? 1.0 : 0.0}}});
}

void WheelSelector::newUnlocked() {
    if (!sparkle_) {
        auto made = std::make_unique<ParticleSystem<NewItemParticle>>(SPARKLE_INTERVAL);
        made->setParams({.wide = SPARKLE_WIDE});
        made->emitterY = SPARKLE_EMITTER_Y;
        sparkle_ = addChild(std::move(made));
    }
    engine::anim::AnimationClock::shared().add(sparkle_.get());
    sparkle_->start();
}

// The last stars rise off the tyre before the sparkle leaves the clock; it stays in the
// selector, emitting nothing.
void WheelSelector::markUsed() {
    ParticleEmitter* sparkle = sparkle_.get();
    if (!sparkle) return;
    sparkle->stop();
    Time::delay(
        {this, "markUsed"},
        [gone = engine::anim::Handle<ParticleEmitter>(sparkle)] {
            // The handle is tested because the selector, and the emitter with it, may be gone when
            // the delay ends.
            if (gone) engine::anim::AnimationClock::shared().remove(gone.get());
        },
        SPARKLE_FADE_SECONDS);
}

void WheelSelector::activate() {
    // Does not call start(), so a sparkle stopped by markUsed() is not set going again.
    if (sparkle_) engine::anim::AnimationClock::shared().add(sparkle_.get());
}

}  // namespace game
