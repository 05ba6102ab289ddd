#pragma once
// One app tile of the more-apps page: a white card with the app's cover
// picture, its icon and its title, lit up white while pressed.

#include <string>

#include "engine/assets/Bitmap.h"
#include "game/com/tazuworks/components/LinkWidget.h"

namespace game {

class Icon : public LinkWidget {
public:
    // The card's size before scaling; pictures never change it.
    static constexpr float WIDTH = 300, HEIGHT = 270;

    // Parts: "card", "cover", "holder", "title", and "over" (the highlight, hidden, taking no
    // touches) on top.
    Icon();

    // Centres the icon picture on the holder.
    void setBitamp(const engine::assets::Bitmap& bitmap);
    // Adds the cover picture, scaled to the cover's width.
    void setCover(const engine::assets::Bitmap& bitmap);
    void setTitle(const std::string& title);

protected:
    void setPressed(bool pressed) override;
};

}  // namespace game
