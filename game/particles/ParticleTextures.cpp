/*
 * Looks up particle pictures in one shared asset manager, so a particle can be built before that
 * manager is set.
 */
#include "game/particles/ParticleTextures.h"

#include "engine/assets/AssetManager.h"

namespace game {

const engine::assets::AssetManager* ParticleTextures::assets = nullptr;

engine::render::Texture ParticleTextures::get(const std::string& name) {
    return assets ? assets->getTexture(name) : engine::render::Texture{};
}

}  // namespace game
