/*
 * Turns a touch along the strip into a cell number, moves the marker there and hands that cell's
 * colour to updateColor. The colours come from a picture decoded after construction, so picking
 * waits until sample() has filled the list. Reading them also picks the first cell.
 */
#include "game/garage/Palette.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetManager.h"
#include "engine/display/TouchEvent.h"

namespace game {

namespace {

using engine::display::Event;
using engine::display::TouchEvent;
using engine::display::TouchPhase;

// The palette picture is read at its own size; colour i lies at (FIRST_X + CELL i, SAMPLE_Y).
constexpr int PICTURE_WIDTH = 538, PICTURE_HEIGHT = 119;
// The last of the 31 samples lies at 8 + 16 * 30 = 488, inside the 538 wide canvas.
constexpr int FIRST_X = 8, SAMPLE_Y = 10;
// The first cell starts this far along the strip.
constexpr float STRIP_INSET = 6;

}  // namespace

Palette::Palette(const engine::assets::AssetManager& assets)
    : strip_(add<engine::display::Image>(assets.getTexture("palete"))),
      marker_(add<engine::display::Image>(assets.getTexture("color_selector"))) {
    marker_->setTouchable(false);
    strip_->addEventListener(Event::TOUCH, [this](Event& event) {
        const auto& touch = static_cast<const TouchEvent&>(event).touch();
        // Each phase but the end picks, so sliding a finger along the strip keeps changing the
        // colour.
        if (touch.phase != TouchPhase::Ended) pick(touch.location(*strip_).x);
    });
    if (const auto* bytes = assets.getByteArray("palete_bitmap"))
        decoder_.decode(*bytes, [this](engine::assets::Bitmap picture) { sample(picture); });
}

int Palette::cellAt(float x) {
    // x = 40 gives floor(34 / 16) = 2. x = 3 gives -1 and x = 600 gives 37, which the clamp turns
    // into 0 and 30, so the result can index a full colour list.
    return std::clamp(int(std::floor((x - STRIP_INSET) / CELL)), 0, COLORS - 1);
}

void Palette::sample(const engine::assets::Bitmap& picture) {
    if (picture.empty()) return;
    engine::assets::Bitmap canvas(PICTURE_WIDTH, PICTURE_HEIGHT);
    canvas.draw(picture);
    colors_.clear();
    for (int i = 0; i < COLORS; ++i)
        colors_.push_back(canvas.getPixel(FIRST_X + int(CELL) * i, SAMPLE_Y));
    color = colors_.front();
    pickCell(0);
}

void Palette::pick(float x) {
    if (!colors_.empty()) pickCell(cellAt(x));
}

void Palette::pickCell(int cell) {
    marker_->setX(CELL * float(cell));
    if (updateColor) updateColor(colors_[cell]);
}

}  // namespace game
