#pragma once
// The link over the more-apps page's header picture: an invisible area that
// lights up white while pressed.

#include "game/com/tazuworks/components/LinkWidget.h"

namespace game {

class HeaderOver : public LinkWidget {
public:
    // Part: "over", the highlight, fully transparent until pressed.
    HeaderOver();

    // Covers `width` by `height` from the origin.
    void setArea(float width, float height);

protected:
    void setPressed(bool pressed) override;
};

}  // namespace game
