/*
 * Builds a message box out of named quads, text fields and button clips, and answers a click on
 * one of the buttons. The constructor creates every part with a placeholder size, so layout() has
 * to run before the box is drawn and again whenever the screen changes. layout() measures the text
 * first and derives the panel height and the button row from it. A click goes from the button's
 * listener to choose(), which takes the alert off its parent before calling the callback.
 */
#include "engine/overlay/Alert.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/overlay/PointerEvent.h"

namespace engine::overlay {

using display::Quad;
using display::TextField;

namespace {

struct Look {
    uint32_t dim = 0x000000;
    float dimAlpha = 0.4f;
    uint32_t panel = 0xffffff;
    uint32_t title = 0x000000;
    uint32_t message = 0x444444;
    uint32_t button = 0x2f7de1;
    uint32_t buttonPressed = 0x1d5cae;
    uint32_t buttonText = 0xffffff;
    // Sizes in density-independent units (160 per inch).
    float panelWidth = 300, padding = 16, gap = 8, buttonHeight = 44;
    float titleSize = 18, messageSize = 14, buttonTextSize = 16;
};
constexpr Look kLook;

// Sets a text field to a box of `width` as high as its wrapped text.
float fitText(TextField& field, float width, float fontSize) {
    // The font size and the width must be set before textHeight() is read, because both decide
    // where the text wraps. The height of 1 is only a placeholder until the measured one replaces
    // it.
    field.setFontSize(fontSize);
    field.setBoxSize(width, 1);
    float height = field.textHeight();
    field.setBoxSize(width, height);
    return height;
}

}  // namespace

Alert::Alert(std::string title, std::string message, std::vector<std::string> buttons,
             Callback onButton)
    : labels_(std::move(buttons)), onButton_(std::move(onButton)) {
    // Also keeps the label count above zero, which layout() divides by.
    if (labels_.empty()) labels_.push_back("OK");
    setName("alert");
    // Parts are added from back to front, since addPart() puts each new one on top: backdrop,
    // panel, texts, then buttons.
    auto* dim = addPart("backdrop", std::make_unique<Quad>(1, 1, kLook.dim));
    dim->setAlpha(kLook.dimAlpha);
    addPart("panel", std::make_unique<Quad>(1, 1, kLook.panel));
    addPart("title", std::make_unique<TextField>(1, 1, std::move(title), 1, kLook.title));
    addPart("message", std::make_unique<TextField>(1, 1, std::move(message), 1, kLook.message));
    for (int i = 0; i < int(labels_.size()); ++i) makeButton(i);
}

Clip* Alert::makeButton(int index) {
    auto* button = addPart("button" + std::to_string(index), std::make_unique<Clip>());
    // The quad and the label stop being targets of their own, so a pointer over either one targets
    // the button clip, where the listeners are.
    button->setMouseChildren(false);
    auto* back = button->addPart("back", std::make_unique<Quad>(1, 1, kLook.button));
    button->addPart("label",
                    std::make_unique<TextField>(1, 1, labels_[size_t(index)], 1, kLook.buttonText));
    button->addEventListener(PointerEvent::PRESS,
                             [back](display::Event&) { back->setColor(kLook.buttonPressed); });
    // Shared by both ways a press can end, so that a pointer lifted outside the button does not
    // leave it in its pressed colour.
    auto unpress = [back](display::Event&) { back->setColor(kLook.button); };
    button->addEventListener(PointerEvent::RELEASE, unpress);
    button->addEventListener(PointerEvent::RELEASE_OUTSIDE, unpress);
    button->addEventListener(PointerEvent::CLICK, [this, index](display::Event& event) {
        // Done before choose(), which may destroy the alert, this button and the captures of this
        // very lambda; nothing may be used after that call.
        event.stopPropagation();
        choose(index);
    });
    return button;
}

void Alert::layout(float screenWidth, float screenHeight, float dpi) {
    // Pixels per density-independent unit: 320 dpi gives 2. Screens below 160 dpi stay at 1, so
    // sizes never shrink under their nominal pixel values.
    float unit = std::max(1.0f, dpi / 160);
    auto* dim = part<Quad>("backdrop");
    dim->setPosition(0, 0);
    dim->setWidth(screenWidth);
    dim->setHeight(screenHeight);

    float pad = kLook.padding * unit, gap = kLook.gap * unit;
    // The panel keeps one padding free on each side of a narrow screen, but is never narrower than
    // four paddings, which leaves an inner width of at least two. At 320 dpi on a 640 pixel wide
    // screen: pad 32, min(600, 576) = 576, inner 512.
    float width = std::max(4 * pad, std::min(kLook.panelWidth * unit, screenWidth - 2 * pad));
    float inner = width - 2 * pad;
    auto* title = part<TextField>("title");
    auto* message = part<TextField>("message");
    float titleHeight = fitText(*title, inner, kLook.titleSize * unit);
    float messageHeight = fitText(*message, inner, kLook.messageSize * unit);
    float buttonHeight = kLook.buttonHeight * unit;
    float height = pad + titleHeight + gap + messageHeight + pad + buttonHeight + pad;

    float left = std::round((screenWidth - width) / 2),
          top = std::round((screenHeight - height) / 2);
    auto* panel = part<Quad>("panel");
    panel->setPosition(left, top);
    panel->setWidth(width);
    panel->setHeight(height);
    title->setPosition(left + pad, top + pad);
    message->setPosition(left + pad, top + pad + titleHeight + gap);

    int count = int(labels_.size());
    // There is one gap fewer than there are buttons. With inner 512, gap 16 and two buttons, each
    // is (512 - 16) / 2 = 248 wide, and the second starts 264 to the right of the first.
    float buttonWidth = (inner - gap * float(count - 1)) / float(count);
    float buttonTop = top + height - pad - buttonHeight;
    for (int i = 0; i < count; ++i) {
        Clip* b = button(i);
        b->setPosition(left + pad + float(i) * (buttonWidth + gap), buttonTop);
        auto* back = b->part<Quad>("back");
        back->setWidth(buttonWidth);
        back->setHeight(buttonHeight);
        auto* label = b->part<TextField>("label");
        label->setFontSize(kLook.buttonTextSize * unit);
        label->setBoxSize(buttonWidth, buttonHeight);
    }
}

void Alert::choose(int index) {
    // The callback and the label are moved or copied into locals because the members die with the
    // alert. Setting onButton_ to null leaves it definitely empty, which a moved-from
    // std::function need not be.
    Callback callback = std::move(onButton_);
    onButton_ = nullptr;
    std::string label = labels_[size_t(index)];
    removeFromParent();  // destroys this alert when it is shown
    // Uses only locals and the parameter, as `this` may no longer exist here.
    if (callback) callback(index, label);
}

}  // namespace engine::overlay
