#pragma once
// The spinner of the more-apps page while its pictures load: a ring of dots
// that turns one step at every frame event. Its origin is the ring's centre.

#include "engine/overlay/Clip.h"

namespace game {

class PreloaderAni : public engine::overlay::Clip {
public:
    PreloaderAni();
};

}  // namespace game
