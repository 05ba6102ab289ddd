// The garage of the running game at 960 x 640. Painting: one 30 ms paint tick of the heaviest
// spray can, a fast finger moving 60 units a tick (budget: 1 ms), and a whole garage frame drawn
// while the finger paints, the clipped body redrawn every frame (budget: 8 ms). A garage frame
// drawn with ten add-on items and ten stickers on the car (budget: 8 ms). The items page in view,
// its four dispensers idle, and while the first slides its next choice in (budget: 8 ms each).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Files.h"
#include "engine/app/Timers.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/PixelMaskSprite.h"
#include "game/Application.h"
#include "game/Launcher.h"
#include "game/Main.h"
#include "game/garage/DecorationsTable.h"
#include "game/garage/ItemsSelector.h"
#include "game/garage/ItemsTable.h"
#include "game/garage/StickSelector.h"
#include "game/garage/Table.h"
#include "game/garage/items/Item.h"
#include "game/garage/items/ItemFactory.h"
#include "game/physics/Car.h"
#include "game/physics/CarBody.h"
#include "game/physics/CarSetup.h"
#include "game/utils/DrawManager.h"
#include "game/view/GarageHood.h"
#include "game/window/Garage.h"
#include "tools/autoplay/SceneRoad.h"

namespace {

// The largest spatters, drawn two to a tick; measured the slowest of the nine tools.
const char* const HEAVIEST = "draw_spray_8";
constexpr float FINGER_STEP = 60;  // units a fast finger moves in one tick
// A sticker stuck on the car shows its picture at 1.1 of the texture.
constexpr float STUCK_SCALE = 1.1f / game::StickSelector::scaleSize;
// Seconds for the strip to turn to the items page and its dispensers to present their choices.
constexpr double ITEMS_PAGE_SETTLES = 4;

// The running game with the first shelf car in the garage, its entry fade over.
std::unique_ptr<game::Application> garageInView() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::app::Files::setAppDir(APP_DIR);
    engine::app::Files::setStorageDir(std::filesystem::temp_directory_path() / "bench-storage");
    auto app = std::make_unique<game::Application>(
        engine::app::Runtime::Options{.width = 960, .height = 640, .hidden = true});
    app->runtime().useManualClock();
    game::Main::launch(*app);
    game::Launcher* root = nullptr;
    if (!autoplay::runUntil(*app, [&] {
            root = game::Launcher::instance;
            return root && root->garageGroupLoaded();
        }))
        return nullptr;
    root->fromShelfToGarage(game::CarSetup::instance->cars[0]->clone());
    if (!autoplay::runUntil(*app, [&] { return root->garage() && !root->garage()->cover(); }))
        return nullptr;
    return app;
}

// The garage in view with the items page turned up and its dispensers' first choices presented.
std::unique_ptr<game::Application> itemsPageInView() {
    auto app = garageInView();
    if (!app) return nullptr;
    game::Table& strip = *game::Launcher::instance->garage()->hood->table;
    for (int i = 0; i < game::Table::PAGES - 1; ++i) strip.next();
    const int frames = int(std::ceil(ITEMS_PAGE_SETTLES * 60));
    for (int i = 0; i < frames; ++i) app->frame(1.0 / 60);
    return app;
}

// The garage in view with a stroke of `tool` under way on the car.
std::unique_ptr<game::Application> paintingGarage(const char* tool) {
    auto app = garageInView();
    if (!app) return nullptr;
    auto& manager = *game::DrawManager::instance;
    // The particles fly in the painting table's layer; the HUD stands in for it when none is there.
    if (!manager.table) manager.table = game::Launcher::instance->garage()->hood;
    manager.start();
    manager.setBrush(tool);
    manager.setColor(0x00a6ed);
    manager.touchPoint = manager.lastPoint = {-300, -60};
    manager.touchDown();
    return app;
}

