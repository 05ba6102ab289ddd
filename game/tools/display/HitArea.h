#pragma once
// A circular drop zone around its position: `hit` answers within 50 units
// times its horizontal scale; writing `radius` scales it to answer within it.
// It stays invisible unless shown.

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/Point.h"
#include "engine/render/Texture.h"

namespace game {

class HitArea : public engine::display::Sprite {
public:
    // The picture `show` adds; set by the root.
    static engine::render::Texture texture;

    // A point in the parent's space strictly within the zone.
    bool hit(engine::render::Point p) const;
    // The same for a point in stage space.
    bool globalHit(engine::render::Point p) const;
    // A point's distance (parent's space) from the zone's position.
    float distance(engine::render::Point p) const;

    // The last radius written (100 before any).
    float radius() const { return radius_; }
    void setRadius(float r);

    // Adds the centred picture, once.
    void show();

private:
    float radius_ = 100;
    engine::display::Image* image_ = nullptr;
};

}  // namespace game
