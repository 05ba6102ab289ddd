#include "tools/autoplay/Autoplay.h"

#include <unistd.h>

#include <cmath>
#include <numbers>

#include "engine/app/Files.h"
#include "engine/display/Stage.h"
#include "engine/physics/Body.h"
#include "game/Application.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/Main.h"
#include "game/physics/Car.h"
#include "game/view/Hood.h"
#include "game/view/JumpButton.h"
#include "game/view/Pedal.h"
#include "tests/support/GlContext.h"
#include "tools/autoplay/SceneRoad.h"

namespace autoplay {

namespace {

constexpr double FRAME = 1.0 / 60;
constexpr double TIPPED = std::numbers::pi / 2, TIPPED_SECONDS = 0.5;
constexpr int GAS = 1, JUMP = 2;  // finger ids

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

    bool enterScene(Result& result) {
        return goToScene(*app_, options_.scene, options_.car, result.error);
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
