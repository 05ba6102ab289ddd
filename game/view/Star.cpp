/*
 * Sets up a pooled star afresh in renew and moves, spins and slows it in fly, whose result tells
 * whether it is still alive.
 */
#include "game/view/Star.h"

#include "engine/assets/AssetManager.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/utils/DataUtil.h"

namespace game {

using engine::render::Texture;

const engine::assets::AssetManager* Star::assets = nullptr;

Star::Star() : Spark({.growTime = 0.2, .maxAge = 2}) {}

void Star::renew(const Params& params) {
    begin();
    Texture texture =
        params.color ? *params.color : (assets ? assets->getTexture("starpart_05") : Texture{});
    image().setTexture(std::move(texture));
    // Centred after the texture is set, since pictures may differ in size.
    DisplayObjectUtil::centre(image());
    image().setScale(float(0.5 * params.scale));
    velocityX_ = params.speedX * params.scale;
    velocityY_ = params.speedY * params.scale;
    spin_ = DataUtil::random(-2, 2);
    setRotation(float(DataUtil::random()));
}

bool Star::fly(double dt) {
    const bool shrunk = resize(dt, 0.3, 0.7);
    setPosition(float(x() + velocityX_ * dt * 1.3), float(y() + velocityY_ * dt * 1.3));
    setRotation(float(rotation() + spin_ * dt));
    // The damping is per call, whatever dt is: after 60 calls about 30% of the speed is left (0.98
    // to the 60th).
    velocityX_ *= 0.98;
    velocityY_ *= 0.98;
    return !shrunk;
}

}  // namespace game
