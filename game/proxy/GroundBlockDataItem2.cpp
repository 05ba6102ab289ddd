#include "game/proxy/GroundBlockDataItem2.h"

#include "engine/json/Value.h"

namespace game {

GroundBlockDataItem2::GroundBlockDataItem2(const engine::json::Value& value) {
    auto block = value.keys({"id", "name", "itemsArray"});
    id = block.integer("id", 0);
    name = block.text("name");
    for (const auto& item : block.elements("itemsArray"))
        itemsArray.push_back(GroundItem::fromJSON(item));
}

std::string GroundBlockDataItem2::toString() const { return name + " " + std::to_string(id); }

}  // namespace game
