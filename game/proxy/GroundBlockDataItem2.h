#pragma once
// One terrain block of a level: its ground texture (which also decides whether it has ground)
// and its items in the order they are built.

#include <string>
#include <vector>

#include "game/proxy/GroundItem.h"

namespace game {

struct GroundBlockDataItem2 {
    int id = 0;  // kept from the file; the files repeat ids
    std::string name;
    std::vector<GroundItem> itemsArray;

    GroundBlockDataItem2() = default;
    explicit GroundBlockDataItem2(const engine::json::Value& block);

    // "name id".
    std::string toString() const;
};

}  // namespace game
