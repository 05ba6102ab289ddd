/*
 * Builds the sticker board and carries each sticker through a drag. The drag helper asks touched,
 * then calls lift, follow and drop; while held, a sticker is a child of the strip's table. drop
 * sends it through a short pulse to putOnCar when it lies over the canvas, and otherwise flies a
 * board sticker home or removes a copy. fromCar tells the two kinds apart, and tablepos less
 * localPos gives the place of a held sticker.
 */
#include "game/garage/DecorationsTable.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/anim/Handle.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "game/Services.h"
#include "game/chars/Char.h"
#include "game/chars/Emotions.h"
#include "game/editor/TransformEditor.h"
#include "game/garage/Table.h"
#include "game/physics/CarBody.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/utils/SoundManager.h"
#include "game/tools/utils/Time.h"
#include "game/utils/Camera.h"
#include "game/utils/DrawManager.h"
#include "game/utils/LockedItemsMgr.h"

namespace game {

namespace {

using engine::anim::Ease;
using engine::anim::Prop;
using engine::anim::Timeline;
using engine::anim::TweenManager;
using engine::display::Keeper;
using engine::display::Touch;
using engine::render::Point;

const char* const NAME = "Garage_decorations";
const char* const GRAB_SOUND = "Paemimas_lipdukas";
const char* const POP_SOUND = "Lipdukas_atsiranda_meniu";

// The board's top stands this far above the table's base line.
constexpr float BOARD_TOP = -100;
// The garage zoom at which a dragged copy stands at scale 1.
constexpr float PAGE_ZOOM = 1.1f;
// The sticker rises this far above the finger while it is held.
constexpr float RISE = 50;
constexpr double RISE_SECONDS = 0.5;
constexpr float PULSE = 1.1f;
constexpr double GRAB_PULSE_UP = 0.2, GRAB_PULSE_DOWN = 0.3, DROP_PULSE = 0.1;
constexpr double FLY_SECONDS = 0.3, POP_SECONDS = 0.3, POP_SOUND_DELAY = 0.3;
constexpr double MASK_SETTLE_SECONDS = 0.05, CHEER_DELAY = 0.5;
// A new copy's picture stands at 1.1 in the car's sticker layer.
constexpr float COPY_SCALE = 1.1f / StickSelector::scaleSize;
// A moved copy keeps about its dragged size as its picture goes back to 0.7.
constexpr float REPLACED_SCALE = 1.4f;
constexpr float POPPED_SCALE = 0.5f;

// Where the sticker's origin lies in `space`.
Point originIn(const engine::display::DisplayObject& sticker,
               const engine::display::DisplayObject& space) {
    return space.globalToLocal(sticker.localToGlobal({0, 0}));
}

}  // namespace

DecorationsTable::DecorationsTable(const Services& services, const GarageContext& garage)
    : assets_(services.assets),
      garage_(garage),
      lockedItems_(services.lockedItems),
      drag_({.touched = [this](StickSelector& s) { return touched(s); },
             .grab = [this](StickSelector& s, const Touch& touch) { lift(s, touch); },
             .follow = [this](StickSelector& s, const Touch& touch) { follow(s, touch); },
             .drop = [this](StickSelector& s, const Touch& touch) { drop(s, touch); }},
            FingerDrag<StickSelector>::ONE_PER_OBJECT),
      board_(add<Sprite>()) {
    board_->add<engine::display::Image>(assets_.getTexture("stickersback"));
    placeBoard();
    for (int i = 0; i < STICKERS; ++i) {
        const std::string key = keyOf(i);
        auto& sticker = stickers_.emplace_back(std::make_unique<StickSelector>());
        sticker->setup(assets_.getTexture("sticks/" + key));
        if (lockedItems_ && lockedItems_->isLocked(key))
            sticker->lock(true);
        else
            sticker.addTo(*board_);
        if (lockedItems_ && lockedItems_->isNewUnlocked(key)) sticker->newUnlocked();
        TransformEditor::instance().registerObject(*sticker.get(), key);
        // Taken after the layout has placed the sticker, as this is where it returns after each
        // drag; the scale set next overrides any scale in the layout.
        sticker->startPos = {sticker->x(), sticker->y()};
        sticker->setScale(1);
        drag_.attach(*sticker.get());
    }
}

std::string DecorationsTable::keyOf(int index) {
    const int n = index + 1;
    // Two digits are written even below ten: index 0 gives stick01 and index 9 gives stick10.
    return std::string("stick") + char('0' + n / 10) + char('0' + n % 10);
}

bool DecorationsTable::landsOn(const engine::render::Rect& sticker,
                               const engine::render::Rect& canvas) {
    // A zero or negative overlap means a miss: a sticker from 0 to 50 against a canvas from 50 to
    // 300 gives 50 - 50 = 0.
    const float across = std::min(sticker.right(), canvas.right()) - std::max(sticker.x, canvas.x);
    const float down = std::min(sticker.bottom(), canvas.bottom()) - std::max(sticker.y, canvas.y);
    return across > 0 && down > 0;
}

StickSelector* DecorationsTable::sticker(const std::string& key) const {
    for (const Keeper<StickSelector>& sticker : stickers_)
        if (sticker->name() == key) return sticker.get();
    return nullptr;
}

void DecorationsTable::placeBoard() {
    // The board's picture alone is measured, as stickers reaching past it would shift the centre.
    // With a screen width of 500 and a picture 900 wide, x is (1000 - 900) / 2 = 50.
    const float boardWidth = board_->getChildAt(0)->width();
    board_->setPosition((2 * garage_.screen.width - boardWidth) / 2, BOARD_TOP);
}

void DecorationsTable::start() {
    placeBoard();
    driver_ = garage_.driver();
    // Binds the paint manager to the car and puts the body's layers in order, without painting.
    garage_.paint.start();
    garage_.paint.stop();
    enter(CAMERA, NAME);
    for (const Keeper<StickSelector>& sticker : stickers_)
        if (sticker.onDisplay()) sticker->activate();
}

void DecorationsTable::stop() { leave(NAME); }

void DecorationsTable::unlockItem(const std::string& key) {
    for (Keeper<StickSelector>& sticker : stickers_) {
        if (sticker->name() != key) continue;
        sticker->setPosition(sticker->startPos.x, sticker->startPos.y);
        sticker.addTo(*board_);
        sticker->lock(false);
        sticker->newUnlocked();
    }
}

// Every touch marks the sticker used; it is dragged only while a car stands in the garage.
bool DecorationsTable::touched(StickSelector& sticker) {
    sticker.markUsed();
    if (lockedItems_) lockedItems_->newUsed(sticker.name());
    // lift and drop use the table and the body without testing them, so they rely on this answer.
    return table && garage_.body();
}

void DecorationsTable::lift(StickSelector& sticker, const Touch& touch) {
    if (sticker.fromCar)
        liftCopy(sticker, *garage_.body(), touch);
    else
        liftFromBoard(sticker, touch);
}

void DecorationsTable::liftCopy(StickSelector& sticker, CarBody& body, const Touch& touch) {
    body.maskContainer->setAnimated(true);
    DisplayObjectUtil::changeParent(sticker, *table);
    // Old tweens go before pulse and grab start new ones; killed any later, the rise begun by grab
    // would stop too.
    TweenManager::shared().killTweensOf(sticker);
    pulse(sticker, dragScale(), GRAB_PULSE_UP, GRAB_PULSE_DOWN);
    sticker.tweenToNormal();
    grab(sticker, touch);
}

void DecorationsTable::liftFromBoard(StickSelector& sticker, const Touch& touch) {
    sticker.tweenToNormal();
    // grab measures the hold point in the sticker's own frame and places it without regard to
    // scale, so the scale must be 1 by then: at 0.5 a finger 20 table units away would read as 40.
    sticker.setScale(1);
    grab(sticker, touch);
    DisplayObjectUtil::changeParent(sticker, *table);
    SoundManager::playSound(GRAB_SOUND);
}

// The sticker is held by the touch point in its own frame and rises above the finger.
void DecorationsTable::grab(StickSelector& sticker, const Touch& touch) {
    sticker.localPos = touch.location(sticker);
    sticker.tablepos = touch.location(*table);
    auto place = [&sticker] {
        sticker.setPosition(sticker.tablepos.x - sticker.localPos.x,
                            sticker.tablepos.y - sticker.localPos.y);
    };
    // Raising localPos.y lifts the sticker, because it is subtracted: with the finger at y 200 and
    // a hold point of 10, the origin goes from 190 to 140.
    TweenManager::shared().to(
        sticker, RISE_SECONDS,
        {.to = {{"localPosY", sticker.localPos.y + RISE}}, .onUpdate = place});
}

void DecorationsTable::follow(StickSelector& sticker, const Touch& touch) {
    sticker.tablepos = touch.location(*table);
    sticker.setPosition(sticker.tablepos.x - sticker.localPos.x,
                        sticker.tablepos.y - sticker.localPos.y);
    if (driver_) driver_->updateEyes(touch.location(*driver_));
}

void DecorationsTable::drop(StickSelector& sticker, const Touch& touch) {
    CarBody& body = *garage_.body();
    // No finger can take the sticker again until putOnCar or the end of flyHome turns touch back
    // on.
    sticker.setTouchable(false);
    // Stops the rise at the height it has reached, so no later step moves the sticker away from
    // where it was let go; follow then sets the final place before the overlap test.
    TweenManager::shared().killTweensOf(sticker, "localPosY");
    follow(sticker, touch);
    // The picture alone: a fading sparkle does not make the sticker any larger.
    if (landsOn(sticker.picture().bounds(table), body.canvasHolder->bounds(table))) {
        // A grab pulse may still run; it has to end before the drop pulse drives the same scale.
        // putOnCar follows 0.2 s later.
        sticker.timeline.reset();
        TweenManager::shared().killTweensOf(sticker);
        pulse(sticker, dragScale(), DROP_PULSE, DROP_PULSE,
              [this, &sticker, &body] { putOnCar(sticker, body); });
    } else if (sticker.fromCar) {
        sticker.removeFromParent();
    } else {
        flyHome(sticker);
    }
    if (driver_) driver_->updateEyes(std::nullopt);
}

void DecorationsTable::flyHome(StickSelector& sticker) {
    // startPos is in the board's frame, so the parent changes before the flight is set up.
    DisplayObjectUtil::changeParent(sticker, *board_);
    sticker.tweenToStart();
    auto& tweens = TweenManager::shared();
    tweens.killTweensOf(sticker);
    tweens.to(sticker, FLY_SECONDS,
              {.to = {{Prop::x, sticker.startPos.x}, {Prop::y, sticker.startPos.y}},
               .onComplete = [&sticker] { sticker.setTouchable(true); }});
}

void DecorationsTable::putOnCar(StickSelector& sticker, CarBody& body) {
    sticker.setTouchable(true);
    body.maskContainer->setAnimated(true);
    // The mask container stays animated for 0.05 s more and then settles. The handle is tested
    // because the container may be gone by then.
    Time::delay(
        {&body, "stickersSettled"},
        [mask = engine::anim::Handle<engine::display::PixelMaskSprite>(body.maskContainer)] {
            if (mask) mask->setAnimated(false);
        },
        MASK_SETTLE_SECONDS);
    if (sticker.fromCar)
        stickCopy(sticker, body);
    else
        popBack(sticker, body);
    if (driver_) driver_->showEmotion(Emotions::getRandomWau(), CHEER_DELAY);
}

// A copy dropped again keeps about the size it had while dragged.
void DecorationsTable::stickCopy(StickSelector& sticker, CarBody& body) {
    Sprite& layer = *body.stickersHolder;
    // Scale and place are read while the sticker still hangs in the table; once detached it has no
    // path to the layer. A dragged sticker seen at 0.5 in the layer gets 1.4 * 0.5 = 0.7, which
    // the picture's own 0.7 brings back to 0.49.
    const float scale = REPLACED_SCALE * sticker.transformationMatrixTo(&layer).a;
    const Point at = originIn(sticker, layer);
    auto owned = sticker.parent()->detachAs(&sticker);
    sticker.setScale(scale);
    sticker.setPosition(at.x, at.y);
    layer.addChild(std::move(owned));
    sticker.resetScale();
}

// A new copy sticks where the board sticker was dropped, and the board sticker pops back.
void DecorationsTable::popBack(StickSelector& sticker, CarBody& body) {
    Sprite& layer = *body.stickersHolder;
    auto copy = std::make_unique<StickSelector>();
    copy->setup(assets_.getTexture("sticks/" + sticker.name()));
    copy->setName(sticker.name());
    copy->setScale(COPY_SCALE);
    const Point at = originIn(sticker, layer);
    copy->setPosition(at.x, at.y);
    // From now on a touch on this copy goes to liftCopy, and a drop off the canvas removes it.
    copy->fromCar = true;
    drag_.attach(*copy);

    // The copy has already taken the sticker's name and drop point, which must be read before the
    // sticker leaves the table.
    board_->addChild(sticker.parent()->detachAs(&sticker));
    sticker.setPosition(sticker.startPos.x, sticker.startPos.y);
    sticker.setScale(POPPED_SCALE);
    sticker.resetScale();
    TweenManager::shared().to(sticker, POP_SECONDS,
                              {.to = {{Prop::scale, 1}}, .ease = Ease::BackOut});
    SoundManager::playSound(POP_SOUND, 1, POP_SOUND_DELAY);

    layer.addChild(std::move(copy));
    body.maskContainer->update();
}

// A zoom of 1.1 gives 1, and 0.55 gives 0.5.
float DecorationsTable::dragScale() const { return garage_.camera.zoomLevel / PAGE_ZOOM; }

// Grows the sticker to PULSE times `scale` in `up` seconds and back to `scale` in `down`.
void DecorationsTable::pulse(StickSelector& sticker, float scale, double up, double down,
                             std::function<void()> done) {
    // A new timeline replaces any pulse still held. At scale 1 the drop pulse goes to 1.1 and back
    // in 0.1 s each, then calls done if one was given.
    sticker.timeline = std::make_unique<Timeline>();
    sticker.timeline->to(sticker, up, {.to = {{Prop::scale, PULSE * scale}}})
        .to(sticker, down, {.to = {{Prop::scale, scale}}});
    if (done) sticker.timeline->call(std::move(done));
}

}  // namespace game
