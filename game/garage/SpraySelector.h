#pragma once
// A spray can on the painting table, and the look of a spray-can pickup in the levels: its colour
// layer and label lie under the can picture. A locked can shows faded; a newly unlocked one
// sparkles until it is first used.

#include <memory>
#include <string>

#include "game/garage/DrawSelector.h"
#include "game/garage/NewItemSparkle.h"
#include "game/tools/pool/ParticleEmitter.h"

namespace game {

class SpraySelector : public DrawSelector {
public:
    // `id` is the can's unlock key and the name of its label texture.
    SpraySelector(const engine::assets::AssetManager& assets, std::string type, std::string id);

    const std::string id;
    bool isLocked = false;

    // Locked cans show at half opacity.
    void lock(bool locked);
    // Starts the can's sparkle, made once, on the animation clock.
    void newUnlocked();
    // The can is used for the first time: its sparkle stops and goes 0.5 s later, for good.
    void markUsed();
    // Puts a sparkle back on the animation clock and starts it (a level run clears the clock).
    void activate();
    // The can's sparkle, or nullptr.
    ParticleEmitter* sparkle() const { return sparkle_.emitter(); }

private:
    NewItemSparkle sparkle_;
};

}  // namespace game
