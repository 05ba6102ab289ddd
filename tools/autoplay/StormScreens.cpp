/*
 * Gives the tour its view of the running game: short ways to the current windows, questions about
 * the display tree, and lists of what a finger can take in the garage. The tree questions climb
 * the parent() links and answer false for a null object. The accessors follow pointers without
 * testing them, so garage(), strip() and hud() may be called only while their windows exist. The
 * conditions at the end tell a finished change of screen from one still under way.
 */
#include "tools/autoplay/StormScreens.h"

#include <typeinfo>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/garage/DecorationsTable.h"
#include "game/garage/DrawSelector.h"
#include "game/garage/DrawTable.h"
#include "game/garage/ItemsSelector.h"
#include "game/garage/ItemsTable.h"
#include "game/garage/Palette.h"
#include "game/garage/WheelSelector.h"
#include "game/garage/WheelsTable.h"
#include "game/garage/items/Item.h"
#include "game/physics/Car.h"
#include "game/view/GarageHood.h"
#include "game/window/CarShelf.h"
#include "game/window/Garage.h"
#include "game/window/Map.h"
#include "game/window/Start.h"
#include "tools/autoplay/SceneRoad.h"

namespace autoplay::screens {

using engine::display::DisplayObject;

const char* const PAGES[4] = {"painting", "wheels", "stickers", "items"};

game::Launcher& root() { return *game::Launcher::instance; }
game::Garage& garage() { return *root().garage(); }
game::Table& strip() { return *garage().hood->table; }
game::Hood& hud() { return *root().game()->menu(); }

// An object lies within itself. A null holder gives false, because the loop ends before it would
// compare null.
bool within(const DisplayObject* object, const DisplayObject* holder) {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == holder) return true;
    return false;
}

bool withinAny(const DisplayObject* object, const Objects& holders) {
    for (const DisplayObject* holder : holders)
        if (within(object, holder)) return true;
    return false;
}

namespace {

// Having a parent is not enough, since a whole branch can be detached; the topmost holder has to
// be a Stage.
bool onStage(const DisplayObject* object) {
    const DisplayObject* top = object;
    while (top && top->parent()) top = top->parent();
    return top && dynamic_cast<const engine::display::Stage*>(top);
}

}  // namespace

// Drops null entries and keeps the order, so callers may list parts that are absent at the moment.
// It does not ask whether something covers an object.
Objects shownOf(const Objects& objects) {
    Objects shown;
    for (const DisplayObject* object : objects)
        if (object && onStage(object)) shown.push_back(object);
    return shown;
}

Objects childrenOf(const engine::display::Sprite& holder) {
    Objects children;
    for (int i = 0; i < holder.numChildren(); ++i) children.push_back(holder.getChildAt(i));
    return children;
}

// Looks only at the direct parent and does not climb to the stage as onStage does.
bool shown(const DisplayObject* screen) { return screen && screen->parent(); }

std::string describe(const DisplayObject* object) {
    if (!object) return "nothing";
    // The type's name is spelled the compiler's way. Up to two holders follow, giving text of the
    // form "A in B in C", or less near the top of the tree.
    std::string kinds = typeid(*object).name();
    const DisplayObject* holder = object->parent();
    for (int i = 0; i < 2 && holder; ++i, holder = holder->parent())
        kinds += std::string(" in ") + typeid(*holder).name();
    return kinds;
}

Objects carParts() {
    const game::Car& car = *garage().car;
    Objects parts{car.carBodySprite, car.frontWheelGr, car.rearWheelGr};
    for (const auto* holder : {car.carBodySprite->itemsHolder, car.carBodySprite->stickersHolder})
        for (const DisplayObject* child : childrenOf(*holder)) parts.push_back(child);
    return parts;
}

// Each kind of page holds its choices differently, hence the casts; a page of another kind gives
// an empty list. A selector on the items page that has no item is skipped.
Objects choicesOn(const game::ITable& page) {
    Objects choices;
    if (auto* draw = dynamic_cast<const game::DrawTable*>(&page)) {
        for (const auto* tool : draw->selectors()) choices.push_back(tool);
        choices.push_back(&draw->palette());
    } else if (auto* wheels = dynamic_cast<const game::WheelsTable*>(&page)) {
        for (const auto* selector : wheels->selectors()) choices.push_back(selector);
    } else if (auto* stickers = dynamic_cast<const game::DecorationsTable*>(&page)) {
        choices = childrenOf(stickers->board());
    } else if (auto* items = dynamic_cast<const game::ItemsTable*>(&page)) {
        for (int i = 0; i < game::ItemsTable::SELECTORS; ++i)
            if (const auto* item = items->selector(i).item()) choices.push_back(item);
    }
    return choices;
}

// A page can list a choice that sits elsewhere in the tree; climbing from the choice to the page
// leaves those out.
Objects restingOn(const game::ITable& page) {
    Objects resting;
    for (const DisplayObject* choice : choicesOn(page))
        if (within(choice, &page)) resting.push_back(choice);
    return resting;
}

// With `right` this is the button showing the current answer, otherwise the first one showing
// another number: for answer 7 and buttons 3, 7, 9 that is the second or the first. std::stoi
// throws if a label holds no number. The close button is returned when none of the six fits.
const DisplayObject& answerButton(const game::KidLock& lock, bool right) {
    const int answer = lock.questions()[size_t(lock.current())].answer;
    for (int n = 1; n <= 6; ++n) {
        auto* button = lock.part<engine::overlay::Clip>("but" + std::to_string(n));
        const auto& text = button->part<engine::display::TextField>("numberT")->text();
        if ((std::stoi(text) == answer) == right) return *button;
    }
    return *lock.part("closebut");
}

bool startReady() { return playButtonGrown() && !root().startWindow()->kidLock.onDisplay(); }

// The garage and the level are asked about too, because a screen being left can still be on the
// root beside the map.
bool mapUncovered() {
    game::Map* map = root().map();
    return shown(map) && !map->cover() && !shown(root().garage()) && !shown(root().game());
}

// The shelf and the map must both be gone, so this stays false while either still shares the root
// with the garage.
bool garageShown() {
    return shown(root().garage()) && !shown(root().shelf()) && !shown(root().map());
}

bool shelfShown() {
    return shown(root().shelf()) && !shown(root().garage()) && !shown(root().startWindow());
}

}  // namespace autoplay::screens
