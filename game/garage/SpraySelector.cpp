/*
 * Sets up a spray can's layers, fades it while locked and leaves its sparkle to NewItemSparkle,
 * which it gives its own star settings.
 */
#include "game/garage/SpraySelector.h"

#include <utility>

#include "game/tools/utils/Time.h"

namespace game {

namespace {
constexpr float LOCKED_ALPHA = 0.5f;
const NewItemSparkle::Look SPARKLE{.interval = 0.08, .stars = {.wide = 1}, .emitterY = -15};
constexpr double SPARKLE_FADE_SECONDS = 0.5;
}  // namespace

SpraySelector::SpraySelector(const engine::assets::AssetManager& assets, std::string toolType,
                             std::string canId)
    : DrawSelector(assets, std::move(toolType), {"draw_spray", "draw_spray_color", 1.2f, true}),
      id(std::move(canId)) {}

void SpraySelector::lock(bool locked) {
    isLocked = locked;
    // Unlocking sets the alpha back to 1, whatever it was before. The flag is only recorded here;
    // touches are not blocked by it.
    setAlpha(locked ? LOCKED_ALPHA : 1);
}

void SpraySelector::newUnlocked() { sparkle_.start(*this, SPARKLE); }

void SpraySelector::markUsed() { sparkle_.markUsed(SPARKLE_FADE_SECONDS); }

void SpraySelector::activate() { sparkle_.activate(); }

}  // namespace game
