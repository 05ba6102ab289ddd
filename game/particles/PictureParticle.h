#pragma once
// The base of the particle kinds that show one centred picture of a named texture and take no
// touches. The picture is fetched at the first life, so that a pool made before the assets were
// in still shows it. Every life starts at the emitter point, at a random angle, fully opaque.

#include <string>

#include "engine/display/Image.h"
#include "game/tools/pool/Particle.h"

namespace game {

class PictureParticle : public Particle {
public:
    const std::string& textureName() const { return texture_; }

protected:
    explicit PictureParticle(std::string texture);

    // Starts a life at `scale` when free; false, changing nothing, while a life is running.
    bool begin(double scale);

private:
    std::string texture_;
    engine::display::Image* image_;
};

}  // namespace game
