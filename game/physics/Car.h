#pragma once
// The one physics car: a body shaped like the car's picture and two circular wheels, each held by
// a soft spring and a straight guide, all in one compound that moves between the garage's space
// and the scenes' spaces. It also turns the HUD's pedals into wheel spin, brakes, jumps and bumps
// its body while the engine starts. Its delayed bumps and returns hold a handle to it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Lifetime.h"
#include "engine/display/Image.h"
#include "engine/display/Keeper.h"
#include "engine/physics/Body.h"
#include "engine/physics/CbType.h"
#include "engine/physics/Compound.h"
#include "engine/physics/InteractionGroup.h"
#include "engine/physics/LineJoint.h"
#include "engine/physics/PivotJoint.h"
#include "engine/physics/Vec2.h"
#include "game/Services.h"
#include "game/physics/CarBody.h"
#include "game/physics/CarData.h"
#include "game/physics/WheelBody.h"

namespace engine::display {
class Sprite;
}
namespace engine::physics {
class Space;
}

namespace game {

class Car : public engine::anim::Lifetime {
public:
    // The pedal flags of the level's HUD.
    struct Pedals {
        bool gazPressed = false;
        bool backPressed = false;
    };

    // Assembles the car of `data`, unscaled, at the origin, in no space and on no layer, with
    // pictures from the services' assets and skeleton factory (none gives an empty driver).
    Car(std::shared_ptr<CarData> data, const Services& services);
    ~Car();
    Car(const Car&) = delete;
    Car& operator=(const Car&) = delete;

    // The record of the car shown.
    std::shared_ptr<CarData> data;
    std::shared_ptr<engine::physics::Body> carbody;
    std::shared_ptr<engine::physics::Body> rearWheel;
    std::shared_ptr<engine::physics::Body> frontWheel;
    // Holds the three bodies and the four joints.
    std::shared_ptr<engine::physics::Compound> compound;
    // The pictures; the car keeps them while they are on no layer.
    CarBody* carBodySprite = nullptr;
    WheelBody* rearWheelGr = nullptr;
    WheelBody* frontWheelGr = nullptr;
    // The scale now applied (1 until the first setScale).
    double scale = 1;
    // The wheel factor each wheel's circle carries once the car is scaled.
    double rearWheelScale = 1;
    double fronWheelScale = 1;

    // Drive state and settings.
    bool breakOn = false;
    // Engine power that the particle emitters follow: 5 to 40 once driven, 1 before.
    double power = 1;
    // Length of the body's velocity, from the first drive step on.
    std::optional<double> carSpeed;
    double maxAngVelocity = 70;
    double velocityInc = 1;
    // The HUD link: gives the pedal flags of the level's HUD; no pedal is held without it.
    std::function<Pedals()> hood;
    // The level particle manager's flamesTurn ("on" or "off"), set by the level run.
    std::function<void(const std::string&)> flamesTurn;
    // The engine sound's setSpeed, given the engine speed at every drive update and 0 by start
    // and stop; the engine sound is wired here by whoever makes it.
    std::function<void(double speed)> engineSound;

    // Scales shapes, joint anchors, masses and pictures to `s`, undoing the scale applied before.
    void setScale(double s);
    // Whether setScale has been called: until then the wheel factors are not on the circles.
    bool scaled() const { return scaled_; }
    // Changes the wheel factors, rescaling the circles that carry the old ones.
    void setWheelScales(double rear, double front);

    engine::physics::Vec2 position() const;
    // Moves all three bodies to `p`, unturned and at rest.
    void setPosition(engine::physics::Vec2 p);
    // Puts the compound into `space`, or with null takes it out of any, and remembers the space.
    void setSpace(engine::physics::Space* space);
    engine::physics::Space* space() const { return space_; }
    // Adds the springs, the body and the wheels to `layer` in that order; with null takes the five
    // pictures off their parents and keeps them.
    void setDisplay(engine::display::Sprite* layer);
    // Tags the compound, the wheels and the body with the level's callback types.
    void setupCbTypes(engine::physics::CbType carType, engine::physics::CbType wheelType,
                      engine::physics::CbType allType, engine::physics::CbType waterType);
    engine::physics::CbType waterType() const { return waterType_; }
    // Engine volume for speed 0 at a scene's start and when it is cleared.
    void start();
    void stop();
    // Takes the compound out of its space.
    void clear();
    // Switches to another shelf car: new pictures and wheel factors on the same bodies.
    // A lent body picture is taken off the display parent it is on.
    void renew(std::shared_ptr<CarData> record);
    // Copies the wheel kinds shown and the add-on items on the body picture back into the record.
    void updatedata();

    // One level frame after the physics step: the body picture, the drive step, the engine sound.
    void update(double dt);
    // Throws the car upwards and lets it through loose bodies deep inside its front wheel.
    void jump();
    // Twenty upward bumps of the body over 2.67 s while the engine starts.
    void startVibro();

    // The smoothed spin of the front wheel that sets the engine volume.
    double engineSpeed() const { return engineSpeed_; }
    // The growing angular impulse for a stuck wheel.
    double impuls() const { return impuls_; }
    double velFront() const { return velFront_; }
    double velRear() const { return velRear_; }

private:
    void assemble();
    void makePictures();
    void placeSprings();
    void updatePower(double dt);
    void drive(double direction, double f);
    void rollOut(double dt);
    Pedals pedals() const;
    void flames(const std::string& state) const;
    void releaseOverlaps();

    const engine::assets::AssetManager* assets_;
    const engine::skeleton::SkeletonFactory* factory_;
    std::shared_ptr<engine::physics::InteractionGroup> group_;
    std::shared_ptr<engine::physics::PivotJoint> rearSpring_, frontSpring_;
    std::shared_ptr<engine::physics::LineJoint> rearGuide_, frontGuide_;
    engine::physics::Space* space_ = nullptr;
    engine::physics::CbType waterType_;
    bool scaled_ = false;

    engine::display::Keeper<CarBody> bodyPicture_;
    engine::display::Keeper<WheelBody> rearPicture_, frontPicture_;
    engine::display::Keeper<engine::display::Image> rearSpringPicture_, frontSpringPicture_;

    double velFront_ = 0, velRear_ = 0;
    double impuls_ = 0;
    double frontWheelSpeed_ = 0, frontWheelRotation_ = 0;
    double engineSpeed_ = 0;
};

}  // namespace game
