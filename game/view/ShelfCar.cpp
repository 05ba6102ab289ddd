/*
 * Builds a car inside holder_ and answers touches by moving that holder, so the button itself
 * keeps its place while the car lifts and bounces. setup() fills the holder with springs, a new
 * body and wheels; renew() fetches the body back and replaces the wheels, but leaves the springs
 * alone. Both store the record first, since setWheels() reads kinds and anchors from it.
 */
#include "game/view/ShelfCar.h"

#include <stdexcept>

#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "game/chars/Char.h"
#include "game/tools/utils/SoundManager.h"

namespace game {

namespace {

using engine::anim::Ease;
using engine::anim::Prop;
using engine::anim::TweenManager;
using engine::display::Image;

constexpr float LIFT_Y = -60;
constexpr double LIFT_SECONDS = 0.2;
constexpr double FALL_SECONDS = 0.5;
const char* const PRESS_SOUND = "Paspaudimas_rodykle_game_etc";
const char* const SPRING_TEXTURE = "spiral";
constexpr float SPRING_PIVOT_X = 23;
constexpr float SPRING_PIVOT_Y = 117;
// The fresh car's wheels stand this much below their spring anchors, on the belt.
constexpr float FRESH_WHEEL_DROP = 5;

}  // namespace

// The asset manager and the factory are kept by reference and pointer, so both must outlive the
// car.
ShelfCar::ShelfCar(const engine::assets::AssetManager& assets,
                   const engine::skeleton::SkeletonFactory* factory)
    : assets_(assets), factory_(factory), holder_(add<engine::display::Sprite>()) {}

ShelfCar::~ShelfCar() = default;

void ShelfCar::setup(std::shared_ptr<CarData> record) {
    cardata = std::move(record);
    for (Image** spring : {&rearSpring_, &frontSpring_}) {
        *spring = holder_->add<Image>(assets_.getTexture(SPRING_TEXTURE));
        (*spring)->setPivot(SPRING_PIVOT_X, SPRING_PIVOT_Y);
    }
    body_.reset(std::make_unique<CarBody>(*cardata, assets_, factory_));
    body_.addTo(*holder_)->driver->start();
    // Must come before the springs are placed, as they copy the wheels' positions: an anchor at y
    // 40 puts wheel and spring at 45.
    setWheels(FRESH_WHEEL_DROP);
    // The springs stand where the fresh wheels are and stay there.
    rearSpring_->setPosition(rearWheel_->x(), rearWheel_->y());
    frontSpring_->setPosition(frontWheel_->x(), frontWheel_->y());
}

void ShelfCar::renew(std::shared_ptr<CarData> record) {
    cardata = std::move(record);
    // A body on the record is the one to fetch; otherwise the car's own is used again.
    CarBody* lent = cardata->body ? cardata->body.get() : body_.get();
    if (!lent || !lent->parent())
        throw std::logic_error("a returning body picture must stand on a display parent");
    body_.reset(lent->parent()->detachAs(lent));
    body_->setScale(1);
    body_->setPosition(0, 0);
    // The tilt moves from the body to the whole car, so wheels and springs lean with it. It has to
    // be read before the body's rotation is cleared.
    setRotation(body_->rotation());
    body_->setRotation(0);
    body_.addTo(*holder_);
    setWheels(0);
}

void ShelfCar::setWheels(float drop) {
    holder_->removeChild(frontWheel_);
    holder_->removeChild(rearWheel_);
    auto place = [&](std::shared_ptr<const WheelData> kind,
                     const std::optional<engine::physics::Vec2>& anchor) {
        auto* wheel = holder_->add<WheelBody>(assets_, std::move(kind));
        // A record without an anchor puts the wheel at the holder's origin, plus the drop.
        const engine::physics::Vec2 at = anchor.value_or(engine::physics::Vec2{});
        wheel->setPosition(float(at.x), float(at.y) + drop);
        return wheel;
    };
    // The front wheel hangs on joint 2 and the rear one on joint 1.
    frontWheel_ = place(cardata->frontWheel, cardata->joint2_anchor1);
    rearWheel_ = place(cardata->rearWheel, cardata->joint1_anchor1);
}

void ShelfCar::touchDown() {
    TweenManager::shared().to(*holder_, LIFT_SECONDS, {.to = {{Prop::y, LIFT_Y}}});
    SoundManager::playSound(PRESS_SOUND);
}

void ShelfCar::touchRelease() {
    fallBack();
    if (onSelect) onSelect(*this);
}

void ShelfCar::touchReleaseOutside() { fallBack(); }

// Lifted, the car also answers where it stands at rest: a finger it lifted off still holds it.
engine::display::DisplayObject* ShelfCar::hitTest(engine::render::Point local) {
    // The holder gets the button's point unconverted, as if it stood at y 0: lifted to -60, it is
    // still tested at -10 for a touch at -10, not at 50. Asking it directly is why visibility and
    // touchability are checked here.
    const bool atRest = visible() && touchable() && holder_->hitTest(local);
    return atRest || EButton::hitTest(local) ? this : nullptr;
}

void ShelfCar::fallBack() {
    auto& tweens = TweenManager::shared();
    // A quick tap can end before the 0.2 s lift does. Left running, that tween would pull y
    // against the fall; starting from the full lift gives each release the same bounce.
    tweens.killTweensOf(*holder_);
    holder_->setY(LIFT_Y);
    tweens.to(*holder_, FALL_SECONDS, {.to = {{Prop::y, 0}}, .ease = Ease::BounceOut});
}

}  // namespace game
