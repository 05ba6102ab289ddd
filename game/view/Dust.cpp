/*
 * Sets up a puff afresh on every renew and moves it in fly until Spark's resize reports its end.
 */
#include "game/view/Dust.h"

#include <algorithm>

#include "engine/assets/AssetManager.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/utils/DataUtil.h"

namespace game {

const engine::assets::AssetManager* Dust::assets = nullptr;

namespace {

constexpr double MAX_SIZE = 1.5;

}  // namespace

Dust::Dust() : Spark({.growTime = 0.2, .maxAge = 2, .maxStep = 0.16}) {}

void Dust::renew(const Params& params) {
    // A reused puff keeps its texture and centred pivot, so this runs again only while no texture
    // has been set.
    if (!image().texture() && assets) {
        image().setTexture(assets->getTexture("dust1"));
        DisplayObjectUtil::centre(image());
    }
    begin();
    size_ = std::min(params.size, MAX_SIZE);
    image().setScale(float(0.3 * size_));
    speedX_ = DataUtil::random(-15, 15);
    speedY_ = -30 * DataUtil::random();  // in (-30, 0]
    spin_ = DataUtil::random(-1, 1);
    setRotation(float(DataUtil::random(-1.5, 1.5)));
    // Added on top of the random drift: a direction of (10, 0) shifts the sideways range from
    // -15..15 to 15..45.
    if (params.direction) {
        speedX_ += 3 * params.direction->x;
        speedY_ += 3 * params.direction->y;
    }
}

bool Dust::fly(double dt) {
    if (resize(dt, 5 * size_, 0.7 * size_)) return false;
    setPosition(float(x() + speedX_ * dt), float(y() + speedY_ * dt));
    setRotation(float(rotation() + spin_ * dt));
    return true;
}

}  // namespace game
