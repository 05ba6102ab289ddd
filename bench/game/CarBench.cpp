// One level frame with the car: the physics step of a level-scale car driving over ten flat
// slabs among 50 loose items, plus the car's own update (budget: 500 microseconds a frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/app/Runtime.h"
#include "engine/assets/AssetManager.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Space.h"
#include "game/PhysicsData.h"
#include "game/Services.h"
#include "game/physics/Car.h"
#include "game/physics/CarSetup.h"
#include "game/utils/Setup.h"

namespace {

using engine::physics::Body;
using engine::physics::BodyType;
using engine::physics::Shape;

constexpr double DT = 1.0 / 60;
constexpr int ITERATIONS = 20;
constexpr int SLABS = 10;
constexpr int ITEMS = 50;
constexpr double BLOCK = 1024;
constexpr double GROUND_TOP = 535;

void BM_CarFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::app::Runtime runtime({.width = 64, .height = 64, .hidden = true});  // the pictures
    game::PhysicsData::reset();
    game::Setup::setutpPhysics();
    game::CarSetup catalogue;
    engine::assets::AssetManager assets;

    engine::physics::Space space({0, 2500});
    space.setWorldAngularDrag(5);
    for (int k = 0; k < SLABS; ++k) {
        auto slab = game::PhysicsData::createBody("ground4");
        slab->setType(BodyType::Static);
        slab->setPosition({k * BLOCK, 400});
        space.addBody(slab);
    }
    // Loose items in rows along the road: boxes and balls.
    for (int i = 0; i < ITEMS; ++i) {
        auto item =
            Body::create(BodyType::Dynamic, {200.0 + i % 25 * 380, GROUND_TOP - 20 - i / 25 * 45});
        item->addShape(i % 2 ? Shape::circle(18) : Shape::rect(-18, -18, 36, 36));
        space.addBody(item);
    }
    game::Car car(catalogue.cars[0]->clone(), game::Services{assets, nullptr, &catalogue});
    car.setScale(0.3);
    car.setPosition({-380, 430});
    car.setSpace(&space);
    car.hood = [] { return game::Car::Pedals{.gazPressed = true}; };

    for (auto _ : state) {
        space.step(DT, ITERATIONS, ITERATIONS);
        car.update(DT);
        // The road is ten blocks long: back to the start before its end.
        if (car.position().x > (SLABS - 1.5) * BLOCK) {
            state.PauseTiming();
            car.setPosition({-380, 430});
            state.ResumeTiming();
        }
    }
    state.counters["budget"] = 500;
    game::PhysicsData::reset();
}

}  // namespace

BENCHMARK(BM_CarFrame)->Unit(benchmark::kMicrosecond);
