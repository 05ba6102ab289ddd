#pragma once
// One add-on item on a car: its kind and the item itself, which the car body's items holder owns.

#include <string>

namespace game {

class Item;

struct ItemData {
    std::string type;
    Item* item = nullptr;
};

}  // namespace game
