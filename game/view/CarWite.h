#pragma once
// The running white car in front of the black cover: the armature "CarWhite",
// which plays and rides the animation clock only between start and stop.

#include "engine/anim/IAnimatable.h"
#include "engine/display/Sprite.h"

namespace engine::skeleton {
class SkeletonFactory;
}

namespace game {

class ArmatureClip;

class CarWite : public engine::display::Sprite, public engine::anim::IAnimatable {
public:
    explicit CarWite(const engine::skeleton::SkeletonFactory* factory);

    void start();
    void stop();
    void advanceTime(double seconds) override;

private:
    ArmatureClip* clip_;
};

}  // namespace game
