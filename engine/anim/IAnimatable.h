#pragma once
// Anything the animation clock advances: particle emitters, clips, armatures.
// An animatable leaves every clock it is on when it is destroyed, so a clock
// never calls an object that is gone.

#include <vector>

namespace engine::anim {

class AnimationClock;

class IAnimatable {
public:
    IAnimatable() = default;
    // A copy is on no clock until it is added.
    IAnimatable(const IAnimatable&) {}
    IAnimatable& operator=(const IAnimatable&) { return *this; }
    virtual ~IAnimatable();

    virtual void advanceTime(double seconds) = 0;

private:
    friend class AnimationClock;
    std::vector<AnimationClock*> clocks_;
};

}  // namespace engine::anim
