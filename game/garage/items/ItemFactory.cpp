/*
 * Turns a kind's name or table row into a new item owned by the caller; the name overload looks up
 * the row and hands it to the other.
 */
#include "game/garage/items/ItemFactory.h"

namespace game {

std::unique_ptr<Item> ItemFactory::create(std::string_view name,
                                          const engine::assets::AssetManager& assets) {
    const ItemKind* kind = ItemKind::named(name);
    return kind ? create(*kind, assets) : nullptr;
}

std::unique_ptr<Item> ItemFactory::create(const ItemKind& kind,
                                          const engine::assets::AssetManager& assets) {
    return std::make_unique<Item>(kind, assets);
}

}  // namespace game
