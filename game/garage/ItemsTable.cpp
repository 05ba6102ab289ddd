/*
 * Carries an add-on item from a dispenser or the car to its drop. setupItems fills the dispensers,
 * start picks up the current car's items layer and driver, and the finger drag calls grab, move
 * and release. These work in two spaces: the strip, where the dragged item is placed, and the
 * body's mask container, where plugPoint is tested against the mask. drag_ links them with the
 * last finger position and the hold offset. The item's onCar flag and selector tell its dispenser
 * when to bring another.
 */
#include "game/garage/ItemsTable.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "engine/anim/TweenManager.h"
#include "game/Services.h"
#include "game/chars/Char.h"
#include "game/chars/Emotions.h"
#include "game/garage/ItemsSelector.h"
#include "game/garage/Table.h"
#include "game/garage/items/Item.h"
#include "game/log.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/tools/display/DisplayObjectUtil.h"
#include "game/tools/utils/SoundManager.h"
#include "game/utils/ParticlesManager.h"

namespace game {

namespace {

using engine::anim::Ease;
using engine::anim::Handle;
using engine::anim::Prop;
using engine::anim::TweenManager;
using engine::display::Event;
using engine::display::Sprite;
using engine::display::Touch;
using engine::render::Point;

const char* const NAME = "Garage_rockets";
const char* const GRAB_SOUND = "Paemimas_raketa_kaminas_etc";
const char* const PLUG_SOUND = "Raketa_kaminas_etc_Prilimpa";

// A list's order is the order in which its dispenser walks the kinds, apart from newly unlocked
// ones.
constexpr std::string_view ROCKETS[] = {"Rocket1", "Rocket2", "Rocket3", "Rocket4", "Rocket5",
                                        "Rocket6", "Rocket7", "Rocket8", "Rocket9", "Rocket10"};
constexpr std::string_view FLAGS[] = {"Flag01", "Flag02", "Flag04", "Flag05",      "Flag06",
                                      "Flag07", "Flag08", "Flag09", "Flag10",      "Flag11",
                                      "Flag12", "Flag13", "Flag14", "LampGeltona", "LampMelyna"};
constexpr std::string_view HORNS[] = {"Garsas1", "Garsas2", "Garsas3", "Garsas4", "Garsas5",
                                      "Garsas6", "Garsas7", "Garsas8", "Garsas9", "Garsas10"};
constexpr std::string_view PIPES[] = {"Pipe8",       "PipeRusty",     "PipeChrome",
                                      "PipeDryzius", "PipeSiaudelis", "PipeGold",
                                      "Pipe5",       "Pipe7",         "Pipe9"};

// The dispensers left to right: their kinds and widths.
struct Dispenser {
    std::span<const std::string_view> kinds;
    float width;
};
// The order sets both the place on the page and the index in a dispenser's group name.
const Dispenser DISPENSERS[ItemsTable::SELECTORS] = {
    {ROCKETS, 240}, {FLAGS, 120}, {HORNS, 180}, {PIPES, 210}};

// The group of dispensers is centred on the page, GAP apart, at DISPENSER_Y.
constexpr float GAP = 50, DISPENSER_Y = 40;
constexpr double GRAB_SCALE_SECONDS = 0.3, LIFT_SECONDS = 0.5, PLUG_SECONDS = 0.2;
constexpr double CHEER_DELAY = 0.5;

}  // namespace

// Exposing y lets a tween drive the lift; x is not exposed and keeps its value from the grab.
ItemsTable::Hold::Hold() { exposeFloat(Prop::y, &y); }

// The touched test covers the car and the table, which grab, move and release dereference without
// checking. The garage context is copied, but its car member is a reference, so a later car is
// seen here too.
ItemsTable::ItemsTable(const Services& services, const GarageContext& garage)
    : garage_(garage),
      mask_(services.assets),
      fingers_({.touched = [this](Item&) { return garage_.car && table; },
                .grab = [this](Item& item, const Touch& touch) { grab(item, touch); },
                .follow = [this](Item& item, const Touch& touch) { move(item, touch); },
                .drop = [this](Item& item, const Touch& touch) { release(item, touch); }}) {
    // Three gaps of 50 and widths of 240, 120, 180 and 210 make 900. The page counts as two
    // screens wide, so a screen of 1000 gives left = (2000 - 900) / 2 = 550.
    float groupWidth = GAP * (SELECTORS - 1);
    for (const Dispenser& d : DISPENSERS) groupWidth += d.width;
    float left = (2 * garage_.screen.width - groupWidth) / 2;
    for (int i = 0; i < SELECTORS; ++i) {
        auto* selector = add<ItemsSelector>(services, DISPENSERS[i].width);
        // A dispenser's origin is its middle: from left = 550 the first stands at 670, and the
        // next, with left = 840, at 900.
        selector->setPosition(left + DISPENSERS[i].width / 2, DISPENSER_Y);
        selector->group = "selector_" + std::to_string(i);
        selector->touchFunction = [this](Item& item) { fingers_.attach(item); };
        selectors_[i] = selector;
        left += DISPENSERS[i].width + GAP;
    }
}

void ItemsTable::setupItems() {
    Car* car = garage_.car;
    // Without a car or recorded items this stays null, and setup makes every kind anew.
    const std::vector<ItemData>* recorded =
        car && car->data && car->data->items ? &*car->data->items : nullptr;
    for (int i = 0; i < SELECTORS; ++i) {
        selectors_[i]->clear();
        selectors_[i]->setup(DISPENSERS[i].kinds, recorded);
        selectors_[i]->start();
    }
}

void ItemsTable::unlockItem(const std::string& key) {
    log("--------> unlockItem:", key);
    for (ItemsSelector* selector : selectors_) selector->unlockItem(key);
}

void ItemsTable::start() {
    Car* car = garage_.car;
    CarBody* body = garage_.body();
    // The layer is remembered so that stop switches off the same one even if the garage has
    // another car by then; the handle covers a layer that is gone.
    itemsLayer_ = body ? body->itemsHolder : nullptr;
    if (Sprite* items = itemsLayer_.get()) items->setTouchable(true);
    enter(CAMERA, NAME);
    if (ParticlesManager* particles = garage_.particles; car && particles) {
        particles->carbody = car->carbody;
        particles->flamesTurn("on");
    }
    driver_ = garage_.driver();
}

void ItemsTable::stop() {
    leave(NAME);
    if (Sprite* items = itemsLayer_.get()) items->setTouchable(false);
}

// The item takes the size it will have on the car, and its plug point rises above the finger so
// that the finger does not hide where it will plug on.
void ItemsTable::grab(Item& item, const Touch& touch) {
    const Car& car = *garage_.car;
    auto& tweens = TweenManager::shared();
    Sprite& layer = *table;
    // The reparenting comes before the measurements below, which need the item in the layer where
    // it will be dragged.
    DisplayObjectUtil::changeParent(item, layer);
    const auto toLayer = car.carBodySprite->transformationMatrixTo(&layer);
    // The length of the transformed x axis is the body's scale in the strip, whatever its tilt: a
    // = 0.54 and b = 0.72 give 0.9.
    item.destScale = std::hypot(toLayer.a, toLayer.b);
    tweens.to(item, GRAB_SCALE_SECONDS, {.to = {{Prop::scale, item.destScale}}});
    // An item from the car skips this, since its dispenser has already moved on. The flag is set
    // before chek so that the same item is not offered again. used can follow chek, because item_
    // changes only when the new slide reaches the bottom.
    if (!item.onCar()) {
        item.setOnCar(true);
        if (ItemsSelector* selector = item.selector) {
            selector->takeItem();
            selector->chek();
            selector->used();
        }
    }
    drag_.item = &item;
    // The touch is in the item's own units, so the scale turns it into strip units: 40 at scale
    // 0.7 becomes 28. Subtracting that from the finger keeps the touched spot under it.
    const Point inItem = touch.location(item);
    drag_.hold.x = inItem.x * item.scaleX();
    drag_.hold.y = inItem.y * item.scaleY();
    drag_.finger = touch.location(layer);
    tweens.killTweensOf(drag_.hold);
    // The item must rise even while the finger rests, so each tween step places it again from the
    // stored finger position.
    tweens.to(drag_.hold, LIFT_SECONDS, {.to = {{Prop::y, LIFT}}, .onUpdate = [this] {
                                             if (Item* held = drag_.item.get()) follow(*held);
                                         }});
    if (hit(plugPoint(touch, car, 1))) item.prepare();
    item.flameTurn("off");
    SoundManager::playSound(GRAB_SOUND);
}

void ItemsTable::move(Item& item, const Touch& touch) {
    const Car& car = *garage_.car;
    // Stored for the lift tween too, which would otherwise pull the item back to where the finger
    // was.
    drag_.finger = touch.location(*table);
    follow(item);
    if (hit(plugPoint(touch, car, item.scaleY())))
        item.prepare();
    else
        item.returnToNeutral();
    if (Char* driver = driver_.get()) driver->updateEyes(touch.location(*driver));
}

void ItemsTable::release(Item& item, const Touch& touch) {
    Car& car = *garage_.car;
    // A lift still running would keep moving the item after the drop. The offset freezes at its
    // present value, which plugPoint then uses.
    TweenManager::shared().killTweensOf(drag_.hold);
    drag_.item = nullptr;
    const Point at = plugPoint(touch, car, item.scaleY());
    // On the body the item stays where it was dropped; just off it, snap returns the shift that
    // brings it on; with no shift it falls.
    if (hit(at))
        plug(item, car, std::nullopt);
    else if (const auto shift = mask_.snap(at))
        plug(item, car, shift);
    else
        fall(item, car);
    if (Char* driver = driver_.get()) driver->updateEyes(std::nullopt);
}

void ItemsTable::plug(Item& item, Car& car, std::optional<Point> shift) {
    auto& tweens = TweenManager::shared();
    // A quick drop can come before the 0.3 second grab scaling ends, and that tween would fight
    // the settling one.
    tweens.killTweensOf(item);
    CarBody& body = *car.carBodySprite;
    // This precedes the targets below, which are built from x() and y() in the items layer. Scale
    // 1 is right there, as the body's own scale now applies through the parent.
    DisplayObjectUtil::changeParent(item, *body.itemsHolder);
    engine::anim::TweenVars settle{.to = {{Prop::scale, 1}}};
    // For an item at x = 100 and a shift of -6, the target is 94.
    if (shift) {
        settle.to.push_back({Prop::x, item.x() + shift->x});
        settle.to.push_back({Prop::y, item.y() + shift->y});
    }
    tweens.to(item, PLUG_SECONDS, std::move(settle));
    body.sortItems();
    car.updatedata();
    item.plugin();
    item.flameTurn("on");
    SoundManager::playSound(PLUG_SOUND);
    if (Char* driver = driver_.get()) driver->showEmotion(Emotions::getRandomWau(), CHEER_DELAY);
}

// The item drops out of view off the car; once down it is free, and its dispenser may present
// it again.
void ItemsTable::fall(Item& item, Car& car) {
    TweenManager::shared().to(item, FALL_SECONDS,
                              {.to = {{Prop::y, item.y() + FALL}},
                               .ease = Ease::CubicIn,
                               .onComplete = [fallen = Handle<Item>(&item)] {
                                   // The dispenser may be cleared during the fall, which disposes
                                   // the item.
                                   if (!fallen) return;
                                   // Until now the flag kept the falling item out of the choice,
                                   // so it must drop before chek looks. If another item is
                                   // presented already, this one waits its turn.
                                   fallen->setOnCar(false);
                                   if (ItemsSelector* selector = fallen->selector) selector->chek();
                               }});
    // It cannot be caught in the air; present attaches a new handler when it returns.
    item.removeEventListeners(Event::TOUCH);
    car.updatedata();
}

void ItemsTable::follow(Item& item) {
    item.setPosition(drag_.finger.x - drag_.hold.x, drag_.finger.y - drag_.hold.y);
}

// With a lift of 30 and scale 0.75, a finger at y = 150 gives 150 - 40 = 110. The scale must not
// be zero.
Point ItemsTable::plugPoint(const Touch& touch, const Car& car, float scale) const {
    const Point finger = touch.location(*car.carBodySprite->maskContainer);
    return {finger.x - drag_.hold.x / scale, finger.y - drag_.hold.y / scale};
}

}  // namespace game
