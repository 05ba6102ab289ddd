#pragma once
// One add-on item on a car: its kind and the item itself, which the car body's items holder owns;
// the handle is empty once the item is gone.

#include <string>

#include "engine/anim/Handle.h"

namespace game {

class Item;

struct ItemData {
    std::string type;
    engine::anim::Handle<Item> item;
};

}  // namespace game
