#pragma once
// The more-apps page's big app icon in the cover block, with a white
// highlight shown while pressed.

#include "engine/assets/Bitmap.h"
#include "game/com/tazuworks/components/LinkWidget.h"

namespace game {

class HeaderIcon : public LinkWidget {
public:
    // The icon's side before scaling; a picture of another size is fitted into it.
    static constexpr float SIZE = 289;

    // Parts: "picture" once set, "over" (the highlight, hidden, taking no touches) on top.
    HeaderIcon();

    void setBitamp(const engine::assets::Bitmap& bitmap);

protected:
    void setPressed(bool pressed) override;
};

}  // namespace game
