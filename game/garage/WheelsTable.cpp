/*
 * Lays out the unlocked wheel kinds and lets the child drag one onto the car. A grab places a hit
 * zone over each wheel, the drag bares the wheel beneath the selector, and the drop either changes
 * that wheel or sends the selector home. Both ways end in finish(), which restores the tyres and
 * makes the selector touchable again. The physics wheel then eases to its new size through a
 * property this page exposes to the tweens. The car, the driver and the locked-items manager may
 * each be null.
 */
#include "game/garage/WheelsTable.h"

#include <memory>

#include "engine/anim/TweenManager.h"
#include "game/Services.h"
#include "game/chars/Char.h"
#include "game/chars/Emotions.h"
#include "game/garage/WheelSelector.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/physics/CarSetup.h"
#include "game/physics/WheelBody.h"
#include "game/tools/utils/SoundManager.h"
#include "game/utils/LockedItemsMgr.h"

namespace game {

namespace {

using engine::anim::Ease;
using engine::anim::Prop;
using engine::anim::TweenManager;
using engine::display::Keeper;
using engine::display::Touch;
using engine::render::Point;

const char* const GRAB_SOUND = "Paemimas_ratas";
const char* const POP_SOUND = "Ratas_atsiranda";

constexpr WheelsTable::Wheel WHEELS[] = {WheelsTable::FRONT, WheelsTable::REAR};
// Indexed by Wheel, so the order must match the values of FRONT and REAR.
const char* const SCALE_PROPS[] = {WheelsTable::FRONT_SCALE, WheelsTable::REAR_SCALE};

constexpr float SELECTOR_SCALE = 0.7f;
// The shown selectors run from EDGE to the page's width less EDGE.
constexpr float EDGE = 75;
constexpr float HIT_RADIUS = 100;
constexpr float GRAB_SCALE = 1.2f, POP_SCALE = 0.5f;
constexpr double GRAB_SECONDS = 0.3, FLY_SECONDS = 0.2, HOME_SECONDS = 0.3;
constexpr double POP_SECONDS = 0.3, CHEER_DELAY = 0.5, RESIZE_SECONDS = 0.5;

WheelBody& picture(Car& car, WheelsTable::Wheel wheel) {
    // The chosen wheel picture is dereferenced unchecked, so the car must have both.
    return *(wheel == WheelsTable::FRONT ? car.frontWheelGr : car.rearWheelGr);
}

}  // namespace

WheelsTable::WheelsTable(const Services& services, const GarageContext& garage)
    : garage_(garage),
      lockedItems_(services.lockedItems),
      drag_({.grab = [this](WheelSelector& s, const Touch& touch) { grab(s, touch); },
             .follow = [this](WheelSelector& s, const Touch& touch) { drag(s, touch); },
             .drop = [this](WheelSelector& s, const Touch& touch) { drop(s, touch); }}) {
    // Set before the selectors are made, because their setup() multiplies it into the tyre's
    // scale.
    WheelSelector::scaleSize = SELECTOR_SCALE;
    if (services.catalogue) {
        for (const auto& kind : services.catalogue->wheels) {
            auto selector = std::make_unique<WheelSelector>(services.assets);
            selector->setup(kind);
            // Attached while the pointer is still here; moving the unique_ptr into the keeper does
            // not move the selector itself.
            drag_.attach(*selector);
            selectors_.emplace_back(std::move(selector));
        }
    }
    arangeSelectors();
    showUnlocked();
    for (Spot& spot : spots_) spot.area.setRadius(HIT_RADIUS);
}

WheelsTable::~WheelsTable() = default;

std::vector<WheelSelector*> WheelsTable::selectors() const {
    std::vector<WheelSelector*> all;
    for (const Keeper<WheelSelector>& selector : selectors_) all.push_back(selector.get());
    return all;
}

std::vector<WheelSelector*> WheelsTable::shownSelectors() const {
    std::vector<WheelSelector*> shown;
    for (const Keeper<WheelSelector>& selector : selectors_)
        if (selector.onDisplay()) shown.push_back(selector.get());
    return shown;
}

bool WheelsTable::locked(const WheelSelector& selector) const {
    // Without a manager nothing counts as locked, so the whole catalogue is shown.
    return lockedItems_ && lockedItems_->isLocked(selector.type);
}

// A locked selector takes the place of the next unlocked one; a single unlocked one stands at
// the page's left end.
void WheelsTable::arangeSelectors() {
    int unlocked = 0;
    for (const Keeper<WheelSelector>& selector : selectors_)
        if (!locked(*selector.get())) ++unlocked;
    const float width = 2 * garage_.screen.width;
    // With a screen width of 480 the page is 960 wide, and three unlocked kinds stand (960 - 150)
    // / 2 = 405 apart, at 75, 480 and 885. The test for more than one avoids a division by zero.
    const float spacing = unlocked > 1 ? (width - 2 * EDGE) / float(unlocked - 1) : 0;
    int slot = 0;
    for (const Keeper<WheelSelector>& selector : selectors_) {
        selector->startPos = {EDGE + float(slot) * spacing, 0};
        selector->setPosition(selector->startPos.x, selector->startPos.y);
        // Only an unlocked selector uses up a slot, so locked ones leave no gap in the row.
        if (!locked(*selector.get())) ++slot;
    }
}

void WheelsTable::showUnlocked() {
    for (Keeper<WheelSelector>& selector : selectors_) {
        if (locked(*selector.get())) continue;
        if (!selector.onDisplay()) selector.addTo(*this);
        // This can run again for a kind that is still new; the selector then reuses the sparkle it
        // has.
        if (lockedItems_ && lockedItems_->isNewUnlocked(selector->type)) selector->newUnlocked();
    }
}

void WheelsTable::start() {
    enter(CAMERA, NAME);
    // Fetched anew at each start. It may be null, so each use tests it.
    driver_ = garage_.driver();
    for (WheelSelector* selector : selectors()) selector->activate();
}

void WheelsTable::stop() { leave(NAME); }

void WheelsTable::unlockItem(const std::string&) {
    // The key is not needed, as the whole row is worked out again: a fourth kind on a 960 wide
    // page narrows the spacing from 405 to 270. Placing comes first, so a new selector appears in
    // its final spot.
    arangeSelectors();
    showUnlocked();
}

Point WheelsTable::dropPoint(const Touch& touch) const {
    const Point at = touch.location(*this);
    // Taking off the grab offset keeps the selector from jumping its origin under the finger. A
    // touch at x = 500 that began 20 right of the origin gives 480. The hit tests use this point
    // too, not the finger's.
    return {at.x - grabOffset_.x, at.y - grabOffset_.y};
}

void WheelsTable::grab(WheelSelector& selector, const Touch& touch) {
    TweenManager::shared().to(selector, GRAB_SECONDS, {.to = {{Prop::scale, GRAB_SCALE}}});
    grabOffset_ = touch.location(selector);
    // The last child is drawn on top, so the dragged selector passes over the others.
    setChildIndex(&selector, numChildren() - 1);
    selector.showShadow(false);
    // Must be done before the first drag or drop, which test against these zones.
    placeHitAreas();
    SoundManager::playSound(GRAB_SOUND);
    selector.markUsed();
    if (lockedItems_) lockedItems_->newUsed(selector.type);
}

// The zones sit on the wheels' centres as they stand at the grab, for the whole drag.
void WheelsTable::placeHitAreas() {
    Car* car = garage_.car;
    if (!car) return;
    for (Wheel wheel : WHEELS) {
        // The wheel picture's own origin, carried into this page's space, where dropPoint() gives
        // its result.
        const Point centre = picture(*car, wheel).transformationMatrixTo(this).apply({0, 0});
        spots_[wheel].area.setPosition(centre.x, centre.y);
    }
}

void WheelsTable::drag(WheelSelector& selector, const Touch& touch) {
    const Point at = dropPoint(touch);
    selector.setPosition(at.x, at.y);
    for (Wheel wheel : WHEELS) hover(wheel, spots_[wheel].area.hit(at));
    if (driver_) driver_->updateEyes(touch.location(*driver_));
}

// The tyre fades out as a selector comes over the wheel, baring the disc, and back in as it
// leaves.
void WheelsTable::hover(Wheel wheel, bool over) {
    Car* car = garage_.car;
    Spot& spot = spots_[wheel];
    // Acts only when the selector enters or leaves a zone; otherwise each move of the finger would
    // start the fade again.
    if (!car || spot.hovered == over) return;
    spot.hovered = over;
    picture(*car, wheel).tireVisibe(!over, true);
}

void WheelsTable::drop(WheelSelector& selector, const Touch& touch) {
    // Stays off until finish(), so the selector cannot be grabbed again while it flies.
    selector.setTouchable(false);
    const Point at = dropPoint(touch);
    // Without a car the zones may still hold earlier positions, so they are not tested and the
    // drop counts as a miss.
    if (garage_.car) {
        for (Wheel wheel : WHEELS) {
            if (!spots_[wheel].area.hit(at)) continue;
            // The front wheel is tested first and the return ends the search, so where the zones
            // overlap only the front wheel changes.
            change(selector, wheel);
            return;
        }
    }
    miss(selector);
}

// The wheel shows the new kind at once, bare, and the record takes it (the garage may be leaving
// already); the selector flies onto the wheel, scaled to the wheel's size on the page.
void WheelsTable::change(WheelSelector& selector, Wheel wheel) {
    // Relies on drop() having found a car.
    Car& car = *garage_.car;
    WheelBody& shown = picture(car, wheel);
    shown.setup(selector.data);
    car.updatedata();
    (wheel == FRONT ? car.frontWheel : car.rearWheel)->setRotation(0);
    shown.tireVisibe(false);
    const HitArea& area = spots_[wheel].area;
    // The tyre inside the selector is already drawn at scaleSize, so that share is divided out. If
    // the wheel shows at 0.84 on the page, the selector goes to 0.84 / 0.7 = 1.2. The matrix's a
    // is the horizontal scale only while the wheel is not turned.
    const float scale = shown.transformationMatrixTo(this).a / WheelSelector::scaleSize;
    TweenManager::shared().to(
        selector, FLY_SECONDS,
        {.to = {{Prop::x, area.x()}, {Prop::y, area.y()}, {Prop::scale, scale}},
         .onComplete = [this, &selector, wheel] { finish(selector, wheel); }});
}

void WheelsTable::miss(WheelSelector& selector) {
    TweenManager::shared().to(
        selector, HOME_SECONDS,
        {.to = {{Prop::x, selector.startPos.x}, {Prop::y, selector.startPos.y}, {Prop::scale, 1}},
         .onComplete = [this, &selector] { finish(selector, {}); }});
}

void WheelsTable::finish(WheelSelector& selector, std::optional<Wheel> changed) {
    if (changed) {
        showTyre(*changed);
    } else {
        // A drop that missed may follow a hover whose fade was never undone, so both tyres are
        // shown again.
        for (Wheel wheel : WHEELS) showTyre(wheel);
    }
    // After a hit this jumps the selector from the car to its place, where it pops up from half
    // size. After a miss it is already there.
    selector.setPosition(selector.startPos.x, selector.startPos.y);
    if (changed) {
        selector.setScale(POP_SCALE);
        TweenManager::shared().to(selector, POP_SECONDS,
                                  {.to = {{Prop::scale, 1}}, .ease = Ease::BackOut});
        if (driver_) driver_->showEmotion(Emotions::getRandomWau(), CHEER_DELAY);
        resizeWheel(*changed, selector.data->scale);
    }
    SoundManager::playSound(POP_SOUND);
    selector.showShadow(true);
    selector.setTouchable(true);
    if (driver_) driver_->updateEyes(std::nullopt);
}

void WheelsTable::showTyre(Wheel wheel) {
    // Reset together with the tyre, or the next drag over this wheel would look like no change and
    // hover() would skip the fade.
    spots_[wheel].hovered = false;
    if (Car* car = garage_.car) picture(*car, wheel).tireVisibe(true);
}

// The physics wheel eases from the scale it carries now to the kind's; the end value is set
// exactly, not as the tween's float.
void WheelsTable::resizeWheel(Wheel wheel, double to) {
    Car* car = garage_.car;
    if (!car) return;
    // The tween reads its starting value through accessor(), so the scale the car has now must be
    // stored first.
    spots_[wheel].scale = wheel == FRONT ? car->fronWheelScale : car->rearWheelScale;
    TweenManager::shared().to(*this, RESIZE_SECONDS,
                              {.to = {{std::string(SCALE_PROPS[wheel]), to}},
                               .onComplete = [this, wheel, to] { setWheelScale(wheel, to); }});
}

void WheelsTable::setWheelScale(Wheel wheel, double f) {
    // Stored even without a car, so the getter in accessor() still returns what the tween last
    // set.
    spots_[wheel].scale = f;
    Car* car = garage_.car;
    if (!car) return;
    if (wheel == FRONT) {
        // setWheelScales() takes the rear scale first. The other wheel's current scale is passed
        // back unchanged: with the rear at 1, a front value of 1.2 is sent as (1, 1.2).
        car->setWheelScales(car->rearWheelScale, f);
    } else {
        car->setWheelScales(f, car->fronWheelScale);
    }
}

engine::anim::FloatAccessor WheelsTable::accessor(std::string_view name) {
    for (Wheel wheel : WHEELS) {
        if (name != SCALE_PROPS[wheel]) continue;
        // The getter narrows the stored double to float, and each value the tween writes goes
        // through setWheelScale(), so the car's wheel changes size at every step.
        return {[this, wheel] { return float(spots_[wheel].scale); },
                [this, wheel](float f) { setWheelScale(wheel, f); }};
    }
    // Other names are left to the base class, so its properties can still be tweened.
    return ITable::accessor(name);
}

}  // namespace game
