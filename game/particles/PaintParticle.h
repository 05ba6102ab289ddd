#pragma once
// The base of the paint particles that fly from the painting finger: one picture tinted with the
// paint colour, born at the emitter with a random turn and its own speed, living one second and
// then going back to its pool. A kind names its picture and its top speed and shapes its flight.

#include <cstdint>

#include "engine/display/Image.h"
#include "game/tools/pool/Particle.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class PaintParticle : public Particle {
public:
    struct Params {
        uint32_t color = 0xffffff;
        // The kind's size parameter.
        double scale = 1;
    };

    // Where the kinds' pictures come from; set by the paint manager. Without it a particle shows
    // an empty picture.
    static const engine::assets::AssetManager* assets;

    void renew(const Params& params);
    void update(double timePassed) final;

protected:
    // `texture` is the kind's picture; each axis starts at a speed in [-maxSpeed, maxSpeed), and
    // the downward speed grows by `fall` each second.
    PaintParticle(const char* texture, double maxSpeed, double fall = 0);

    engine::display::Image& image() const { return *image_; }
    double age() const { return lifeTime; }
    const Params& params() const { return params_; }
    // Seconds each particle lives.
    static constexpr double LIFE = 1;

    // The kind's look at birth.
    virtual void born() = 0;
    // One step of the kind's flight after the age has grown by dt; the base has moved it.
    virtual void fly(double dt) = 0;

private:
    const char* texture_;
    double maxSpeed_;
    double fall_;
    double speedX_ = 0;
    double speedY_ = 0;
    Params params_;
    engine::display::Image* image_;
};

}  // namespace game