// Plugs the first `count` kinds of add-on items along the top of the body and sticks the first
// `count` stickers across its canvas, as the items and stickers tables leave them: the clipped
// layers drawn once more into their cached picture.
void decorate(game::CarBody& body, int count) {
    const auto& assets = *game::Launcher::instance->assets;
    const auto kinds = game::ItemKind::all();
    for (int i = 0; i < count; ++i) {
        auto* item =
            body.itemsHolder->addChild(game::ItemFactory::create(kinds[size_t(i)], assets));
        item->setOnCar(true);
        item->plugin();
        item->setPosition(-330 + float(i) * 70, -150);
        auto* sticker = body.stickersHolder->add<game::StickSelector>();
        const std::string key = game::DecorationsTable::keyOf(i);
        sticker->setup(assets.getTexture("sticks/" + key));
        sticker->setName(key);
        sticker->fromCar = true;
        sticker->setScale(STUCK_SCALE);
        sticker->setPosition(60 + float(i % 5) * 130, 60 + float(i / 5) * 130);
    }
    body.maskContainer->setAnimated(true);
    body.maskContainer->setAnimated(false);
}

// The next finger point of a stroke sweeping to and fro across the body.
engine::render::Point sweep(int step) {
    const float x = float(std::fmod(step * FINGER_STEP, 1200.0f));
    return {x < 600 ? x - 300 : 900 - x, -60 + float(step % 7) * 15};
}

}  // namespace

static void BM_PaintTickOfTheHeaviestCan(benchmark::State& state) {
    auto app = paintingGarage(HEAVIEST);
    if (!app) return state.SkipWithError("the garage never showed");
    auto& manager = *game::DrawManager::instance;
    auto& timers = engine::app::Timers::shared();
    int64_t now = timers.now();
    int step = 0;
    for (auto _ : state) {
        manager.touchPoint = sweep(++step);
        timers.update(now += 30);
    }
    manager.touchRelease();
    state.counters["budget"] = 1;
}
BENCHMARK(BM_PaintTickOfTheHeaviestCan)->Unit(benchmark::kMillisecond);

static void BM_GarageFrameWhilePainting(benchmark::State& state) {
    auto app = paintingGarage(HEAVIEST);
    if (!app) return state.SkipWithError("the garage never showed");
    auto& manager = *game::DrawManager::instance;
    int step = 0;
    for (auto _ : state) {
        manager.touchPoint = sweep(++step);
        app->frame(1.0 / 60);
    }
    manager.touchRelease();
    state.counters["budget"] = 8;
}
BENCHMARK(BM_GarageFrameWhilePainting)->Unit(benchmark::kMillisecond);

static void BM_GarageFrameWithTenItemsAndTenStickers(benchmark::State& state) {
    auto app = garageInView();
    if (!app) return state.SkipWithError("the garage never showed");
    game::Car& car = *game::Launcher::instance->garage()->car;
    decorate(*car.carBodySprite, 10);
    car.updatedata();
    for (auto _ : state) app->frame(1.0 / 60);
    state.counters["budget"] = 8;
}
BENCHMARK(BM_GarageFrameWithTenItemsAndTenStickers)->Unit(benchmark::kMillisecond);

static void BM_ItemsPageFrameIdle(benchmark::State& state) {
    auto app = itemsPageInView();
    if (!app) return state.SkipWithError("the garage never showed");
    for (auto _ : state) app->frame(1.0 / 60);
    state.counters["budget"] = 8;
}
BENCHMARK(BM_ItemsPageFrameIdle)->Unit(benchmark::kMillisecond);

// The first dispenser brings its next choice in, down and up again, every two seconds; the
// choice shown before is moved far off the window, as if the child had taken it.
static void BM_ItemsPageFrameWhileOneSlides(benchmark::State& state) {
    auto app = itemsPageInView();
    if (!app) return state.SkipWithError("the garage never showed");
    game::Table& strip = *game::Launcher::instance->garage()->hood->table;
    auto& page = static_cast<game::ItemsTable&>(strip.page(game::Table::PAGES - 1));
    game::ItemsSelector& rockets = page.selector(0);
    const int cycle = int(std::lround(2 * game::ItemsSelector::SLIDE_SECONDS * 60)) + 1;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % cycle == 0) {
            if (game::Item* shown = rockets.item()) shown->setY(shown->y() + 10000);
            rockets.newItem();
        }
        app->frame(1.0 / 60);
    }
    state.counters["budget"] = 8;
}
BENCHMARK(BM_ItemsPageFrameWhileOneSlides)->Unit(benchmark::kMillisecond);
