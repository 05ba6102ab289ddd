#include "game/garage/BodyMask.h"

#include <cmath>

#include "engine/assets/AssetManager.h"

namespace game {

namespace {

using engine::render::Point;

constexpr float OPAQUE = 0.5f;
// The body's middle; a point under the body between the wheels' outer edges searches straight
// up towards the body's middle height instead.
constexpr Point TARGET{380, 230};
constexpr float BELOW_BODY = 300, BELOW_LEFT = 75, BELOW_RIGHT = 700;

Point targetFor(Point p) {
    if (p.y > BELOW_BODY && p.x > BELOW_LEFT && p.x < BELOW_RIGHT) return {p.x, TARGET.y};
    return TARGET;
}

}  // namespace

BodyMask::BodyMask(const engine::assets::AssetManager& assets) {
    if (const auto* bytes = assets.getByteArray("bus_mask_bitmap"))
        decoder_.decode(*bytes, [this](engine::assets::Bitmap picture) { draw(picture); });
}

void BodyMask::draw(const engine::assets::Bitmap& picture) { mask_.draw(picture); }

bool BodyMask::hit(Point p) const { return mask_.opaqueAt(p.x, p.y, OPAQUE); }

// A point lying on the target itself has no direction to search in, and does not snap.
std::optional<Point> BodyMask::snap(Point p) const {
    const Point target = targetFor(p);
    const float dx = target.x - p.x, dy = target.y - p.y;
    const float length = std::hypot(dx, dy);
    if (length == 0) return std::nullopt;
    const Point step{dx / length * STEP, dy / length * STEP};
    for (int k = 1; k <= STEPS; ++k) {
        const Point shift{step.x * float(k), step.y * float(k)};
        if (hit({p.x + shift.x, p.y + shift.y})) return shift;
    }
    return std::nullopt;
}

}  // namespace game
