#include "game/view/PickUpItem.h"

#include <string_view>
#include <utility>

#include "engine/anim/AnimationClock.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "game/tools/display/DisplayObjectUtil.h"

namespace game {

namespace {
constexpr float VIEW_PIVOT_Y = -49;
constexpr float PICTURE_SCALE = 0.7f;
constexpr double SPARKLE_INTERVAL = 0.08, SPARKLE_WIDE = 1.5, SPARKLE_Y = 30;

// Kinds shown as a texture: the key's first three letters and what goes before the key.
struct TextureKind {
    std::string_view kind, folder;
};
constexpr TextureKind TEXTURE_KINDS[] = {{"whe", ""}, {"sti", "sticks/"}};
}  // namespace

PickUpItem::PickUpItem(const engine::assets::AssetManager& assets, std::string key)
    : type(std::move(key)),
      holder_(add<Sprite>()),
      sparkle_(add<Sparkle>(SPARKLE_INTERVAL)),
      animation_(*this, *holder_, assets) {
    holder_->setScaleX(1.1f);
    holder_->setScaleY(0.9f);
    addPicture(assets);
    sparkle_->emitterY = SPARKLE_Y;
    sparkle_->setParams({.wide = SPARKLE_WIDE});
    engine::anim::AnimationClock::shared().add(sparkle_);
    sparkle_->start();
    setPivotY(VIEW_PIVOT_Y);
}

// Wheels show their tyre texture and stickers their sticker; any other kind shows nothing.
void PickUpItem::addPicture(const engine::assets::AssetManager& assets) {
    // A spray can ("spr") shows a spray-can selector with the key's image in 0xFF0385 here, and
    // an add-on item ("ite", "gar", "fla") a new item of the key's class from the unlock
    // bookkeeping.
    const std::string_view kind = std::string_view(type).substr(0, 3);
    for (const TextureKind& shown : TEXTURE_KINDS) {
        if (shown.kind != kind) continue;
        auto texture = assets.getTexture(std::string(shown.folder) + type);
        auto* picture = holder_->add<engine::display::Image>(std::move(texture));
        DisplayObjectUtil::centre(*picture);
        picture->setScale(PICTURE_SCALE);
    }
}

void PickUpItem::stop() {
    sparkle_->stop();
    animation_.collect();
}

}  // namespace game
