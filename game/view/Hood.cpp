/*
 * Builds the level's controls, turns touches into flags and callbacks, and swaps the controls for
 * the level-end window. The pedals just set gazPressed and backPressed; jump and exit call their
 * functions if these are set. The cover and the window are made at once but held off the display
 * until showFinal() adds them. clear() undoes showFinal() and resets the inputs, so the same Hood
 * can serve the next scene.
 */
#include "game/view/Hood.h"

#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "game/TazuAnalytics.h"
#include "game/tools/display/SimpleButton.h"
#include "game/view/GiftHood.h"
#include "game/view/JumpButton.h"
#include "game/view/Pedal.h"
#include "game/view/Speedometer.h"
#include "game/window/Final.h"

namespace game {

using engine::anim::Prop;

using engine::anim::TweenManager;
using engine::display::Event;

namespace {
constexpr float EDGE = 10, EXIT_SCALE = 0.8f, GIFTS_SCALE = 0.8f;
constexpr float CONTROL_INSET = 100, REVERSE_INSET = 260;
constexpr float DIAL_X = 230, DIAL_INSET = 140;
constexpr float SPEED_DIVISOR = 13;
constexpr float COVER_ALPHA = 0.5f, GIFTS_AWAY_Y = -90, EXIT_AWAY_Y = -70;
constexpr double COVER_SECONDS = 0.5, SLIDE_SECONDS = 1;
}  // namespace

Hood::Hood(const engine::assets::AssetManager& assets, engine::render::Rect screen)
    : width_(2 * screen.width), height_(2 * screen.height) {
    giftHood = add<GiftHood>(assets);
    giftHood->setScale(GIFTS_SCALE);
    exit_ = add<SimpleButton>(assets.getTexture("close_button"));
    exit_->setScale(EXIT_SCALE);
    jump_ = add<JumpButton>(assets);
    back_ = add<Pedal>(assets);
    // The reverse pedal is the gas pedal's picture mirrored.
    back_->setScaleX(-1);
    gas_ = add<Pedal>(assets);
    speedometer_ = add<Speedometer>(assets);
    cover_.reset(std::make_unique<engine::display::Image>(assets.getTexture("black_100")));
    final_.reset(std::make_unique<Final>(assets, screen));
    wireButtons();
    draw();
}

Hood::~Hood() = default;

void Hood::wirePedal(Pedal& pedal, bool Hood::*flag) {
    pedal.addEventListener(Pedal::TOUCH_DOWN, [this, flag](Event&) { this->*flag = true; });
    // Both ends of a touch clear the flag, or a finger sliding off would leave the pedal pressed.
    for (const char* up : {Pedal::TOUCH_RELEASE, Pedal::TOUCH_RELEASE_OUTSIDE})
        pedal.addEventListener(up, [this, flag](Event&) { this->*flag = false; });
}

void Hood::wireButtons() {
    wirePedal(*gas_, &Hood::gazPressed);
    wirePedal(*back_, &Hood::backPressed);
    jump_->addEventListener(JumpButton::TOUCH_DOWN, [this](Event&) {
        if (jumpFunction) jumpFunction();
    });
    exit_->addEventListener(SimpleButton::TOUCH_RELEASE, [this](Event&) {
        // Logged before exitFunction, which may clear the gift count.
        TazuAnalytics::logGEvent("level_" + std::to_string(sceneId), "close", std::nullopt,
                                 giftHood->count);
        if (exitFunction) exitFunction();
    });
}

// Shared by draw() and clear(), so both put the button at the same height: 10 + 100 * 0.8 / 2 = 50
// for a picture 100 high.
float Hood::exitY() const { return EDGE + exit_->image().height() * EXIT_SCALE / 2; }

void Hood::draw() {
    float w = width_, h = height_;
    giftHood->setPosition(EDGE, EDGE);
    exit_->setPosition(w - EDGE - exit_->image().width() * EXIT_SCALE / 2, exitY());
    jump_->setPosition(CONTROL_INSET, h - CONTROL_INSET);
    speedometer_->setPosition(DIAL_X, h - DIAL_INSET);
    back_->setPosition(w - REVERSE_INSET, h - CONTROL_INSET);
    gas_->setPosition(w - CONTROL_INSET, h - CONTROL_INSET);
    final_->setPosition(w / 2, h / 2);
    // Overlaps each edge by 10: for a HUD 960 wide it runs from -10 to 970.
    cover_->setPosition(-EDGE, -EDGE);
    cover_->setWidth(w + 2 * EDGE);
    cover_->setHeight(h + 2 * EDGE);
}

void Hood::unpdateCarSpeed(float carSpeed) { speedometer_->updateSpeed(carSpeed / SPEED_DIVISOR); }

void Hood::showFinal() {
    auto& tweens = TweenManager::shared();
    final_->restartFunction = restartFunction;
    final_->nextLevelFunction = nextLevelFunction;
    final_->sceneId = sceneId;
    // Added after the controls, the cover lies over them, and the window, added last, over the
    // cover.
    cover_.addTo(*this)->setAlpha(0);
    tweens.to(*cover_.get(), COVER_SECONDS, {.to = {{Prop::alpha, COVER_ALPHA}}});
    tweens.to(*giftHood, SLIDE_SECONDS, {.to = {{Prop::y, GIFTS_AWAY_Y}}});
    tweens.to(*exit_, SLIDE_SECONDS, {.to = {{Prop::y, EXIT_AWAY_Y}}});
    final_.addTo(*this)->show(giftHood->count);
}

void Hood::clear() {
    auto& tweens = TweenManager::shared();
    // A slide still running would carry the counter and the button away again after they are put
    // back.
    tweens.killTweensOf(*giftHood);
    tweens.killTweensOf(*exit_);
    exit_->setY(exitY());
    giftHood->setY(EDGE);
    cover_.remove();
    final_.remove();
    giftHood->clear();
    jump_->unlock();
    // A pedal held when the scene ended must not drive the next one.
    gazPressed = backPressed = false;
}

}  // namespace game
