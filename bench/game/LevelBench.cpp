// One level frame of the first scene with the gas held: logic alone (physics, drive, sync,
// camera, streaming, background, HUD) and the whole frame drawn at 960 x 640; the same two at the
// heaviest point of the busiest level, driven there by its autoplay script; the frame drawn where
// the level with the most scenery shows the most of it; a frame of the first scene with five
// exhaust-emitting items on the car, drawn into one pixel; and a scene's start from the map's tap
// to its first frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/app/Files.h"
#include "engine/app/Timers.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Stroke.h"
#include "engine/physics/Space.h"
#include "game/Application.h"
#include "game/Game.h"
#include "game/Launcher.h"
#include "game/Main.h"
#include "game/garage/items/ItemFactory.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/utils/ParticlesManager.h"
#include "game/view/Hood.h"
#include "game/view/LavaBuble.h"
#include "game/view/Malunelis.h"
#include "game/view/Splash.h"
#include "game/view/Waterfall.h"
#include "game/window/Map.h"
#include "tools/autoplay/Driver.h"
#include "tools/autoplay/SceneRoad.h"
#include "tools/autoplay/Script.h"

namespace {

constexpr double FRAME = 1.0 / 60;
// A level is surveyed up to its finish or for the autoplay tool's time limit.
constexpr int SURVEY_FRAMES = 240 * 60;
// The frames timed at the heaviest point: half a second either side of it.
constexpr int HEAVIEST_FRAMES = 60;

// The running game, launched on a manual clock with a fresh storage folder and fresh object
// pools: a pooled spark keeps the textures of the game that made it, and one of an earlier game
// here would draw from a texture of its own, splitting the batches of the game measured.
std::unique_ptr<game::Application> launchedGame() {
    game::ObjectPool::instance().purge();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    const auto storage = std::filesystem::temp_directory_path() / "bench-storage";
    std::filesystem::remove_all(storage);
    engine::app::Files::setAppDir(APP_DIR);
    engine::app::Files::setStorageDir(storage);
    auto app = std::make_unique<game::Application>(
        engine::app::Runtime::Options{.width = 960, .height = 640, .hidden = true});
    app->runtime().useManualClock();
    game::Main::launch(*app);
    return app;
}

// The running game in the first scene, gas held, driven a few seconds in.
std::unique_ptr<game::Application> drivingGame() {
    auto app = launchedGame();
    std::string error;
    if (!autoplay::goToScene(*app, 0, 0, error)) return nullptr;
    game::Launcher::instance->game()->menu()->gazPressed = true;
    for (int i = 0; i < 180; ++i) app->frame(1.0 / 60);
    return app;
}

// The level in play, driven from its start by its autoplay script.
class ScriptedLevel {
public:
    ScriptedLevel(game::Application& app, int scene)
        : app_(app),
          script_(autoplay::loadScript(std::filesystem::path(AUTOPLAY_SCRIPTS) /
                                       ("level_" + std::to_string(scene + 1) + ".txt"))),
          car_(*game::Launcher::instance->game()->car),
          startX_(car_.position().x),
          driver_(app.gpu().stage(), *game::Launcher::instance->game()->menu(), script_) {}

