// Steps one scene of 300 mixed bodies on static ground, through the facade and through raw
// Chipmunk calls, and compares the cost per step (budget: the facade at most 1.3 times raw).
#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Space.h"

namespace {

using namespace engine::physics;

constexpr double kDt = 1.0 / 60.0;
constexpr int kIterations = 20;
constexpr int kSteps = 600;
constexpr double kGravityY = 2500.0;
constexpr double kAngularDrag = 5.0;
constexpr int kBodies = 300;
constexpr int kColumns = 20;

enum class Kind { Box, Ball, Pentagon };

struct Placement {
    Kind kind;
    Vec2 at;
};

std::vector<Placement> layout() {
    std::vector<Placement> out;
    for (int i = 0; i < kBodies; ++i) {
        const double x = (i % kColumns - kColumns / 2) * 45.0 + (i / kColumns % 2) * 10.0;
        const double y = 200.0 - (i / kColumns) * 45.0;
        out.push_back({static_cast<Kind>(i % 3), {x, y}});
    }
    return out;
}

std::vector<Vec2> pentagon() {
    std::vector<Vec2> v;
    for (int k = 0; k < 5; ++k)
        v.push_back({15.0 * std::cos(k * 2.0 * M_PI / 5), 15.0 * std::sin(k * 2.0 * M_PI / 5)});
    return v;
}

struct GroundBox {
    double x, y, w, h;
};
constexpr GroundBox kGround[] = {{-600.0, 300.0, 1200.0, 100.0},
                                 {-700.0, -800.0, 100.0, 1200.0},
                                 {600.0, -800.0, 100.0, 1200.0}};

// The scene through the facade, as the game builds its worlds.
struct FacadeScene {
    Space space{{0.0, kGravityY}};
    std::vector<std::shared_ptr<Body>> bodies;

    FacadeScene() {
        space.setWorldAngularDrag(kAngularDrag);
        auto ground = Body::create(BodyType::Static);
        for (const GroundBox& g : kGround) ground->addShape(Shape::rect(g.x, g.y, g.w, g.h));
        space.addBody(ground);
        for (const Placement& p : layout()) {
            auto body = Body::create(BodyType::Dynamic, p.at);
            body->addShape(p.kind == Kind::Box    ? Shape::rect(-15.0, -15.0, 30.0, 30.0)
                           : p.kind == Kind::Ball ? Shape::circle(15.0)
                                                  : Shape::polygon(pentagon()));
            space.addBody(body);
            bodies.push_back(body);
        }
    }
    void step() { benchmark::DoNotOptimize(space.step(kDt, kIterations, kIterations)); }
};

// The same scene with Chipmunk alone, with the same gravity, drag, masses and materials.
struct RawScene {
    cpSpace* space = cpSpaceNew();
    std::vector<cpShape*> shapes;
    std::vector<cpBody*> bodies;
    double dragFactor = std::exp(-kAngularDrag * kDt);

    static void velocity(cpBody* body, cpVect gravity, cpFloat damping, cpFloat dt) {
        cpBodyUpdateVelocity(body, gravity, damping, dt);
        const auto* scene = static_cast<const RawScene*>(cpBodyGetUserData(body));
        cpBodySetAngularVelocity(body, cpBodyGetAngularVelocity(body) * scene->dragFactor);
    }

    static void configure(cpShape* shape) {
        cpShapeSetFriction(shape, 1.0);
        cpShapeSetElasticity(shape, 0.0);
    }

    RawScene() {
        cpSpaceSetGravity(space, cpv(0.0, kGravityY));
        cpSpaceSetIterations(space, kIterations);
        cpBody* ground = cpSpaceGetStaticBody(space);
        for (const GroundBox& g : kGround) {
            cpShape* s = cpSpaceAddShape(
                space, cpBoxShapeNew2(ground, cpBBNew(g.x, g.y, g.x + g.w, g.y + g.h), 0.0));
            configure(s);
            shapes.push_back(s);
        }
        std::vector<cpVect> pent;
        for (Vec2 v : pentagon()) pent.push_back(cpv(v.x, v.y));
        for (const Placement& p : layout()) {
            cpBody* body = cpSpaceAddBody(space, cpBodyNew(0.0, 0.0));
            cpBodySetUserData(body, this);
            cpBodySetVelocityUpdateFunc(body, &RawScene::velocity);
            cpShape* shape = p.kind == Kind::Box ? cpBoxShapeNew(body, 30.0, 30.0, 0.0)
                             : p.kind == Kind::Ball
                                 ? cpCircleShapeNew(body, 15.0, cpvzero)
                                 : cpPolyShapeNew(body, 5, pent.data(), cpTransformIdentity, 0.0);
            cpShapeSetDensity(shape, 1.0 / 1000.0);
            configure(shape);
            cpSpaceAddShape(space, shape);
            shapes.push_back(shape);
            bodies.push_back(body);
            cpBodySetPosition(body, cpv(p.at.x, p.at.y));
        }
    }
    ~RawScene() {
        cpSpaceFree(space);
        for (cpShape* shape : shapes) cpShapeFree(shape);
        for (cpBody* body : bodies) cpBodyFree(body);
    }
    void step() { cpSpaceStep(space, kDt); }
};

template <typename Scene>
void stepScene(benchmark::State& state) {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    int steps = 0;
    for (auto _ : state) {
        if (steps++ == kSteps) {
            state.PauseTiming();
            scene = std::make_unique<Scene>();
            steps = 1;
            state.ResumeTiming();
        }
        scene->step();
    }
}

void BM_FacadeStep(benchmark::State& state) { stepScene<FacadeScene>(state); }
void BM_RawChipmunkStep(benchmark::State& state) { stepScene<RawScene>(state); }

template <typename Scene>
double microsecondsPerStep() {
    Scene scene;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) scene.step();
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / kSteps;
}

// Both scenes over the same 600 steps, alternating, so that machine noise hits both alike.
void BM_FacadeVsRaw(benchmark::State& state) {
    double facade = 0.0, raw = 0.0;
    for (auto _ : state) {
        raw += microsecondsPerStep<RawScene>();
        facade += microsecondsPerStep<FacadeScene>();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["facade_us_per_step"] = facade / runs;
    state.counters["raw_us_per_step"] = raw / runs;
    state.counters["ratio"] = facade / raw;
    state.counters["ratio_budget"] = 1.3;
}

BENCHMARK(BM_FacadeStep)->Unit(benchmark::kMicrosecond)->Iterations(kSteps * 2);
BENCHMARK(BM_RawChipmunkStep)->Unit(benchmark::kMicrosecond)->Iterations(kSteps * 2);
BENCHMARK(BM_FacadeVsRaw)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
