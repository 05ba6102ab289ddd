/*
 * Turns dice rolls into finger strokes, plays them into the game and checks the arena afterwards.
 * storm() repeats gesture(), which picks the strokes, runs the arena's `before`, lets mayBegin
 * refuse fingers on exits and hands the collected Begun to checkArena. leave() is a step of its
 * own, in which the first finger presses an exit and the others lift later. Strokes hold window
 * points; the GPU layer's stage has its own size, so windowPoint and toStage convert between the
 * two, while overlay points need no conversion.
 */
#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/garage/WheelSelector.h"
#include "game/window/CarShelf.h"
#include "game/window/Garage.h"
#include "game/window/Map.h"
#include "game/window/Start.h"
#include "tools/autoplay/Driver.h"
#include "tools/autoplay/SceneRoad.h"
#include "tools/autoplay/StormScreens.h"
#include "tools/autoplay/StormTour.h"

namespace autoplay {

using engine::display::DisplayObject;
using engine::render::Point;
using namespace screens;

namespace {

// Game time a covered button may take to come free.
constexpr double PRESSABLE_SECONDS = 3;
// Longest random pause after a gesture; a short one lets the next gesture begin while things are
// still moving.
constexpr int GAP_FRAMES = 20;

}  // namespace

// `first` is taken before any gesture runs: with step_ at 40 and 25 gestures the line reads "steps
// 41-65".
void StormTour::storm(const Arena& arena, int gestures) {
    const long first = step_ + 1;
    for (int i = 0; i < gestures; ++i) gesture(arena);
    say_("storm: steps " + std::to_string(first) + "-" + std::to_string(step_) + ", round " +
         std::to_string(round_) + ": " + arena.name + ", " + std::to_string(gestures) +
         " gestures");
}

void StormTour::gesture(const Arena& arena) {
    ++step_;
    // The step takes one number from the tour's generator and seeds its own dice with it, so a
    // change in how many rolls a step makes does not shift the steps after it.
    Dice dice(dice_.next());
    const Gesture made = randomGesture(arena, dice);
    if (arena.before) arena.before();
    Begun begun;
    fingers_.play(made, FRAME, [&](const Stroke& s) { return mayBegin(arena, s, begun); });
    checkArena(arena, begun);
    waitFrames(dice.roll(0, GAP_FRAMES));
}

Gesture StormTour::randomGesture(const Arena& arena, Dice& dice) const {
    const Objects aims = shownOf(arena.targets());
    const Objects drops = arena.drops ? shownOf(arena.drops()) : Objects{};
    // The roll includes both ends: 0 to 6 gives one finger, 7 and 8 give two, and 9 gives three.
    const int kind = dice.roll(0, 9);
    const int fingers = kind < 7 ? 1 : kind < 9 ? 2 : 3;
    Gesture made;
    for (int i = 0; i < fingers; ++i) made.push_back(randomStroke(arena, dice, aims, drops));
    return made;
}

// Down on a target or anywhere; a tap, or a drag to a drop place, a target or anywhere.
Stroke StormTour::randomStroke(const Arena& arena, Dice& dice, const Objects& aims,
                               const Objects& drops) const {
    // `places` must not be empty, or the roll would run from 0 to -1; both uses below test that
    // first.
    auto onOneOf = [&](const Objects& places) {
        return windowPoint(*places[size_t(dice.roll(0, int(places.size()) - 1))], arena.overlay,
                           &dice);
    };
    auto somewhere = [&] {
        return aims.empty() || !dice.chance(0.6) ? anywhere(dice) : onOneOf(aims);
    };
    Stroke stroke;
    // The order of the rolls is part of what a seed means: moving one makes the same seed play
    // another storm.
    stroke.from = somewhere();
    const bool drag = dice.chance(0.4);
    stroke.to = !drag                                ? stroke.from
                : !drops.empty() && dice.chance(0.5) ? onOneOf(drops)
                                                     : somewhere();
    // All fingers of a gesture go down at 0 to 4, so they can overlap. A tap that goes down at 3
    // and rolls 10 lifts at 13.
    stroke.down = dice.roll(0, 4);
    stroke.up = stroke.down + (drag ? dice.roll(4, 40) : dice.roll(1, 15));
    return stroke;
}

// A press on nothing is allowed and records nothing. Otherwise the hit object and all its holders
// go into `begun`, so a finger on a picture inside an item counts as being on the item too. A
// refused stroke leaves `begun` as it was.
bool StormTour::mayBegin(const Arena& arena, const Stroke& stroke, Begun& begun) const {
    const DisplayObject* hit = hitAt(stroke.from, arena.overlay);
    if (withinAny(hit, shownOf(arena.exits()))) return false;
    for (const DisplayObject* o = hit; o; o = o->parent()) {
        begun.objects.insert(o);
        begun.wheelSelector = begun.wheelSelector || dynamic_cast<const game::WheelSelector*>(o);
    }
    return true;
}

// With `alone`, the extra fingers go through mayBegin and cannot begin on any exit. Without it
// they are aimed at the other exits as well and may press them, so `arrived` has to allow for
// that.
void StormTour::leave(const Arena& arena, const DisplayObject& exit, const std::string& button,
                      const std::function<bool()>& arrived, const std::string& where, bool alone) {
    ++step_;
    Dice dice(dice_.next());
    const Point at = pressPoint(arena, exit, dice);
    // The point that was waited for is the one pressed; picking another after the wait could land
    // under whatever still covers part of the button.
    awaitPressable(arena, exit, at, button);
    Gesture made{{at, at, 0, dice.roll(1, 8)}};
    Objects aims = shownOf(arena.targets());
    if (!alone)
        for (const DisplayObject* other : shownOf(arena.exits())) aims.push_back(other);
    // The other fingers are down before the exit's finger lets go, and let go after it.
    for (int extra = dice.roll(0, 2); extra > 0; --extra) {
        // Only this stroke's places are kept, its times are replaced. If the exit's finger lifts
        // at 5, another goes down at 0 to 4 and lifts at 6 to 45.
        Stroke stroke = randomStroke(arena, dice, aims, {});
        stroke.down = dice.roll(0, made.front().up - 1);
        stroke.up = made.front().up + dice.roll(1, 40);
        made.push_back(stroke);
    }
    Begun begun;
    // The exit's stroke is recognised by its address, so the callback must be given the elements
    // of `made` themselves; a copy would be taken for an extra finger and, with `alone`, refused.
    fingers_.play(made, FRAME, [&](const Stroke& s) {
        return &s == &made.front() || !alone || mayBegin(arena, s, begun);
    });
    until(arrived, "the " + button + " on the " + arena.name + " never led to " + where);
    // The other fingers on a garage page may have taken a new choice on the way out.
    if (arena.garage) noteKeysUsed();
}

// Somewhere on the exit's own pictures, whatever may lie over them; else its centre.
Point StormTour::pressPoint(const Arena& arena, const DisplayObject& exit, Dice& dice) const {
    // A random point in the bounding box can miss the drawn shape, so the exit itself is
    // hit-tested there in its own coordinates. The centre, used when that misses, is not tested
    // here.
    const Point at = windowPoint(exit, arena.overlay, &dice);
    const Point local = exit.globalToLocal(arena.overlay ? at : toStage(at));
    const bool onIt = const_cast<DisplayObject&>(exit).hitTest(local) != nullptr;
    return onIt ? at : windowPoint(exit, arena.overlay, nullptr);
}

void StormTour::awaitPressable(const Arena& arena, const DisplayObject& exit, Point at,
                               const std::string& button) {
    // Tests before it advances the game, so a button that is already free costs no frame.
    for (double t = 0; t < PRESSABLE_SECONDS; t += FRAME) {
        if (within(hitAt(at, arena.overlay), &exit)) return;
        app_.frame(FRAME);
    }
    fail("the " + button + " on the " + arena.name +
         " takes no press: " + describe(hitAt(at, arena.overlay)) + " lies over it");
}

void StormTour::checkArena(const Arena& arena, const Begun& begun) const {
    const auto screens = shownScreens();
    // The match is exact, order included, so a second screen appearing beside the expected one
    // fails too.
    if (screens != arena.screens) {
        std::string names;
        for (const auto& name : screens) names += " " + name;
        fail("the " + arena.name + " gave way to:" + names);
    }
    if (!arena.overlay && !app_.gpu().isStarted()) fail("the " + arena.name + " stopped");
    checkKeys(arena);
    if (!arena.check) return;
    const std::string wrong = arena.check(begun);
    if (!wrong.empty()) fail("on the " + arena.name + ": " + wrong);
}

void StormTour::checkKeys(const Arena& arena) const {
    if (arena.level) return;
    const Keys now = keysOf(*root().lockedItemMgr);
    if (now.locked != model_.keys.locked) fail("a key was unlocked on the " + arena.name);
    // Asks whether the keys now new are a subset of the model's; std::includes needs sorted
    // ranges, which std::set gives. With {a, b} in the model, {a} passes on a garage page but
    // fails on the map, and {a, c} fails on both.
    const bool fewer = std::includes(model_.keys.fresh.begin(), model_.keys.fresh.end(),
                                     now.fresh.begin(), now.fresh.end());
    if (now.fresh != model_.keys.fresh && !(arena.garage && fewer))
        fail("the new keys changed on the " + arena.name);
}

// ---- places ----

Point StormTour::windowPoint(const DisplayObject& object, bool overlay, Dice* jitter) const {
    const engine::render::Rect box = object.bounds(nullptr);
    Point p{box.x + box.width / 2, box.y + box.height / 2};
    // The shift reaches a third of the size either way: a box 90 wide gives -30 to 30.01. The
    // added 0.01 keeps the range from being empty when the box has no size.
    if (jitter) {
        p.x += jitter->between(-box.width / 3, box.width / 3 + 0.01f);
        p.y += jitter->between(-box.height / 3, box.height / 3 + 0.01f);
    }
    if (overlay) return p;
    // Scales from stage to window: on a stage 800 wide in a window 1600 wide, x 300 becomes 600.
    const auto screen = app_.runtime().screen();
    const auto& stage = app_.gpu().stage();
    return {p.x * float(screen.width) / stage.stageWidth(),
            p.y * float(screen.height) / stage.stageHeight()};
}

Point StormTour::anywhere(Dice& dice) const {
    const auto screen = app_.runtime().screen();
    return {dice.between(0, float(screen.width)), dice.between(0, float(screen.height))};
}

// What a finger going down at a window point lands on: the overlay's, where it has something
// there, or the GPU layer's.
const DisplayObject* StormTour::hitAt(Point window, bool overlay) const {
    auto& top = app_.overlay().stage();
    // The overlay is asked first because it lies on top. When its stage answers with itself,
    // nothing is there and the press falls through to the GPU layer.
    const DisplayObject* above = top.hitTest(window);
    if (overlay || (above && above != &top)) return above;
    return app_.gpu().stage().hitTest(toStage(window));
}

// The inverse of the scaling in windowPoint; the two have to change together, or presses and hit
// tests would disagree.
Point StormTour::toStage(Point window) const {
    const auto screen = app_.runtime().screen();
    const auto& stage = app_.gpu().stage();
    return {window.x * stage.stageWidth() / float(screen.width),
            window.y * stage.stageHeight() / float(screen.height)};
}

// The root's screens on the display list, bottom first.
std::vector<std::string> StormTour::shownScreens() const {
    const std::pair<const char*, const DisplayObject*> screens[] = {{"start", root().startWindow()},
                                                                    {"shelf", root().shelf()},
                                                                    {"garage", root().garage()},
                                                                    {"map", root().map()},
                                                                    {"level", root().game()}};
    // Pairs sort by child index first, which gives the bottom-first order. During a change of
    // screen more than one can be listed.
    std::vector<std::pair<int, std::string>> shownAt;
    for (auto [name, screen] : screens)
        if (screen && screen->parent() == &root())
            shownAt.emplace_back(root().getChildIndex(screen), name);
    std::sort(shownAt.begin(), shownAt.end());
    std::vector<std::string> names;
    for (const auto& [at, name] : shownAt) names.push_back(name);
    return names;
}

}  // namespace autoplay