    void frame() {
        driver_.step(car_.position().x - startX_, FRAME);
        app_.frame(FRAME);
    }
    // The finish sensor puts the brake on.
    bool finished() const { return car_.breakOn; }
    int bodies() const { return car_.space() ? int(car_.space()->bodyCount()) : 0; }

private:
    game::Application& app_;
    autoplay::Script script_;
    game::Car& car_;
    double startX_;
    autoplay::Driver driver_;
};

struct HeaviestPoint {
    int scene = 0;
    int frame = 0;  // drive frames from the start of the scene
    int bodies = 0;
    std::string error;
};

// Drives the level in play with its script to its finish, raising `heaviest` at every frame
// whose space holds as many bodies or more; whether it finished.
bool surveyLevel(game::Application& app, int scene, HeaviestPoint& heaviest) {
    ScriptedLevel level(app, scene);
    for (int frame = 1; frame <= SURVEY_FRAMES; ++frame) {
        level.frame();
        if (level.bodies() >= heaviest.bodies) {
            heaviest.scene = scene;
            heaviest.frame = frame;
            heaviest.bodies = level.bodies();
        }
        if (level.finished()) return true;
    }
    return false;
}

// Drives every level there is with its script, each to its finish, and finds the last frame at
// which a space held the most bodies. A finished level is left by the level-end window's next
// button, one that did not finish by the HUD's exit.
HeaviestPoint survey() {
    HeaviestPoint heaviest;
    auto app = launchedGame();
    if (!autoplay::goToMap(*app, 0, heaviest.error)) return heaviest;
    autoplay::drawIntoOnePixel(*app);
    const auto levels = std::filesystem::path(APP_DIR) / "assets" / "levels";
    for (int scene = 0; scene < game::Map::SCENES; ++scene) {
        if (!std::filesystem::exists(levels / ("level_" + std::to_string(scene + 1) + ".json")))
            continue;
        if (!autoplay::enterScene(*app, scene, heaviest.error, true)) return heaviest;
        const bool left = surveyLevel(*app, scene, heaviest)
                              ? autoplay::awaitLevelEnd(*app, heaviest.error) &&
                                    autoplay::backToMap(*app, heaviest.error)
                              : autoplay::exitToMap(*app, heaviest.error);
        if (!left) return heaviest;
    }
    return heaviest;
}

const HeaviestPoint& heaviestPoint() {
    static const HeaviestPoint point = [] {
        try {
            return survey();
        } catch (const autoplay::ScriptError& error) {
            HeaviestPoint none;
            none.error = error.what();
            return none;
        }
    }();
    return point;
}

// The game driven to just before the heaviest point, gas held, drawing again at full size.
struct AtHeaviestPoint {
    std::unique_ptr<game::Application> app;
    std::unique_ptr<ScriptedLevel> level;
};

AtHeaviestPoint atHeaviestPoint(const HeaviestPoint& point, std::string& error) {
    AtHeaviestPoint at;
    at.app = launchedGame();
    if (!autoplay::goToScene(*at.app, point.scene, 0, error)) return {};
    autoplay::drawIntoOnePixel(*at.app);
    at.level = std::make_unique<ScriptedLevel>(*at.app, point.scene);
    for (int i = 0; i < point.frame - HEAVIEST_FRAMES / 2; ++i) at.level->frame();
    at.app->fitViewport();
    return at;
}

// The level items that become moving scenery: rippled surfaces and animated decorations.
const std::set<std::string> SCENERY_ITEMS = {"water", "lava", "waterfall", "malunelis",
                                             "lavabuble"};

// How many scenery items the level file of `scene` holds.
int sceneryItems(int scene) {
    std::ifstream file(std::filesystem::path(APP_DIR) / "assets" / "levels" /
                       ("level_" + std::to_string(scene + 1) + ".json"));
    if (!file) return 0;
    const auto blocks =
        nlohmann::json::parse(nlohmann::json::parse(file).at("dataString").get<std::string>());
    int count = 0;
    for (const auto& block : blocks)
        for (const auto& item : block.value("itemsArray", nlohmann::json::array()))
            count += int(SCENERY_ITEMS.count(item.value("type", "")));
    return count;
}

// The moving scenery shown in a display tree: splashes, windmills, lava bubbles, waterfalls
// and the surface bands that a vertex program ripples.
int sceneryShown(const engine::display::DisplayObject& object) {
    if (dynamic_cast<const game::Splash*>(&object) ||
        dynamic_cast<const game::Malunelis*>(&object) ||
        dynamic_cast<const game::LavaBuble*>(&object) ||
        dynamic_cast<const game::Waterfall*>(&object))
        return 1;
    if (auto* band = dynamic_cast<const engine::display::Stroke*>(&object))
        return band->program() ? 1 : 0;
    auto* sprite = dynamic_cast<const engine::display::Sprite*>(&object);
    int count = 0;
    for (int i = 0; sprite && i < sprite->numChildren(); ++i)
        count += sceneryShown(*sprite->getChildAt(i));
    return count;
}

// Drives the level with the most scenery items by its script and finds the first frame that
// shows the most scenery; the point's `bodies` holds the number of scenery pieces shown there.
HeaviestPoint mostScenery() {
    HeaviestPoint most;
    for (int scene = 1; scene < game::Map::SCENES; ++scene)
        if (sceneryItems(scene) > sceneryItems(most.scene)) most.scene = scene;
    auto app = launchedGame();
    if (!autoplay::goToScene(*app, most.scene, 0, most.error)) return most;
    autoplay::drawIntoOnePixel(*app);
    ScriptedLevel level(*app, most.scene);
    for (int frame = 1; frame <= SURVEY_FRAMES && !level.finished(); ++frame) {
        level.frame();
        if (int shown = sceneryShown(app->gpu().stage()); shown > most.bodies) {
            most.frame = frame;
            most.bodies = shown;
        }
    }
    return most;
}

// The running game in the first scene, gas held, driven a few seconds in with `count` items of
// kinds that emit exhaust plugged along the top of the car's body, drawn into one pixel.
std::unique_ptr<game::Application> drivingWithEmitters(int count, std::string& error) {
    auto app = launchedGame();
    if (!autoplay::goToMap(*app, 0, error)) return nullptr;
    game::Car& car = *game::Launcher::instance->car();
    auto& holder = *car.carBodySprite->itemsHolder;
    const auto& assets = *game::Launcher::instance->assets;
    for (const game::ItemKind& kind : game::ItemKind::all()) {
        if (!kind.particles || holder.numChildren() == count) continue;
        auto* item = holder.addChild(game::ItemFactory::create(kind, assets));
        item->setOnCar(true);
        item->plugin();
        item->setPosition(-300 + float(holder.numChildren()) * 120, -150);
    }
    car.updatedata();
    if (!autoplay::enterScene(*app, 0, error)) return nullptr;
    autoplay::drawIntoOnePixel(*app);
    game::Launcher::instance->game()->menu()->gazPressed = true;
    for (int i = 0; i < 180; ++i) app->frame(FRAME);
    return app;
}

void reportPoint(benchmark::State& state, const HeaviestPoint& point) {
    state.counters["level"] = point.scene + 1;
    state.counters["bodies"] = point.bodies;
}

}  // namespace

