#pragma once
// The heading of one group of apps on the more-apps page (the library clip
// "comps_Headline"): a bright banner with the group's title in "textas". Its
// origin is the top centre.

#include <string>

#include "engine/overlay/Clip.h"

namespace game {

class Headline : public engine::overlay::Clip {
public:
    static constexpr float WIDTH = 520, HEIGHT = 56;

    explicit Headline(const std::string& title);
};

}  // namespace game
