#include "game/view/PickUpItem.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/anim/AnimationClock.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "game/garage/DrawTable.h"
#include "game/garage/SpraySelector.h"
#include "game/garage/items/ItemFactory.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/utils/LockedItemsMgr.h"

namespace game {

namespace {
constexpr float VIEW_PIVOT_Y = -49;
constexpr float PICTURE_SCALE = 0.7f;
constexpr double SPARKLE_INTERVAL = 0.08, SPARKLE_WIDE = 1.5, SPARKLE_Y = 30;
// A spray can shows in this colour; its middle is this far above its foot.
constexpr uint32_t CAN_COLOR = 0xFF0385;
constexpr float CAN_MIDDLE = 84;

// Kinds shown as a texture: the key's first three letters and what goes before the key.
struct TextureKind {
    std::string_view kind, folder;
};
constexpr TextureKind TEXTURE_KINDS[] = {{"whe", ""}, {"sti", "sticks/"}};
// Kinds shown as an add-on item.
constexpr std::string_view ITEM_KINDS[] = {"ite", "gar", "fla"};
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

// Wheels show their tyre texture, stickers their sticker, spray cans a can with their label and
// add-on items a new item of their kind; any other kind shows nothing.
void PickUpItem::addPicture(const engine::assets::AssetManager& assets) {
    const std::string_view kind = std::string_view(type).substr(0, 3);
    if (kind == "spr") return addCan(assets);
    if (std::find(std::begin(ITEM_KINDS), std::end(ITEM_KINDS), kind) != std::end(ITEM_KINDS))
        return addItem(assets);
    for (const TextureKind& shown : TEXTURE_KINDS) {
        if (shown.kind != kind) continue;
        auto texture = assets.getTexture(std::string(shown.folder) + type);
        auto* picture = holder_->add<engine::display::Image>(std::move(texture));
        DisplayObjectUtil::centre(*picture);
        picture->setScale(PICTURE_SCALE);
    }
}

void PickUpItem::addItem(const engine::assets::AssetManager& assets) {
    const ItemKind* kind = LockedItemsMgr::getClassByType(type);
    if (!kind) return;
    holder_->addChild(ItemFactory::create(*kind, assets))->setScale(PICTURE_SCALE);
}

void PickUpItem::addCan(const engine::assets::AssetManager& assets) {
    auto* can = holder_->add<SpraySelector>(assets, DrawTable::SPRAY, type);
    can->setActive(false);
    can->addImage(type);
    can->setColor(CAN_COLOR);
    can->setPivotY(-CAN_MIDDLE);
    can->setScale(PICTURE_SCALE);
}

void PickUpItem::stop() {
    sparkle_->stop();
    animation_.collect();
}

}  // namespace game
