/*
 * Loads one PNG as an Image, with an empty Sprite in its place on failure; either way the caller
 * owns a real object.
 */
#include "game/com/tazuworks/components/OverlayPicture.h"

#include "engine/app/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/log.h"

namespace game {

std::unique_ptr<engine::display::DisplayObject> overlayPicture(const std::string& folder,
                                                               const std::string& name) {
    auto path = engine::app::Files::appDir() / "assets/overlay" / folder / (name + ".png");
    std::string error;
    auto texture = engine::assets::AssetManager::loadTexture(path, &error);
    // Callers set a pivot and add the result without testing it for null, so both ways out must
    // return an object.
    if (texture) return std::make_unique<engine::display::Image>(std::move(texture));
    trace(folder + ": " + error);
    return std::make_unique<engine::display::Sprite>();
}

}  // namespace game
