/*
 * Assembles a bar, a title and a close button, and lays them out once the host gives a width.
 * Presses only rescale the button; a click sets a flag and schedules onClose through Time, so the
 * pressed look can be seen first. The flag drops further taps until the host clears it.
 */
#include "game/com/tazuworks/components/Header.h"

#include <cmath>

#include "engine/display/TextField.h"
#include "engine/overlay/PointerEvent.h"
#include "game/com/tazuworks/components/OverlayPicture.h"
#include "game/tools/utils/Time.h"

namespace game {

using engine::display::Event;
using engine::display::TextField;
using engine::overlay::PointerEvent;

namespace {

constexpr const char* kArt = "webpage";
constexpr float kBarHeight = 62;
constexpr float kCloseInset = 30;  // the close button's centre from the right and the top
constexpr float kCloseScale = 0.9f, kClosePressedScale = 0.8f;
constexpr float kTitleSize = 26, kTitleMargin = 16;
constexpr uint32_t kTitleColor = 0xffffff;
constexpr double kCloseDelay = 0.1;

}  // namespace

Header::Header() {
    setName("header");
    addPart("back", overlayPicture(kArt, "header_bar"));
    // The width of 1 is a placeholder; setup() sizes the box to its text.
    auto* title = addPart("titleText",
                          std::make_unique<TextField>(1, kBarHeight, "", kTitleSize, kTitleColor));
    title->setAlign(engine::display::HAlign::Center, engine::display::VAlign::Center);
    title->setTouchable(false);
    wireClose(*addPart("closeBut", overlayPicture(kArt, "close_button")));
}

// The delayed call holds a bare pointer to this header, so it must be cancelled under the same key
// that tapClose uses.
Header::~Header() { Time::clearDelay({this, "close"}); }

void Header::wireClose(engine::display::DisplayObject& button) {
    // With the pivot in the middle the button shrinks around its centre, and setup() can place it
    // by that centre.
    button.setPivot(button.width() / 2, button.height() / 2);
    button.setScale(kCloseScale);
    button.addEventListener(PointerEvent::PRESS,
                            [&button](Event&) { button.setScale(kClosePressedScale); });
    auto unpress = [&button](Event&) { button.setScale(kCloseScale); };
    // Both kinds of release restore the scale; without the outside one, a finger sliding off would
    // leave the button small.
    button.addEventListener(PointerEvent::RELEASE, unpress);
    button.addEventListener(PointerEvent::RELEASE_OUTSIDE, unpress);
    button.addEventListener(PointerEvent::CLICK, [this](Event& event) {
        // Keeps the click from going on to listeners on the header's parents.
        event.stopPropagation();
        tapClose();
    });
}

void Header::tapClose() {
    if (closed) return;
    closed = true;
    // The flag is already set here, so a tap without a host callback still counts as the first.
    if (!onClose) return;
    Time::delay(
        {this, "close"},
        [this] {
            auto call = onClose;  // the host may take the header away in it
            if (call) call();
        },
        kCloseDelay);
}

void Header::setup(float width, const std::string& title) {
    part("back")->setWidth(width);
    part("closeBut")->setPosition(width - kCloseInset, kCloseInset);
    auto* text = part<TextField>("titleText");
    text->setText(title);
    text->setBoxSize(width, kBarHeight);  // measured on one line as wide as the bar
    // A margin each side keeps the title on one line when it is drawn at another resolution.
    float boxWidth = std::ceil(text->textWidth()) + 2 * kTitleMargin;
    // A text 100.3 wide gets a box of 101 + 32 = 133, which on a bar 400 wide starts at x = 133.5.
    text->setBoxSize(boxWidth, kBarHeight);
    text->setPosition((width - boxWidth) / 2, 0);
}

}  // namespace game
