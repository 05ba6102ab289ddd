#include "game/view/Star.h"

#include "engine/anim/AnimationClock.h"
#include "engine/assets/AssetManager.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/tools/utils/DataUtil.h"

namespace game {

using engine::render::Texture;

const engine::assets::AssetManager* Star::assets = nullptr;

namespace {

constexpr double GROW_TIME = 0.2;
constexpr double MAX_AGE = 2;

}  // namespace

Star::Star() : image_(add<engine::display::Image>(Texture{})) { setTouchable(false); }

void Star::renew(const Params& params) {
    age_ = 0;
    const Texture* color = params.get<Texture>("color");
    Texture texture = color ? *color : (assets ? assets->getTexture("starpart_05") : Texture{});
    image_->setTexture(std::move(texture));
    DisplayObjectUtil::centre(*image_);
    destroyed_ = false;
    const double scale = params.number("scale", 1);
    image_->setScale(float(0.5 * scale));
    growing_ = true;
    engine::anim::AnimationClock::shared().add(this);
    velocityX_ = params.number("xspeed") * scale;
    velocityY_ = params.number("yspeed") * scale;
    spin_ = DataUtil::random(-2, 2);
    setRotation(float(DataUtil::random()));
}

void Star::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    engine::anim::AnimationClock::shared().remove(this);
    ObjectPool::instance().returnObj(this);
}

void Star::advanceTime(double seconds) {
    if (destroyed_) return;
    age_ += seconds;
    bool shrunk = false;
    if (growing_) {
        image_->setScale(float(image_->scaleX() + 0.3 * seconds));
        if (age_ > GROW_TIME) growing_ = false;
    } else {
        image_->setScale(float(image_->scaleX() - 0.7 * seconds));
        shrunk = image_->scaleX() < 0;
    }
    setPosition(float(x() + velocityX_ * seconds * 1.3), float(y() + velocityY_ * seconds * 1.3));
    setRotation(float(rotation() + spin_ * seconds));
    velocityX_ *= 0.98;
    velocityY_ *= 0.98;
    if (shrunk || age_ > MAX_AGE) destroy();
}

}  // namespace game
