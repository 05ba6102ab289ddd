#pragma once
// The pooled base of the sparks that fly on their own (stars, dust puffs):
// one image, a life on the animation clock that grows the image, then shrinks
// it, and a return to the pool when it has shrunk away or grown too old. A
// kind declares its Params, starts each life in renew with begin() and moves
// in fly(); the base counts the age and ends the life.

#include <limits>

#include "engine/anim/IAnimatable.h"
#include "engine/display/Image.h"
#include "game/tools/pool/PooledSprite.h"

namespace game {

class Spark : public PooledSprite, public engine::anim::IAnimatable {
public:
    // The numbers of a kind's life, in seconds.
    struct Life {
        double growTime;  // the image grows until this age, then shrinks
        double maxAge;    // the life ends past this age
        double maxStep = std::numeric_limits<double>::infinity();  // longer steps count as this
    };

    explicit Spark(Life life);

    engine::display::Image& image() const { return *image_; }
    double age() const { return age_; }

    // Ages the spark by the step, lets the kind fly and ends the life when due.
    void advanceTime(double seconds) final;

protected:
    // Starts a life: age 0, growing, on the animation clock.
    void begin();
    // One step of dt seconds; false once the image has shrunk away.
    virtual bool fly(double dt) = 0;
    // Grows the image by grow × dt while young, else shrinks it by shrink × dt;
    // true once it has shrunk below 0.
    bool resize(double dt, double grow, double shrink);

private:
    void ended() override;

    Life life_;
    engine::display::Image* image_;
    double age_ = 0;
    bool growing_ = true;
};

}  // namespace game
