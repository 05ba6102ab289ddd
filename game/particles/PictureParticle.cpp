/*
 * Gives its kinds a shared start of life. A kind's renew() calls begin() first and stops on false;
 * whatever it sets afterwards replaces the defaults chosen here.
 */
#include "game/particles/PictureParticle.h"

#include <numbers>
#include <utility>

#include "game/particles/ParticleTextures.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/utils/DataUtil.h"

namespace game {

PictureParticle::PictureParticle(std::string texture)
    : texture_(std::move(texture)), image_(add<engine::display::Image>(engine::render::Texture{})) {
    setTouchable(false);
}

bool PictureParticle::begin(double scale) {
    if (!reviveAtEmitter()) return false;
    // Centring follows the fetch because it needs the picture's size. A texture that is still
    // empty is asked for again at the next life.
    if (!image_->texture()) {
        image_->setTexture(ParticleTextures::get(texture_));
        DisplayObjectUtil::centre(*image_);
    }
    setRotation(float(DataUtil::random(0, 2 * std::numbers::pi)));
    setScale(float(scale));
    setAlpha(1);
    setVisible(true);
    return true;
}

}  // namespace game
