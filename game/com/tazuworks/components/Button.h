#pragma once
// The more-apps page's big caption button: a bright pill with a white caption
// over a dark shadow, shrinking a little while pressed.

#include <string>

#include "game/com/tazuworks/components/LinkWidget.h"

namespace game {

class Button : public LinkWidget {
public:
    // Parts: "back", "title_dark", "title_white"; the origin is the centre.
    Button();

    void setCaption(const std::string& caption);

protected:
    void setPressed(bool pressed) override;
};

}  // namespace game