static void BM_LevelFrameLogic(benchmark::State& state) {
    auto app = drivingGame();
    if (!app) return state.SkipWithError("the scene never started");
    game::Game& level = *game::Launcher::instance->game();
    int64_t now = engine::app::Timers::shared().now();
    for (auto _ : state) level.frame(now += 16);
    state.counters["budget"] = 1000;
}
BENCHMARK(BM_LevelFrameLogic)->Unit(benchmark::kMicrosecond);

static void BM_LevelFrameDrawn(benchmark::State& state) {
    auto app = drivingGame();
    if (!app) return state.SkipWithError("the scene never started");
    int drawCalls = 0;
    for (auto _ : state) {
        app->frame(1.0 / 60);
        drawCalls = std::max(drawCalls, app->gpu().drawCalls());
    }
    state.counters["budget"] = 8;
    state.counters["draw_calls"] = drawCalls;
    state.counters["draw_calls_budget"] = 25;
}
BENCHMARK(BM_LevelFrameDrawn)->Unit(benchmark::kMillisecond);

static void BM_HeaviestFrameLogic(benchmark::State& state) {
    const HeaviestPoint& point = heaviestPoint();
    std::string error = point.error;
    auto at = error.empty() ? atHeaviestPoint(point, error) : AtHeaviestPoint{};
    if (!at.app) return state.SkipWithError(error.c_str());
    game::Game& level = *game::Launcher::instance->game();
    int64_t now = engine::app::Timers::shared().now();
    for (auto _ : state) level.frame(now += 16);
    reportPoint(state, point);
    state.counters["budget"] = 1000;
}
BENCHMARK(BM_HeaviestFrameLogic)->Unit(benchmark::kMicrosecond)->Iterations(HEAVIEST_FRAMES);

static void BM_HeaviestFrameDrawn(benchmark::State& state) {
    const HeaviestPoint& point = heaviestPoint();
    std::string error = point.error;
    auto at = error.empty() ? atHeaviestPoint(point, error) : AtHeaviestPoint{};
    if (!at.app) return state.SkipWithError(error.c_str());
    int drawCalls = 0;
    for (auto _ : state) {
        at.app->frame(FRAME);
        drawCalls = std::max(drawCalls, at.app->gpu().drawCalls());
    }
    reportPoint(state, point);
    state.counters["budget"] = 8;
    state.counters["draw_calls"] = drawCalls;
    state.counters["draw_calls_budget"] = 25;
}
BENCHMARK(BM_HeaviestFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(HEAVIEST_FRAMES);

static void BM_MostSceneryFrameDrawn(benchmark::State& state) {
    HeaviestPoint point;
    try {
        point = mostScenery();
    } catch (const std::exception& error) {
        point.error = error.what();
    }
    std::string error = point.error;
    auto at = error.empty() ? atHeaviestPoint(point, error) : AtHeaviestPoint{};
    if (!at.app) return state.SkipWithError(error.c_str());
    for (auto _ : state) at.app->frame(FRAME);
    state.counters["level"] = point.scene + 1;
    state.counters["scenery"] = point.bodies;
    state.counters["budget"] = 8;
}
BENCHMARK(BM_MostSceneryFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(HEAVIEST_FRAMES);

static void BM_LevelFrameWithFiveEmittingItems(benchmark::State& state) {
    std::string error;
    auto app = drivingWithEmitters(5, error);
    if (!app) return state.SkipWithError(error.c_str());
    for (auto _ : state) app->frame(FRAME);
    int particles = 0;
    for (const auto& emitter : game::Launcher::instance->particleManager->emmits())
        particles += emitter.system->numChildren();
    state.counters["emitters"] = double(game::Launcher::instance->particleManager->emmits().size());
    state.counters["particles"] = particles;
    state.counters["budget"] = 1000;
}
BENCHMARK(BM_LevelFrameWithFiveEmittingItems)->Unit(benchmark::kMicrosecond);

static void BM_SceneStart(benchmark::State& state) {
    auto app = drivingGame();
    if (!app) return state.SkipWithError("the scene never started");
    auto& root = *game::Launcher::instance;
    for (auto _ : state) {
        state.PauseTiming();
        root.game()->exitLevel();
        for (int i = 0; i < 90; ++i) app->frame(1.0 / 60);
        state.ResumeTiming();
        root.onSceneSelect(0);
        app->frame(1.0 / 60);
    }
    state.counters["budget"] = 300;
}
BENCHMARK(BM_SceneStart)->Unit(benchmark::kMillisecond)->Iterations(5);
