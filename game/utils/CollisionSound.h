#pragma once
// The hit sound of a sounding level item, kept under its body's "soundOnColision": the name
// prefix its variants share and a factor on the hit's level.

#include <string>

namespace game {

struct CollisionSound {
    std::string sound;
    double level = 1;
};

}  // namespace game
