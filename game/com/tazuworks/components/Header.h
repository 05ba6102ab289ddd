#pragma once
// The header bar of the in-app web page and of the more-apps page: a bar as
// wide as the screen, a centred title and a close button whose first tap
// calls onClose 100 ms later.

#include <functional>
#include <string>

#include "engine/overlay/Clip.h"

namespace game {

class Header : public engine::overlay::Clip {
public:
    // Parts: "back" (the bar), "titleText", "closeBut".
    Header();
    ~Header() override;

    // Lays the bar out `width` units wide with the title centred.
    void setup(float width, const std::string& title);

    std::function<void()> onClose;
    // Set by the first tap on the close button; a host showing the header again clears it.
    bool closed = false;

private:
    void wireClose(engine::display::DisplayObject& button);
    void tapClose();
};

}  // namespace game
