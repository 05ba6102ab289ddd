#pragma once
// The spinner of the in-app web page and of the more-apps page while they wait: the spinner
// picture turned one bar of twelve every twelfth of a second. Its origin is the picture's centre;
// it takes no pointers.

#include "engine/overlay/Clip.h"

namespace game {

class PreloaderAni : public engine::overlay::Clip {
public:
    PreloaderAni();

private:
    double turned_ = 0;  // seconds since it was made
};

}  // namespace game
