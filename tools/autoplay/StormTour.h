#pragma once
// The storm's tour of the running game: round after round from the start screen through the gate,
// the shelf, the garage's four tables and photo, the map, a scene and its level-end window, back
// by the garage and the shelf to the start screen. Each screen is an arena: what fingers aim at,
// the buttons that leave it (no storm finger begins on one) and what must hold after every
// gesture. Each gesture and each deliberate press is a step.

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Handle.h"
#include "engine/display/DisplayObject.h"
#include "tools/autoplay/Fingers.h"
#include "tools/autoplay/Storm.h"
#include "tools/autoplay/StormModel.h"
#include "tools/autoplay/StormScreens.h"

namespace autoplay {

// Random choices from a generator of its own.
class Dice {
public:
    explicit Dice(uint64_t seed) : generator_(seed) {}
    int roll(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(generator_);
    }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(generator_) < p; }
    float between(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(generator_);
    }
    uint64_t next() { return generator_(); }

private:
    std::mt19937_64 generator_;
};

// What the fingers of a gesture began on, with every holder of it; only compared, never read.
struct Begun {
    std::set<const engine::display::DisplayObject*> objects;
    bool wheelSelector = false;  // a finger began on a wheel selector
    bool on(const engine::display::DisplayObject* object) const { return objects.count(object); }
};

// One screen as the storm sees it.
struct Arena {
    std::string name = {};
    std::vector<std::string> screens = {};  // the root's screens shown throughout, bottom first
    std::function<Objects()> targets = {};  // what fingers aim at, besides anywhere
    std::function<Objects()> exits = {};    // what no storm finger begins on
    std::function<Objects()> drops = {};    // where drags end half the time
    bool overlay = false;                   // on the overlay (the gate) rather than the GPU layer
    bool level = false;                     // in a scene, where pickups unlock keys
    bool garage = false;                    // on a garage page, where new keys get used
    // Before every gesture, and what is wrong after it given what its fingers began on.
    std::function<void()> before = {};
    std::function<std::string(const Begun& begun)> check = {};
};

class StormTour {
public:
    StormTour(game::Application& app, const StormOptions& options, StormModel& model,
              std::function<void(const std::string&)> say);

    // Tours until the time is up; `browsed` counts the pages the stand-in browser was asked to
    // open. Empty when nothing broke, else "seed N, step K: what broke".
    std::string run(const std::function<int()>& browsed);
    long steps() const { return step_; }

private:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    [[noreturn]] static void fail(const std::string& what) { throw Failure(what); }

    // The round's legs, in order; the time is looked at between them.
    std::vector<std::function<void()>> round();
    void checkRecords(const std::function<int()>& browsed);

    // Screens.
    void startScreen();
    void gate(bool right);
    void comeBackFromTheBrowser();
    void shelf(bool home);
    void garagePages();
    void checkChoicesBack(
        int page, const std::vector<engine::anim::Handle<engine::display::DisplayObject>>& kept);
    void photo();
    void toMap();
    void map();
    void level();
    bool drive();
    void levelEnd();
    void garageFromMap();
    void backToStart();
    void leaveGarage(const engine::display::DisplayObject& exit, const std::string& button,
                     const std::function<bool()>& arrived, const std::string& where);

    // Arenas.
    Arena startArena() const;
    Arena gateArena() const;
    Arena shelfArena() const;
    Arena pageArena(int page);
    Arena photoArena() const;
    Arena mapArena() const;
    Arena levelArena(bool ended) const;

    // The storm on an arena: random gestures, then a line about them.
    void storm(const Arena& arena, int gestures);
    // Leaves by `exit` (called `button`) with more fingers on the screen, lifted after it, some
    // on the other exits unless `alone` (a road that leaves the screen as it is); `arrived` must
    // come true.
    void leave(const Arena& arena, const engine::display::DisplayObject& exit,
               const std::string& button, const std::function<bool()>& arrived,
               const std::string& where, bool alone = false);
    engine::render::Point pressPoint(const Arena& arena, const engine::display::DisplayObject& exit,
                                     Dice& dice) const;
    // Waits for `exit` to take a press at `at`; a child would press again.
    void awaitPressable(const Arena& arena, const engine::display::DisplayObject& exit,
                        engine::render::Point at, const std::string& button);
    void gesture(const Arena& arena);
    Gesture randomGesture(const Arena& arena, Dice& dice) const;
    Stroke randomStroke(const Arena& arena, Dice& dice, const Objects& aims,
                        const Objects& drops) const;
    // Whether the finger of `stroke` may go down: it begins on no exit. What it begins on joins
    // `begun`.
    bool mayBegin(const Arena& arena, const Stroke& stroke, Begun& begun) const;
    void checkArena(const Arena& arena, const Begun& begun) const;
    void checkKeys(const Arena& arena) const;
    void noteKeysUsed();
    void waitFrames(int frames);
    void until(const std::function<bool()>& done, const std::string& what);

    // Places.
    engine::render::Point windowPoint(const engine::display::DisplayObject& object, bool overlay,
                                      Dice* jitter) const;
    engine::render::Point anywhere(Dice& dice) const;
    engine::render::Point toStage(engine::render::Point window) const;
    const engine::display::DisplayObject* hitAt(engine::render::Point window, bool overlay) const;
    std::vector<std::string> shownScreens() const;

    // The garage's car.
    CarLook garageLook() const;
    int garageCarId() const;
    void checkGarageArrival() const;
    void noteCar();
    std::string checkGarageGesture(const Begun& begun) const;

    game::Application& app_;
    const StormOptions& options_;
    StormModel& model_;
    std::function<void(const std::string&)> say_;
    Fingers fingers_;
    Dice dice_;
    long step_ = 0;
    int round_ = 0;
    int scene_ = 0, gifts_ = 0;
    // What was on the garage car before the gesture in play: each thing, the raw pointer to
    // compare once it may be gone, and its kind.
    struct OnCar {
        engine::anim::Handle<engine::display::DisplayObject> alive;
        const engine::display::DisplayObject* was;
        std::string kind;
    };
    std::vector<OnCar> onCar_;
    CarLook lookBefore_;
};

}  // namespace autoplay
