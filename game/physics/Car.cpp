/*
 * Builds and drives a car: a hull and two wheels, each wheel held by a soft spring joint and a
 * guide joint, all in one compound that enters and leaves a space together. The constructor
 * assembles the bodies before the pictures, and setScale() then sizes shapes, joint anchors,
 * pictures and masses. Each update() turns the pedals into wheel spin, while the body-picture sync
 * moves the pictures and, through the hull's hook, the springs. Wheel factors and the overall
 * scale are remembered, because every rescaling starts by undoing them.
 */
#include "game/physics/Car.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/anim/Handle.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Distance.h"
#include "engine/physics/Space.h"
#include "game/PhysicsData.h"
#include "game/garage/items/Item.h"
#include "game/physics/BodyPicture.h"
#include "game/tools/utils/Time.h"
#include "game/utils/InteractionSounds.h"

namespace game {

namespace {

using engine::display::DisplayObject;
using engine::display::Image;
using engine::display::Sprite;
using engine::physics::Body;
using engine::physics::BodyType;
using engine::physics::Compound;
using engine::physics::InteractionGroup;
using engine::physics::LineJoint;
using engine::physics::PivotJoint;
using engine::physics::Space;
using engine::physics::Vec2;

// Assembly, in the unscaled frame of the body outline.
const Vec2 REAR_WHEEL_AT{-146, 147};
const Vec2 FRONT_WHEEL_AT{152, 147};
// The springs pull each wheel towards a point this far below its guide's anchor, beyond the
// guide's travel: the suspension is preloaded. Frequency in Hz, damping as a ratio.
constexpr double SPRING_DROP = 50;
constexpr double SPRING_FREQUENCY = 3;
constexpr double SPRING_DAMPING = 0.11;
// The guides run straight down the car; their limits are in world units and never scaled.
const Vec2 GUIDE_DIRECTION{0, 20};
constexpr double GUIDE_MIN = -1;
constexpr double GUIDE_MAX = 10;
// Fixed masses per unit of scale (the level's 0.3 gives 21 and 6, the garage's 0.4 28 and 8).
constexpr double BODY_MASS = 70;
constexpr double WHEEL_MASS = 20;
// The body's moment of inertia as a share of the one the engine gives a fixed mass spread over
// the outline (the metal strip and the light hull). Tuned at the level scale: at the full share
// the jump's spin (-10 with gas) turns the car nose-up past 90 degrees within the flight, and one
// landing in six leaves it standing on its tail; at 0.5 the car turns at most about 1.1 rad in
// the air and lands on its wheels, while flat driving stays within 0.06 rad of level and both
// hills of the shape library are climbed with gas held.
constexpr double BODY_INERTIA_SHARE = 0.5;
const char* const SPRING_TEXTURE = "spiral";
constexpr float SPRING_PIVOT_X = 23;
constexpr float SPRING_PIVOT_Y = 117;

// Drive constants, per 1/60 s unless said otherwise.
constexpr double ENGINE_SMOOTHING = 0.1;  // per step, whatever its length
constexpr double BRAKE_GRIP = 20;
constexpr double ROLL_OUT_GRIP = 10;
constexpr double CAP_RANGE = 1.5;
constexpr double STUCK_SPIN = 4;
constexpr double STUCK_KICK = 300;
constexpr double POWER_BRAKE = 5;
constexpr double POWER_MIN = 5;
constexpr double POWER_MAX = 40;
constexpr double POWER_RISE = 20;  // per second
constexpr double POWER_FALL = 40;  // per second
constexpr double SLOW_SPEED = 100;
constexpr double SLOW_PUSH = 50;  // per second

// Jump kicks: velocity and spin added to the body.
struct Kick {
    Vec2 velocity;
    double spin;
};
// Negative y is up. The velocities are in world axes, so a tilted car is still thrown straight up
// or to the side.
constexpr Kick KICK_BACK{{-200, -1500}, 1};
constexpr Kick KICK_FORWARD{{200, -1500}, -10};
constexpr Kick KICK_UP{{0, -1500}, -5};
constexpr int OVERLAP_DEPTH = 10;
constexpr double OVERLAP_DEEPER_THAN = 3;
constexpr double OVERLAP_RETURN = 0.2;

// The start shake: ten bumps of 2000 from 0 s, then ten of 1500 from 1.5 s, 0.13 s apart.
struct Bumps {
    double first;
    double impulse;
};
constexpr Bumps SHAKE[] = {{0, 2000}, {1.5, 1500}};
constexpr int SHAKE_COUNT = 10;
constexpr double SHAKE_GAP = 0.13;

// Multiplies the shapes' present size, so calls add up; a new scale must first divide the old one
// out.
void scaleShapes(Body& body, double factor) {
    for (const auto& shape : body.shapes()) shape->scale(factor, factor);
}

std::shared_ptr<Body> makeWheel(const WheelData& kind, Vec2 at) {
    auto wheel = Body::create(BodyType::Dynamic, at);
    wheel->addShape(engine::physics::Shape::circle(kind.size, {}, kind.material));
    return wheel;
}

std::unique_ptr<Image> makeSpring(const engine::assets::AssetManager& assets) {
    auto spring = std::make_unique<Image>(assets.getTexture(SPRING_TEXTURE));
    spring->setPivot(SPRING_PIVOT_X, SPRING_PIVOT_Y);
    return spring;
}

// A picture replaced by a new one: the old one is disposed wherever it is.
template <class T>
void replace(engine::display::Keeper<T>& keeper, std::unique_ptr<T> picture) {
    if (keeper.onDisplay()) keeper->removeFromParent();
    keeper.reset(std::move(picture));
}

}  // namespace

Car::Car(std::shared_ptr<CarData> record, const Services& services)
    : data(std::move(record)), assets_(&services.assets), factory_(services.factory) {
    // Checked before anything is built, since assemble() and makePictures() use both wheel kinds
    // without asking again.
    if (!data || !data->frontWheel || !data->rearWheel)
        throw std::invalid_argument("Car needs a record with both wheel kinds");
    assemble();
    makePictures();
}

// The bodies are shared and may outlive the car. Their user data holds a hook that captures
// `this`, and their owner points here too, so both are cleared.
Car::~Car() {
    setSpace(nullptr);
    for (const auto& body : compound->bodies()) {
        body->userData().clear();
        body->setOwner<Car>(nullptr);
    }
}

void Car::assemble() {
    group_ = InteractionGroup::create(true);
    compound = Compound::create();

    // The strip is taken to be the first shape in the body data; the next step depends on that
    // order.
    carbody = PhysicsData::createBody(data->carbody);
    // The metal floor strip weighs but never collides: only the hull does.
    carbody->shapes().front()->setSensorEnabled(true);
    carbody->setInertiaScale(BODY_INERTIA_SHARE);
    rearWheel = makeWheel(*data->rearWheel, REAR_WHEEL_AT);
    frontWheel = makeWheel(*data->frontWheel, FRONT_WHEEL_AT);
    rearWheelScale = data->rearWheel->scale;
    fronWheelScale = data->frontWheel->scale;
    for (const auto& body : {carbody, rearWheel, frontWheel}) {
        body->setGroup(group_);
        body->setOwner(this);
        compound->addBody(body);
    }
    bodyPicture::setHook(*carbody, [this] { placeSprings(); });

    // A soft joint pulls the wheel's centre towards the anchor on the hull instead of pinning it
    // there. A record without the anchor falls back to the hull's origin.
    auto spring = [&](Vec2 anchor, const std::shared_ptr<Body>& wheel) {
        auto joint = PivotJoint::create(carbody, wheel, anchor, {});
        joint->setSoft(SPRING_FREQUENCY, SPRING_DAMPING);
        compound->addJoint(joint);
        return joint;
    };
    auto guide = [&](Vec2 anchor, const std::shared_ptr<Body>& wheel) {
        auto joint =
            LineJoint::create(carbody, wheel, anchor, {}, GUIDE_DIRECTION, GUIDE_MIN, GUIDE_MAX);
        compound->addJoint(joint);
        return joint;
    };
    // These anchors are provisional: setScale() replaces them with scaled ones that include the
    // spring heights and the preload.
    rearSpring_ = spring(data->joint1_anchor1.value_or(Vec2{}), rearWheel);
    frontSpring_ = spring(data->joint2_anchor1.value_or(Vec2{}), frontWheel);
    rearGuide_ = guide(data->line1_anchor1.value_or(Vec2{}), rearWheel);
    frontGuide_ = guide(data->line2_anchor1.value_or(Vec2{}), frontWheel);
}

// Makes or takes over the pictures for the present record and ties them to the bodies. It puts
// none of them on a layer; setDisplay() does that.
void Car::makePictures() {
    // A record may lend a body picture that already exists. It can be taken from its display
    // parent, or kept if this car holds it already; otherwise there is no owner to take it from.
    if (CarBody* lent = data->body.get()) {
        if (lent->parent()) {
            bodyPicture_.reset(lent->parent()->detachAs(lent));
        } else if (bodyPicture_.get() != lent) {
            throw std::logic_error("a lent body picture must stand on a display parent");
        }
    } else {
        replace(bodyPicture_, std::make_unique<CarBody>(*data, *assets_, factory_));
    }
    replace(rearPicture_, std::make_unique<WheelBody>(*assets_, data->rearWheel));
    replace(frontPicture_, std::make_unique<WheelBody>(*assets_, data->frontWheel));
    // The springs do not depend on the record, so they survive a renewal with their scale and
    // their place on the layer.
    if (!rearSpringPicture_) rearSpringPicture_.reset(makeSpring(*assets_));
    if (!frontSpringPicture_) frontSpringPicture_.reset(makeSpring(*assets_));

    carBodySprite = bodyPicture_.get();
    rearWheelGr = rearPicture_.get();
    frontWheelGr = frontPicture_.get();
    bodyPicture::setPicture(*carbody, carBodySprite);
    bodyPicture::setPicture(*rearWheel, rearWheelGr);
    bodyPicture::setPicture(*frontWheel, frontWheelGr);
    // On a renewal the new pictures must catch up with the scale already in force. In the
    // constructor no scale is set yet, and the first setScale() does it.
    if (scaled_) {
        for (DisplayObject* picture :
             {static_cast<DisplayObject*>(carBodySprite), static_cast<DisplayObject*>(rearWheelGr),
              static_cast<DisplayObject*>(frontWheelGr)})
            picture->setScale(float(scale));
    }
}

// The springs follow the wheels' pictures, not their bodies, but turn with the hull. They move
// only when the hull's hook runs, so a hidden hull leaves them where they are.
void Car::placeSprings() {
    const float turn = float(carbody->rotation());
    auto place = [turn](Image* spring, const WheelBody* wheel) {
        spring->setPosition(wheel->x(), wheel->y());
        spring->setRotation(turn);
    };
    place(rearSpringPicture_.get(), rearWheelGr);
    place(frontSpringPicture_.get(), frontWheelGr);
}

void Car::setScale(double s) {
    // Written as a negated condition so that NaN is refused along with zero, negatives and
    // infinity; the scale is later a divisor.
    if (!(std::isfinite(s) && s > 0)) throw std::invalid_argument("car scale must be positive");
    // `scale` still holds the old value here. Going from 0.3 to 0.4, the hull is first divided by
    // 0.3 and then multiplied by 0.4; the wheels do the same with their own factor included.
    if (scaled_) {
        scaleShapes(*carbody, 1 / scale);
        scaleShapes(*rearWheel, 1 / (rearWheelScale * scale));
        scaleShapes(*frontWheel, 1 / (fronWheelScale * scale));
    }
    scale = s;
    scaled_ = true;
    scaleShapes(*carbody, s);
    scaleShapes(*rearWheel, s * rearWheelScale);
    scaleShapes(*frontWheel, s * fronWheelScale);

    const Vec2 rearAt = data->joint1_anchor1.value_or(Vec2{});
    const Vec2 frontAt = data->joint2_anchor1.value_or(Vec2{});
    const Vec2 rearLine = data->line1_anchor1.value_or(Vec2{});
    const Vec2 frontLine = data->line2_anchor1.value_or(Vec2{});
    const Vec2 rearDrop{0, data->rearSpringHeight};
    const Vec2 frontDrop{0, data->frontSpringHeight};
    // With equal joint and line anchors, at scale 0.3 the spring's target lies 50 × 0.3 = 15 units
    // below the guide's anchor. The guide ends at 10, so the spring keeps pressing the wheel down.
    rearSpring_->setAnchor1((rearAt + Vec2{0, SPRING_DROP} + rearDrop) * s);
    frontSpring_->setAnchor1((frontAt + Vec2{0, SPRING_DROP} + frontDrop) * s);
    rearGuide_->setAnchor1((rearLine + rearDrop) * s);
    frontGuide_->setAnchor1((frontLine + frontDrop) * s);

    for (const auto& body : compound->bodies()) bodyPicture::setScale(*body, s);
    for (DisplayObject* picture :
         {static_cast<DisplayObject*>(carBodySprite), static_cast<DisplayObject*>(rearWheelGr),
          static_cast<DisplayObject*>(frontWheelGr),
          static_cast<DisplayObject*>(rearSpringPicture_.get()),
          static_cast<DisplayObject*>(frontSpringPicture_.get())})
        picture->setScale(float(s));

    carbody->setMass(BODY_MASS * s);
    rearWheel->setMass(WHEEL_MASS * s);
    frontWheel->setMass(WHEEL_MASS * s);
}

// Swaps the wheels' own factors by the ratio of new to old, so the old ones must not be zero: from
// 1 to 1.2 the shape grows by 1.2. Before the first setScale() they are just stored, and that call
// applies them.
void Car::setWheelScales(double rear, double front) {
    if (scaled_) {
        scaleShapes(*rearWheel, rear / rearWheelScale);
        scaleShapes(*frontWheel, front / fronWheelScale);
    }
    rearWheelScale = rear;
    fronWheelScale = front;
}

Vec2 Car::position() const { return carbody->position(); }

// Every part goes to the same point, upright and at rest; the joints then draw the wheels back to
// their places under the hull.
void Car::setPosition(Vec2 p) {
    for (const auto& body : compound->bodies()) {
        // Chipmunk keeps the centre of mass where it is when the angle changes, so the angle
        // goes first.
        body->setRotation(0);
        body->setPosition(p);
        body->setVelocity({});
        body->setAngularVelocity(0);
    }
}

// Leaving asks the compound for its space rather than `space_`, because clear() may already have
// taken it out.
void Car::setSpace(Space* space) {
    if (space) {
        space->addCompound(compound);
    } else if (Space* current = compound->space()) {
        current->removeCompound(compound);
    }
    space_ = space;
}

void Car::setDisplay(engine::display::Sprite* layer) {
    if (!layer) {
        frontSpringPicture_.remove();
        rearSpringPicture_.remove();
        bodyPicture_.remove();
        frontPicture_.remove();
        rearPicture_.remove();
        return;
    }
    // The order of adding is the drawing order: springs at the back, then the hull, then the
    // wheels in front.
    frontSpringPicture_.addTo(*layer);
    rearSpringPicture_.addTo(*layer);
    bodyPicture_.addTo(*layer);
    frontPicture_.addTo(*layer);
    rearPicture_.addTo(*layer);
}

void Car::setupCbTypes(engine::physics::CbType carType, engine::physics::CbType wheelType,
                       engine::physics::CbType allType, engine::physics::CbType waterType) {
    compound->cbTypes().add(carType);
    // The level's collision sounds mark the body and the wheels too.
    const InteractionSounds* sounds = InteractionSounds::instance;
    for (const auto& wheel : {rearWheel, frontWheel}) {
        wheel->cbTypes().add(wheelType);
        wheel->cbTypes().add(allType);
        if (sounds) wheel->cbTypes().add(sounds->CAR_WHEEL_HIT);
    }
    carbody->cbTypes().add(allType);
    if (sounds) carbody->cbTypes().add(sounds->CAR_BODY_HIT);
    waterType_ = waterType;
}

void Car::start() {
    if (engineSound) engineSound(0);
}

void Car::stop() {
    if (engineSound) engineSound(0);
}

// `space_` stays set, so bodies that releaseOverlaps() has taken out can still return to it.
void Car::clear() {
    if (Space* current = compound->space()) current->removeCompound(compound);
}

// Puts a new record on the same bodies and joints. A bad record is refused before anything
// changes. The spring heights are read only in setScale(), so new ones take effect at its next
// call.
void Car::renew(std::shared_ptr<CarData> record) {
    if (!record || !record->frontWheel || !record->rearWheel)
        throw std::invalid_argument("Car needs a record with both wheel kinds");
    data = std::move(record);
    makePictures();
    setWheelScales(data->rearWheel->scale, data->frontWheel->scale);
}

// Writes what the pictures now carry back into the record. Items keep their order in the holder,
// and children that are not items are passed over.
void Car::updatedata() {
    data->frontWheel = frontWheelGr->data;
    data->rearWheel = rearWheelGr->data;
    std::vector<ItemData> items;
    Sprite& holder = *carBodySprite->itemsHolder;
    for (int i = 0; i < holder.numChildren(); ++i)
        if (auto* item = dynamic_cast<Item*>(holder.getChildAt(i)))
            items.push_back({item->type(), item});
    data->items = std::move(items);
}

void Car::update(double dt) {
    if (carBodySprite) carBodySprite->update();
    updatePower(dt);
    if (engineSound) engineSound(engineSpeed_);
}

Car::Pedals Car::pedals() const { return hood ? hood() : Pedals{}; }

void Car::flames(const std::string& state) const {
    if (flamesTurn) flamesTurn(state);
}

// One step of the drive; dt must be above zero because it divides the wheel's turn. `f` counts the
// step in 1/60 s frames, so 1/30 s gives 2.
void Car::updatePower(double dt) {
    const double f = dt * 60;
    const double wheelMass = WHEEL_MASS * scale;
    engineSpeed_ += (std::abs(frontWheel->angularVelocity()) - engineSpeed_) * ENGINE_SMOOTHING;

    // The brake goes before the pedals: it locks the rear wheel, slows the front one by an impulse
    // against its spin and skips the drive altogether.
    if (breakOn) {
        frontWheel->applyAngularImpulse(-frontWheel->angularVelocity() * BRAKE_GRIP * wheelMass *
                                        f);
        rearWheel->setAngularVelocity(0);
        power = POWER_BRAKE;
        return;
    }

    const Pedals held = pedals();
    carSpeed = carbody->velocity().length();
    const double rotation = frontWheel->rotation();
    // Measured from the angle really turned, not from the velocity that drive() sets, so it shows
    // when the wheel is held fast.
    frontWheelSpeed_ = (rotation - frontWheelRotation_) / dt;
    frontWheelRotation_ = rotation;

    if (!held.gazPressed && !held.backPressed) return rollOut(dt);
    const double direction = held.gazPressed ? 1 : -1;
    drive(direction, f);
    // From 5 to 40 takes 1.75 s of held pedal; rollOut() lets it fall back in half that time.
    power = std::min(POWER_MAX, power + POWER_RISE * dt);
    flames("on");
    Vec2 v = carbody->velocity();
    const double speed = v.length();
    // Helps a slow car to get going: a 1/60 s step adds about 0.83 sideways. A car at a complete
    // standstill gets no push.
    if (speed > 0 && speed < SLOW_SPEED) {
        v.x += SLOW_PUSH * direction * dt;
        carbody->setVelocity(v);
    }
}

void Car::drive(double direction, double f) {
    // A long step raises the limit, but to 1.5 times at most: f = 1 gives maxAngVelocity, f = 2
    // gives 1.5 times it. The limit must not be negative, or the clamp's bounds would be out of
    // order.
    const double cap =
        std::clamp(maxAngVelocity * f, maxAngVelocity, CAP_RANGE * maxAngVelocity) * direction;
    const double k = data->rearWheel->velocityScale;
    const double rise = velocityInc * f * direction;
    // Multiplying by the direction lets one test serve both ways. With cap 20 and rise 3, a target
    // of 19 becomes 22 and is set to 20 in the next step.
    for (double* target : {&velFront_, &velRear_})
        *target = (*target - cap) * direction < 0 ? *target + rise : cap;
    // Raises a wheel to its target but never slows it, so a wheel that already spins faster
    // downhill keeps its speed. Both wheels use the rear kind's factor.
    auto spin = [&](Body& wheel, double target) {
        if ((wheel.angularVelocity() - target * k) * direction < 0)
            wheel.setAngularVelocity(target * k);
    };
    spin(*frontWheel, velFront_);
    spin(*rearWheel, velRear_);

    // While the front wheel hardly turns, the impulse builds up step by step: at f = 1 from zero
    // it is 300, 600, 900. It drops to zero as soon as the wheel moves again.
    if (std::abs(frontWheelSpeed_) < STUCK_SPIN) {
        impuls_ += STUCK_KICK * f * direction;
        frontWheel->applyAngularImpulse(impuls_ * f);
        rearWheel->applyAngularImpulse(impuls_ * f);
    } else {
        impuls_ = 0;
    }
}

void Car::rollOut(double dt) {
    const double f = dt * 60;
    const double wheelMass = WHEEL_MASS * scale;
    for (Body* wheel : {rearWheel.get(), frontWheel.get()})
        wheel->applyAngularImpulse(-wheel->angularVelocity() * ROLL_OUT_GRIP * wheelMass * f);
    // The targets follow the wheels as they slow, so the next press of a pedal starts from the
    // real spin instead of an old target.
    velRear_ = rearWheel->angularVelocity();
    velFront_ = frontWheel->angularVelocity();
    power = std::max(POWER_MIN, power - POWER_FALL * dt);
    flames("off");
}

void Car::jump() {
    const Pedals held = pedals();
    // With both pedals held the backward kick wins, whereas updatePower() lets gas win.
    const Kick& kick = held.backPressed ? KICK_BACK : held.gazPressed ? KICK_FORWARD : KICK_UP;
    carbody->setVelocity(carbody->velocity() + kick.velocity);
    carbody->setAngularVelocity(carbody->angularVelocity() + kick.spin);
    releaseOverlaps();
}

// Frees a jumping car from loose bodies it has sunk into by taking them out of the space for a
// moment.
void Car::releaseOverlaps() {
    if (!space_) return;
    std::vector<std::shared_ptr<Body>> gathered;
    for (const auto& part : {frontWheel, rearWheel, carbody}) {
        auto touching = space_->interactingBodies(
            *part, engine::physics::InteractionType::Collision, OVERLAP_DEPTH);
        gathered.insert(gathered.end(), touching.begin(), touching.end());
    }
    // A body touching several parts is gathered once for each; sorting brings the duplicates
    // together so that it is removed only once.
    std::sort(gathered.begin(), gathered.end());
    gathered.erase(std::unique(gathered.begin(), gathered.end()), gathered.end());

    engine::anim::Handle<Car> self(this);
    for (const auto& body : gathered) {
        // A body of a compound leaves its space only with its compound.
        if (body->compound() || !body->isDynamic()) continue;
        // The distance is negative inside an overlap: at -2 the body stays, at -4 it goes. The
        // front wheel alone decides, even for bodies found at another part.
        if (engine::physics::signedDistance(*frontWheel, *body) >= -OVERLAP_DEEPER_THAN) continue;
        space_->removeBody(body);
        Time::delay(
            {this, "releaseOverlaps"},
            [self, body] {
                // The shared pointer keeps the body alive while it is out. It returns only if the
                // car still exists and still has a space at that moment.
                if (self && self->space_) self->space_->addBody(body);
            },
            OVERLAP_RETURN);
    }
}

// Schedules all twenty bumps at once, the first series ending at 1.17 s and the second at 2.67 s.
// The handle turns those left over into no-ops once the car is gone.
void Car::startVibro() {
    engine::anim::Handle<Car> self(this);
    for (const Bumps& bumps : SHAKE) {
        for (int i = 0; i < SHAKE_COUNT; ++i) {
            Time::delay(
                {this, "startVibro"},
                [self, n = bumps.impulse] {
                    if (!self) return;
                    Body& body = *self->carbody;
                    // Upwards, as y grows downwards. At level scale the hull weighs 21, so 2000
                    // adds about 95 units per second.
                    body.applyImpulse({0, -n}, body.position());
                },
                bumps.first + i * SHAKE_GAP);
        }
    }
}

}  // namespace game
