/*
 * Reads one block from its JSON object, passing each element of the list to GroundItem in file
 * order; a block without a list has no items.
 */
#include "game/proxy/GroundBlockDataItem2.h"

#include "engine/json/Value.h"
#include "game/proxy/LevelBounds.h"

namespace game {

GroundBlockDataItem2::GroundBlockDataItem2(const engine::json::Value& value) {
    auto block = value.keys({"id", "name", "itemsArray"});
    id = block.integer("id", 0);
    name = block.text("name");
    auto items = block.find("itemsArray");
    if (!items) return;
    // Counted first, so an overlong list fails before an item is read.
    level::checkCount(*items, level::MAX_BLOCK_ITEMS, "items", "block");
    for (const auto& item : items->elements()) itemsArray.push_back(GroundItem::fromJSON(item));
}

std::string GroundBlockDataItem2::toString() const { return name + " " + std::to_string(id); }

}  // namespace game
