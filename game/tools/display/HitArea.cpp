/*
 * Tests points against a circle whose radius follows the sprite's horizontal scale, so the zone
 * and its optional picture grow together.
 */
#include "game/tools/display/HitArea.h"

#include <cmath>

#include "game/tools/display/DisplayObjectUtil.h"

namespace game {

engine::render::Texture HitArea::texture;

namespace {

constexpr float SIZE = 100;

}  // namespace

bool HitArea::hit(engine::render::Point p) const { return distance(p) < SIZE / 2 * scaleX(); }

bool HitArea::globalHit(engine::render::Point p) const {
    return hit(parent() ? parent()->globalToLocal(p) : p);
}

float HitArea::distance(engine::render::Point p) const { return std::hypot(p.x - x(), p.y - y()); }

void HitArea::setRadius(float r) {
    radius_ = r;
    // With SIZE 100, a radius of 30 gives scale 0.6, and hit then compares with 50 * 0.6 = 30.
    setScale(2 * r / SIZE);
}

void HitArea::show() {
    if (image_) return;
    image_ = add<engine::display::Image>(texture);
    DisplayObjectUtil::centre(*image_);
}

}  // namespace game
