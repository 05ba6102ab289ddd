/*
 * Runs the shared life of the paint particles: renew() resets the picture, speed and age, and
 * update() ages, moves and finally destroys the particle. The kinds join in through born() and
 * fly(). lifeTime counts up here from 0 to LIFE.
 */
#include "game/particles/PaintParticle.h"

#include <numbers>

#include "engine/assets/AssetManager.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/utils/DataUtil.h"

namespace game {

const engine::assets::AssetManager* PaintParticle::assets = nullptr;

PaintParticle::PaintParticle(const char* texture, double maxSpeed, double fall)
    : texture_(texture),
      maxSpeed_(maxSpeed),
      fall_(fall),
      image_(add<engine::display::Image>(engine::render::Texture{})) {
    setTouchable(false);
}

void PaintParticle::renew(const Params& params) {
    if (!reviveAtEmitter()) return;
    params_ = params;
    // Fetched once; while `assets` is unset the picture stays empty and the next life tries again.
    if (assets && !image_->texture()) {
        image_->setTexture(assets->getTexture(texture_));
        DisplayObjectUtil::centre(*image_);
    }
    image_->setColor(params.color);
    // The last life may have left the picture faded or hidden. born() runs after these resets so
    // that a kind can override them.
    image_->setAlpha(1);
    image_->setVisible(true);
    setRotation(float(DataUtil::random() * 2 * std::numbers::pi));
    speedX_ = DataUtil::random(-maxSpeed_, maxSpeed_);
    speedY_ = DataUtil::random(-maxSpeed_, maxSpeed_);
    lifeTime = 0;
    born();
}

void PaintParticle::update(double timePassed) {
    if (destroyed()) return;
    lifeTime += timePassed;
    if (lifeTime >= LIFE) {
        destroy();
        return;
    }
    speedY_ += fall_ * timePassed;
    setPosition(float(x() + speedX_ * timePassed), float(y() + speedY_ * timePassed));
    fly(timePassed);
}

}  // namespace game
