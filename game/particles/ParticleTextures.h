#pragma once
// Where the particle kinds of the car, the pickups and the finish take their pictures from: the
// root's asset manager, set once the start assets are in. Without it they show empty pictures.

#include <string>

#include "engine/render/Texture.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class ParticleTextures {
public:
    ParticleTextures() = delete;

    static const engine::assets::AssetManager* assets;

    // The texture of that name, or an empty one without assets.
    static engine::render::Texture get(const std::string& name);
};

}  // namespace game
