#pragma once
// Makes a new add-on item of a kind, named as the dispensers and the unlock bookkeeping name it.

#include <memory>
#include <string_view>

#include "game/garage/items/Item.h"

namespace game {

class ItemFactory {
public:
    // An item of the kind named `name` ("Rocket1"); nullptr for a name of no kind.
    static std::unique_ptr<Item> create(std::string_view name,
                                        const engine::assets::AssetManager& assets);
    static std::unique_ptr<Item> create(const ItemKind& kind,
                                        const engine::assets::AssetManager& assets);
};

}  // namespace game
