#include "tools/autoplay/Autoplay.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>

#include "engine/app/Files.h"
#include "engine/display/Stage.h"
#include "engine/physics/Body.h"
#include "game/Application.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/Main.h"
#include "game/physics/Car.h"
#include "game/physics/CarData.h"
#include "game/physics/CarSetup.h"
#include "game/view/Hood.h"
#include "game/view/JumpButton.h"
#include "game/view/Pedal.h"
#include "tests/support/GlContext.h"

namespace autoplay {

namespace {

constexpr double FRAME = 1.0 / 60;
constexpr double TIPPED = std::numbers::pi / 2, TIPPED_SECONDS = 0.5;
constexpr int GAS = 1, JUMP = 2;  // finger ids
constexpr double OPENING_SECONDS = 2.5;

class Session {
public:
    explicit Session(const Options& options) : options_(options) {
        storage_ = std::filesystem::temp_directory_path() /
                   ("autoplay-storage-" + std::to_string(::getpid()));
        std::filesystem::remove_all(storage_);
        engine::app::Files::setAppDir(options.app);
        engine::app::Files::setStorageDir(storage_);
        app_ = std::make_unique<game::Application>(
            engine::app::Runtime::Options{.width = 960, .height = 640, .hidden = true});
    }
    ~Session() {
        app_.reset();
        std::filesystem::remove_all(storage_);
    }

    Result run() {
        Result result;
        if (!app_->ok()) return fail(result, app_->runtime().error());
        app_->runtime().useManualClock();
        game::Main::launch(*app_);
        if (!enterScene(result)) return result;
        drive(result);
        return result;
    }

private:
    static Result& fail(Result& result, std::string why) {
        result.error = std::move(why);
        return result;
    }

    // Frames until `done`, loads finishing on worker threads in real time meanwhile.
    bool runUntil(const std::function<bool()>& done, double realSeconds = 60) {
        auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app_->frame(FRAME);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    bool enterScene(Result& result) {
        auto root = [] { return game::Launcher::instance; };
        if (!runUntil([&] { return root() && root()->garageGroupLoaded(); }))
            return fail(result, "the garage group never loaded"), false;
        auto* catalogue = game::CarSetup::instance;
        if (options_.car < 0 || options_.car >= int(catalogue->cars.size()))
            return fail(result, "no such car"), false;
        root()->fromShelfToGarage(catalogue->cars[size_t(options_.car)]->clone());
        root()->fromGarageToMap();
        if (!runUntil([&] { return root()->ridingLoaded(); }))
            return fail(result, "the riding group never loaded"), false;
        root()->onSceneSelect(options_.scene);
        auto placed = [&] {
            game::Game* game = root()->game();
            return game && game->isSetUp() && game->car && game->car->space();
        };
        if (!runUntil(placed, 10)) return fail(result, "the scene never started"), false;
        // The black cover takes every touch until the opening iris has gone.
        for (double t = 0; t < OPENING_SECONDS; t += FRAME) app_->frame(FRAME);
        return true;
    }

    void touch(int finger, engine::display::TouchPhase phase,
               const engine::display::DisplayObject& control) {
        auto at = control.localToGlobal({0, 0});
        app_->gpu().stage().processTouch(finger, phase, at.x, at.y);
    }

    void drive(Result& result) {
        using engine::display::TouchPhase;
        game::Game& game = *game::Launcher::instance->game();
        game::Car& car = *game.car;
        game::Hood& hood = *game.menu();
        touch(GAS, TouchPhase::Began, hood.gasPedal());
        double startX = car.position().x, tipped = 0, sinceJump = 0;
        bool jumpDown = false;
        for (double t = 0; t < options_.seconds; t += FRAME) {
            app_->frame(FRAME);
            result.seconds = t + FRAME;
            result.distance = car.position().x - startX;
            double turn = std::remainder(car.carbody->rotation(), 2 * std::numbers::pi);
            tipped = std::abs(turn) > TIPPED ? tipped + FRAME : 0;
            if (tipped > TIPPED_SECONDS) result.upright = false;
            if (jumpDown) touch(JUMP, TouchPhase::Ended, hood.jumpButton());
            jumpDown = false;
            if (options_.jumpEvery > 0 && (sinceJump += FRAME) >= options_.jumpEvery) {
                touch(JUMP, TouchPhase::Began, hood.jumpButton());
                jumpDown = true;
                sinceJump = 0;
            }
            if (result.distance >= options_.distance) {
                result.reached = true;
                break;
            }
        }
        touch(GAS, TouchPhase::Ended, hood.gasPedal());
        if (!options_.shot.empty() && !testsupport::savePng(app_->gpu().snapshot(), options_.shot))
            result.error = "cannot write " + options_.shot.string();
    }

    Options options_;
    std::filesystem::path storage_;
    std::unique_ptr<game::Application> app_;
};

}  // namespace

Result run(const Options& options) { return Session(options).run(); }

}  // namespace autoplay
