#pragma once
// What the storm finds on the running game's screens: the root's screens and the garage's parts,
// what a page offers, whether an object stands on a stage or in another, and when a road has
// arrived.

#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Sprite.h"

namespace game {
class Garage;
class Hood;
class ITable;
class KidLock;
class Launcher;
class Table;
}  // namespace game

namespace autoplay {

using Objects = std::vector<const engine::display::DisplayObject*>;

namespace screens {

constexpr double FRAME = 1.0 / 60;
// The garage's pages by index.
extern const char* const PAGES[4];

game::Launcher& root();
game::Garage& garage();
game::Table& strip();
game::Hood& hud();

// Whether `object` is `holder` or lies in it, or in one of `holders`.
bool within(const engine::display::DisplayObject* object,
            const engine::display::DisplayObject* holder);
bool withinAny(const engine::display::DisplayObject* object, const Objects& holders);
// The objects that stand on a stage.
Objects shownOf(const Objects& objects);
Objects childrenOf(const engine::display::Sprite& holder);
// Whether a screen is on the display list.
bool shown(const engine::display::DisplayObject* screen);
// The object's kind and the kinds of the two holders above it.
std::string describe(const engine::display::DisplayObject* object);

// The garage car's body, wheels, and what is stuck and plugged on it.
Objects carParts();
// What a garage page offers: the painting tools and palette, the wheel selectors, the board's
// stickers, the items the dispensers present.
Objects choicesOn(const game::ITable& page);
// The choices of a page resting on it.
Objects restingOn(const game::ITable& page);
// The gate's button showing the right answer, or the first one that does not.
const engine::display::DisplayObject& answerButton(const game::KidLock& lock, bool right);

// Arrivals: the start screen with its play button grown in and no gate; the map uncovered and
// alone; the garage alone; the shelf alone (it stays under the start screen after home).
bool startReady();
bool mapUncovered();
bool garageShown();
bool shelfShown();

}  // namespace screens
}  // namespace autoplay
