/*
 * Plays levels of the real game without a player, in a hidden window and with time moved by fixed
 * steps, and reports how each level went. A Session owns the storage and the application for one
 * run: it launches the game, goes to the map, then enters, drives and leaves the asked scenes in
 * turn. Frames are advanced until the game's finish callback sets a flag or a limit is passed.
 * Failures travel as text in the results, and the first level that isn't finished ends the run.
 */
#include "tools/autoplay/Autoplay.h"

#include <set>

#include "engine/app/Files.h"
#include "engine/physics/Body.h"
#include "engine/physics/Space.h"
#include "engine/store/Store.h"
#include "game/Application.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/Main.h"
#include "game/physics/Car.h"
#include "game/utils/GroundManager.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/view/GiftHood.h"
#include "game/view/Hood.h"
#include "game/window/Final.h"
#include "game/window/Map.h"
#include "game/window/MapButton.h"
#include "game/window/MapProgress.h"
#include "tests/support/GlContext.h"
#include "tools/autoplay/Driver.h"
#include "tools/autoplay/SceneRoad.h"
#include "tools/autoplay/Storage.h"

namespace autoplay {

namespace {

constexpr double FRAME = 1.0 / 60;
constexpr double TIPPED_SECONDS = 6;

game::Launcher& root() { return *game::Launcher::instance; }

// Limited to the items locked by default, so comparing two of these sets shows what was unlocked
// between them.
std::set<std::string> lockedKeys() {
    std::set<std::string> keys;
    for (const auto& key : game::LockedItemsMgr::defaultLocked())
        if (root().lockedItemMgr->isLocked(key)) keys.insert(key);
    return keys;
}

class Session {
public:
    explicit Session(const Options& options)
        : options_(options), storage_(options.storage, "autoplay-storage") {
        // Both folders are set through static functions, so this comes before the application is
        // made and can look for its files.
        engine::app::Files::setAppDir(options.app);
        engine::app::Files::setStorageDir(storage_.folder());
        app_ = std::make_unique<game::Application>(
            engine::app::Runtime::Options{.width = 960, .height = 640, .hidden = true});
    }

    Result run(const std::function<void(const LevelResult&)>& onLevel) {
        Result result;
        if (!app_->ok()) return fail(result, app_->runtime().error());
        app_->runtime().useManualClock();
        game::Main::launch(*app_);
        if (!goToMap(*app_, options_.car, result.error)) return result;
        // Stops after the first unfinished level, because the game may then not be back on the map
        // from which the next scene is entered. The locked items and the map are still reported.
        for (int scene : options_.scenes) {
            result.levels.push_back(play(scene));
            onLevel(result.levels.back());
            if (!result.levels.back().finished) break;
        }
        const auto locked = lockedKeys();
        result.locked.assign(locked.begin(), locked.end());
        result.mapFinished = mapFinished();
        return result;
    }

private:
    static Result& fail(Result& result, std::string why) {
        result.error = std::move(why);
        return result;
    }

    // Sets finished only as the last step, once the game is back on the map. An earlier return
    // leaves it false; most come with the reason in level.failure.
    LevelResult play(int scene) {
        LevelResult level;
        level.scene = scene;
        const bool alone = options_.scenes.size() == 1;
        if (!enterScene(*app_, scene, level.failure, alone)) return level;
        hookFinish();
        drawIntoOnePixel(*app_);
        const auto lockedBefore = lockedKeys();
        if (!drive(level)) {
            saveShot(scene, level);  // where the car got stuck
            return level;
        }
        if (!awaitLevelEnd(*app_, level.failure)) return level;
        level.gifts = root().game()->menu()->giftHood->count;
        const auto lockedAfter = lockedKeys();
        // Counts items that were unlocked on the way: five locked before and three after give 2.
        level.pickups = int(lockedBefore.size() - lockedAfter.size());
        if (!saveShot(scene, level)) return level;
        level.finished = backToMap(*app_, level.failure);
        return level;
    }

