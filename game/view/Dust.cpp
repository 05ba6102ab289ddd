#include "game/view/Dust.h"

#include <algorithm>

#include "engine/anim/AnimationClock.h"
#include "engine/assets/AssetManager.h"
#include "engine/render/Point.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/tools/utils/DataUtil.h"

namespace game {

const engine::assets::AssetManager* Dust::assets = nullptr;

namespace {

constexpr double MAX_SIZE = 1.5;
constexpr double MAX_STEP = 0.16;
constexpr double GROW_TIME = 0.2;
constexpr double MAX_AGE = 2;

}  // namespace

Dust::Dust() : image_(add<engine::display::Image>(engine::render::Texture{})) {
    setTouchable(false);
}

void Dust::renew(const Params& params) {
    if (!image_->texture() && assets) {
        image_->setTexture(assets->getTexture("dust1"));
        DisplayObjectUtil::centre(*image_);
    }
    age_ = 0;
    destroyed_ = false;
    size_ = std::min(params.number("size"), MAX_SIZE);
    image_->setScale(float(0.3 * size_));
    growing_ = true;
    engine::anim::AnimationClock::shared().add(this);
    speedX_ = DataUtil::random(-15, 15);
    speedY_ = -30 * DataUtil::random();  // in (-30, 0]
    spin_ = DataUtil::random(-1, 1);
    setRotation(float(DataUtil::random(-1.5, 1.5)));
    if (const auto* direction = params.get<engine::render::Point>("direction")) {
        speedX_ += 3 * direction->x;
        speedY_ += 3 * direction->y;
    }
}

void Dust::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    engine::anim::AnimationClock::shared().remove(this);
    ObjectPool::instance().returnObj(this);
}

void Dust::advanceTime(double seconds) {
    if (destroyed_) return;
    const double dt = std::min(seconds, MAX_STEP);
    age_ += dt;
    if (growing_) {
        image_->setScale(float(image_->scaleX() + 5 * dt * size_));
        if (age_ > GROW_TIME) growing_ = false;
    } else {
        image_->setScale(float(image_->scaleX() - 0.7 * dt * size_));
        if (image_->scaleX() < 0) return destroy();
    }
    setPosition(float(x() + speedX_ * dt), float(y() + speedY_ * dt));
    setRotation(float(rotation() + spin_ * dt));
    if (age_ > MAX_AGE) destroy();
}

}  // namespace game
