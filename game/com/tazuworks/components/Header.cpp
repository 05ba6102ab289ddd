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
constexpr float kTitleSize = 26;
constexpr uint32_t kTitleColor = 0xffffff;
constexpr double kCloseDelay = 0.1;

}  // namespace

Header::Header() {
    setName("header");
    addPart("back", overlayPicture(kArt, "header_bar"));
    auto* title = addPart("titleText",
                          std::make_unique<TextField>(1, kBarHeight, "", kTitleSize, kTitleColor));
    title->setAlign(engine::display::HAlign::Left, engine::display::VAlign::Center);
    title->setTouchable(false);
    wireClose(*addPart("closeBut", overlayPicture(kArt, "close_button")));
}

Header::~Header() { Time::clearDelay({this, "close"}); }

void Header::wireClose(engine::display::DisplayObject& button) {
    button.setPivot(button.width() / 2, button.height() / 2);
    button.setScale(kCloseScale);
    button.addEventListener(PointerEvent::PRESS,
                            [&button](Event&) { button.setScale(kClosePressedScale); });
    auto unpress = [&button](Event&) { button.setScale(kCloseScale); };
    button.addEventListener(PointerEvent::RELEASE, unpress);
    button.addEventListener(PointerEvent::RELEASE_OUTSIDE, unpress);
    button.addEventListener(PointerEvent::CLICK, [this](Event& event) {
        event.stopPropagation();
        tapClose();
    });
}

void Header::tapClose() {
    if (closed) return;
    closed = true;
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
    float textWidth = std::ceil(text->textWidth()) + 2;
    text->setBoxSize(textWidth, kBarHeight);
    text->setPosition((width - textWidth) / 2, 0);
}

}  // namespace game