    // Drives until the finish sensor fires; false with the failure when the car cannot get there.
    bool drive(LevelResult& level) {
        game::Game& game = *root().game();
        game::Car& car = *game.car;
        // The scripts are indexed by scene number, so there must be an entry for each scene asked
        // for, even when only one is played.
        Driver driver(app_->gpu().stage(), *game.menu(), options_.scripts[size_t(level.scene)]);
        const double startX = car.position().x;
        double tipped = 0;
        // Still true from the previous level, whose finish set it; without this the loop would end
        // before the first frame.
        finished_ = false;
        for (; !finished_; level.seconds += FRAME) {
            const double distance = car.position().x - startX;
            // Limits are checked before the frame is driven, so a failing level stops at once.
            // When several apply, the first in this chain gives the message: time, then tipping,
            // then falling. The time is simulated, 60 steps to a second, whatever the real speed.
            if (level.seconds >= options_.seconds)
                level.failure = "not finished in " + seconds(options_.seconds);
            else if (tipped >= TIPPED_SECONDS)
                level.failure = "tipped over at " + points(distance);
            else if (car.position().y > FALLEN_Y)
                level.failure = "fell out of the world at " + points(distance);
            if (!level.failure.empty()) return false;
            // Input comes first, then the frame that acts on it, then the measurements the next
            // round's checks rely on.
            driver.step(distance, FRAME);
            driver.recover(tipped, distance, FRAME);
            app_->frame(FRAME);
            countBodies(car, distance, level);
            tipped = tippedAfter(car, tipped, FRAME);
        }
        return true;
    }

    static void countBodies(const game::Car& car, double distance, LevelResult& level) {
        const auto* space = car.space();
        // Skips a car that is in no space, and keeps the place where the highest count was first
        // reached.
        if (!space || int(space->bodyCount()) <= level.mostBodies) return;
        level.mostBodies = int(space->bodyCount());
        level.mostBodiesAt = distance;
    }

    // The world builder's finish callback is kept for the whole run, so it is wrapped once.
    void hookFinish() {
        // Wrapping again at the next level would put one wrapper inside another. The earlier
        // callback is copied into the new one and still called, unless it was empty, so the game's
        // own ending goes on as usual.
        if (hooked_) return;
        hooked_ = true;
        auto& world = *root().game()->groundManager;
        world.onFinish = [this, finish = world.onFinish] {
            finished_ = true;
            if (finish) finish();
        };
    }

    // The picture of a level's end, when one is asked for; false when it cannot be written.
    bool saveShot(int scene, LevelResult& level) {
        if (options_.shot.empty()) return true;
        // Driving draws into a single pixel, so the viewport is fitted for the snapshot and shrunk
        // again afterwards, whether or not the file was written. Scenes count from 0 and file
        // names from 1.
        app_->fitViewport();
        const auto file = shotPath(options_.shot, scene + 1);
        const bool saved = testsupport::savePng(app_->gpu().snapshot(), file.string());
        drawIntoOnePixel(*app_);
        if (!saved)
            level.failure +=
                (level.failure.empty() ? "" : "; ") + ("cannot write " + file.string());
        return saved;
    }

    // A scene counts only when its stored progress says finished and its button on the map is open
    // too. Without a map the answer is 0.
    int mapFinished() const {
        game::Map* map = root().map();
        if (!map) return 0;
        const game::MapProgress progress(root().sharedOB->get(game::Map::STORE_KEY));
        int finished = 0;
        for (int i = 0; i < game::Map::SCENES; ++i) {
            const auto entry = progress.entry(i);
            finished += entry && entry->finished && map->button(i).isOpen();
        }
        return finished;
    }

    // Both cut off the fraction: 12.9 gives "12 s".
    static std::string seconds(double s) { return std::to_string(int(s)) + " s"; }
    static std::string points(double x) { return std::to_string(int(x)) + " points"; }

    // Only a reference, so the options must live as long as the session.
    const Options& options_;
    const Storage storage_;  // outlives the game, which is closed first
    std::unique_ptr<game::Application> app_;
    bool hooked_ = false, finished_ = false;
};

}  // namespace

Result run(const Options& options, const std::function<void(const LevelResult&)>& onLevel) {
    // The session is a temporary: the game is closed and its storage released before the caller
    // gets the result.
    return Session(options).run(onLevel);
}

// Puts the number between name and extension and keeps the folder: out/end.png with level 3
// becomes out/end_3.png.
std::filesystem::path shotPath(const std::filesystem::path& shot, int level) {
    auto file = shot;
    file.replace_filename(shot.stem().string() + "_" + std::to_string(level) +
                          shot.extension().string());
    return file;
}

}  // namespace autoplay
