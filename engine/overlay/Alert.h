#pragma once
// A modal message box drawn on the overlay: a title, a message and a row of
// buttons over a dimmed screen. A tap on a button takes the alert away and then
// tells the callback which button it was.

#include <functional>
#include <string>
#include <vector>

#include "engine/overlay/Clip.h"

namespace engine::overlay {

class Alert : public Clip {
public:
    // The button's index from 0, left to right, and its label.
    using Callback = std::function<void(int index, const std::string& label)>;

    // No buttons: one "OK" button, so that the alert can always be closed.
    Alert(std::string title, std::string message, std::vector<std::string> buttons,
          Callback onButton);

    const std::vector<std::string>& buttonLabels() const { return labels_; }
    // The button for a label index ("button0", "button1", ... are its part names).
    Clip* button(int index) const { return part<Clip>("button" + std::to_string(index)); }

    // Centres the panel on a screen of that many pixels, sized for its dots per inch.
    void layout(float screenWidth, float screenHeight, float dpi);

private:
    Clip* makeButton(int index);
    void choose(int index);

    std::vector<std::string> labels_;
    Callback onButton_;
};

}  // namespace engine::overlay
