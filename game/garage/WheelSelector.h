#pragma once
// One wheel kind on the wheels table: the tyre over its shadow, which the child drags onto a
// wheel of the car. A newly unlocked kind sparkles until it is first grabbed.

#include <memory>
#include <string>

#include "engine/anim/Handle.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/Point.h"
#include "game/tools/pool/ParticleEmitter.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

struct WheelData;

class WheelSelector : public engine::display::Sprite {
public:
    // The tyre's share of the kind's own size; the table sets it.
    static float scaleSize;

    explicit WheelSelector(const engine::assets::AssetManager& assets);

    // The kind shown and its unlock key (the tyre's texture name).
    std::shared_ptr<const WheelData> data;
    std::string type;
    // The selector's place on the table, where it returns after every drop.
    engine::render::Point startPos;

    // Makes the shadow and the tyre of `kind`.
    void setup(std::shared_ptr<const WheelData> kind);
    // Fades the shadow in or out over 0.2 s.
    void showShadow(bool on);
    // Starts the sparkle, made once, on the animation clock.
    void newUnlocked();
    // The kind is grabbed: the sparkle stops emitting and leaves the animation clock 2 s later.
    void markUsed();
    // Puts the sparkle back on the animation clock (a level run clears the clock).
    void activate();

    engine::display::Image* shadow() const { return shadow_; }
    engine::display::Image* tyre() const { return tyre_; }
    ParticleEmitter* sparkle() const { return sparkle_.get(); }

private:
    const engine::assets::AssetManager& assets_;
    engine::display::Image* shadow_ = nullptr;
    engine::display::Image* tyre_ = nullptr;
    engine::anim::Handle<ParticleEmitter> sparkle_;
};

}  // namespace game
