#pragma once
// A sticker of the stickers table: one on the board, or a copy stuck on the car body. It shows its
// picture centred at 0.7 (1 while dragged) and keeps what a drag needs; a newly unlocked one
// sparkles until it is first touched.

#include <memory>
#include <string>

#include "engine/anim/Handle.h"
#include "engine/anim/Timeline.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/Point.h"
#include "game/garage/NewItemSparkle.h"
#include "game/tools/pool/ParticleEmitter.h"

namespace engine::assets {
class AssetManager;
}

namespace game {

class StickSelector : public engine::display::Sprite {
public:
    // The picture's scale at rest.
    static constexpr float scaleSize = 0.7f;

    // Its place on the board.
    engine::render::Point startPos;
    // A copy on the car rather than a board sticker.
    bool fromCar = false;
    // The grab point in the sticker's own frame; its y is tweenable as "localPosY" (the rise).
    engine::render::Point localPos;
    // The last touch point in the drag layer.
    engine::render::Point tablepos;
    // The running pulse (grab or drop), or nullptr.
    std::unique_ptr<engine::anim::Timeline> timeline;
    bool isLocked = false;

    StickSelector();

    // Shows the texture, centred, at 0.7 (replacing an earlier picture).
    void setup(engine::render::Texture texture);
    // The picture grows to 1 in 0.3 s.
    void tweenToNormal();
    // The picture shrinks back to 0.7 in 0.3 s.
    void tweenToStart();
    // The picture's tweens are cancelled and it is at 0.7 at once.
    void resetScale();
    // Starts the sparkle, made once, on the animation clock.
    void newUnlocked();
    // The sticker is touched: its sparkle stops and goes 0.5 s later, for good.
    void markUsed();
    // Puts a sparkle back on the animation clock and starts it (a level run clears the clock).
    void activate();
    void lock(bool locked) { isLocked = locked; }

    engine::display::Image& picture() const { return *picture_; }
    // The sparkle, or nullptr.
    ParticleEmitter* sparkle() const { return sparkle_.emitter(); }

private:
    void scalePicture(float scale);

    engine::display::Image* picture_ = nullptr;
    NewItemSparkle sparkle_;
};

}  // namespace game
