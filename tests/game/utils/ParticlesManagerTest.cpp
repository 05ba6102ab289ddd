#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Body.h"
#include "game/garage/items/Flame.h"
#include "game/garage/items/Item.h"
#include "game/garage/items/ItemFactory.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/utils/IParticleItem.h"
#include "game/utils/ParticlesManager.h"
#include "tests/game/utils/FakeParticleItem.h"

using engine::anim::AnimationClock;
using engine::anim::TweenManager;
using engine::display::Sprite;
using engine::render::Point;
using game::ExhaustKind;
using game::Item;
using game::ParticleEmitter;
using game::ParticlesManager;
using testsupport::FakeItem;

namespace {

constexpr double CAR_SCALE = 0.3;
constexpr double PI = std::numbers::pi;

// A rocket emits from (-195, -45) of its plug point, every 2 s at power 1; a rusty pipe from
// (-17, -194), at the manager's default rate.
struct Kind {
    const char* name;
    const char* type;
};
constexpr Kind ROCKET{"Rocket1", "item_raketa1"};
constexpr Kind RUSTY_PIPE{"PipeRusty", "item_kaminas_rudas"};
constexpr Kind FLAG{"Flag01", "flag01"};

class Particles : public ::testing::Test {
protected:
    void SetUp() override {
        game::ObjectPool::instance().purge();
        AnimationClock::shared().purge();
        body = engine::physics::Body::create(engine::physics::BodyType::Dynamic, {1000, 500});
        manager.carbody = body;
    }
    void TearDown() override {
        AnimationClock::shared().purge();
        game::ObjectPool::instance().purge();
    }

    Item* plug(const Kind& kind, float x, float y) {
        auto* item = holder.addChild(game::ItemFactory::create(kind.name, assets));
        item->setOnCar(true);
        item->setPosition(x, y);
        return item;
    }
    ParticleEmitter* emitterOf(const std::string& type) const {
        for (const auto& record : manager.emmits())
            if (record.type == type) return record.system.get();
        return nullptr;
    }

    // The puff emitted in the last step, not yet moved: the topmost, with its whole life left.
    static const game::Particle* newborn(const ParticleEmitter& emitter) {
        const int n = emitter.numChildren();
        if (n == 0) return nullptr;
        const auto* newest = static_cast<const game::Particle*>(emitter.getChildAt(n - 1));
        return newest->lifeTime == game::ExhaustParticle::LIFE ? newest : nullptr;
    }

    const engine::assets::AssetManager assets;
    std::shared_ptr<engine::physics::Body> body;
    Sprite holder;  // the car body's items holder
    ParticlesManager manager;
};

}  // namespace

TEST_F(Particles, EmitterPointsOfARocketAndAPipeFollowTheCarBody) {
    Sprite plane;
    plane.add<Sprite>();  // the car
    plug(ROCKET, 100, -120);
    plug(FLAG, 0, -150);
    plug(RUSTY_PIPE, -200, -60);
    manager.arange(holder, plane, CAR_SCALE);
    ASSERT_EQ(manager.emmits().size(), 2u);  // the flag emits nothing
    // In front of the car, in item order.
    EXPECT_EQ(plane.getChildAt(1), emitterOf(ROCKET.type));
    EXPECT_EQ(plane.getChildAt(2), emitterOf(RUSTY_PIPE.type));

    // The point is (place + particle point) x scale, turned with the body, from its origin:
    // rocket (100 - 195, -120 - 45) x 0.3 = (-28.5, -49.5); pipe (-217, -254) x 0.3.
    struct Case {
        const char* type;
        double angle;
        Point expected;
    };
    const Case cases[] = {
        {"item_raketa1", 0, {971.5f, 450.5f}},
        {"item_raketa1", PI / 2, {1049.5f, 471.5f}},  // on its nose
        {"item_kaminas_rudas", 0, {934.9f, 423.8f}},
        {"item_kaminas_rudas", PI, {1065.1f, 576.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.angle));
        body->setRotation(c.angle);
        manager.update(5);
        const ParticleEmitter* emitter = emitterOf(c.type);
        EXPECT_NEAR(emitter->emitterX, c.expected.x, 1e-3);
        EXPECT_NEAR(emitter->emitterY, c.expected.y, 1e-3);
        // The exhaust keeps drifting towards decreasing x however the car is turned.
        EXPECT_EQ(emitter->emitterRotation, 0);
        EXPECT_EQ(emitter->rotation(), 0);
    }
}

// An item's freq (2 for rockets and bubble pipes, none for the others: 0.5) over the power.
TEST_F(Particles, EmissionIntervalAndPuffSpeedFollowTheEnginePower) {
    Sprite plane;
    plug(ROCKET, 0, 0);
    plug(RUSTY_PIPE, 0, 0);
    // No kind gives a period of 0; the manager takes it as none.
    holder.add<FakeItem>(FakeItem::Kind{"item_kaminas_chrome", ExhaustKind::Smoke, {}, 0, false});
    manager.arange(holder, plane, CAR_SCALE);
    struct Case {
        const char* type;
        double power, interval, growthPerSecond;  // growth = k x power x 2 / 10
    };
    const Case cases[] = {
        {"item_raketa1", 1, 2, 0.04},         {"item_raketa1", 5, 0.4, 0.2},
        {"item_raketa1", 40, 0.05, 1.6},      {"item_kaminas_rudas", 1, 0.5, 0.16},
        {"item_kaminas_rudas", 5, 0.1, 0.8},  {"item_kaminas_rudas", 40, 0.0125, 6.4},
        {"item_kaminas_chrome", 1, 0.5, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " at power " + std::to_string(c.power));
        manager.update(c.power);
        ParticleEmitter* emitter = emitterOf(c.type);
        EXPECT_DOUBLE_EQ(emitter->interval, c.interval);
        // The next puff grows at the speed of this frame.
        const game::Particle* puff = nullptr;
        for (int i = 0; i < 300 && !puff; ++i) {
            emitter->advanceTime(0.01);
            puff = newborn(*emitter);
        }
        ASSERT_NE(puff, nullptr);
        emitter->advanceTime(0.01);
        EXPECT_NEAR(puff->scaleX(), 0.02 + c.growthPerSecond * 0.01, 1e-6);
    }
}

TEST_F(Particles, AnEmitterWhoseItemIsGoneEmitsNothingAndComesBackWithItsType) {
    auto firstPlane = std::make_unique<Sprite>();
    Item* rocket = plug(ROCKET, 0, 0);
    manager.arange(holder, *firstPlane, CAR_SCALE);
    ParticleEmitter* rocketEmitter = emitterOf(ROCKET.type);
    for (int i = 0; i < 3; ++i) AnimationClock::shared().advanceTime(0.06);
    const int puffs = rocketEmitter->numChildren();
    EXPECT_GT(puffs, 0);
    // The scene ends: the emitters are detached before the planes go.
    manager.clearParticles();
    firstPlane.reset();
    AnimationClock::shared().purge();

    // The rocket is taken off the car; a pipe is put on.
    holder.removeChild(rocket);
    plug(RUSTY_PIPE, 0, 0);
    Sprite secondPlane;
    manager.arange(holder, secondPlane, CAR_SCALE);
    ASSERT_EQ(emitterOf(ROCKET.type), rocketEmitter);  // the record stays, detached
    EXPECT_EQ(rocketEmitter->parent(), nullptr);
    EXPECT_FALSE(AnimationClock::shared().contains(rocketEmitter));
    for (int i = 0; i < 10; ++i) {
        manager.update(40);
        AnimationClock::shared().advanceTime(0.06);
    }
    EXPECT_EQ(rocketEmitter->numChildren(), puffs);  // nothing emitted, its puffs wait
    EXPECT_GT(emitterOf(RUSTY_PIPE.type)->numChildren(), 0);

    // Another rocket of the same type takes the same emitter, with the puffs it held.
    manager.clearParticles();
    plug(ROCKET, 0, 0);
    Sprite thirdPlane;
    manager.arange(holder, thirdPlane, CAR_SCALE);
    EXPECT_EQ(emitterOf(ROCKET.type), rocketEmitter);
    EXPECT_EQ(rocketEmitter->parent(), &thirdPlane);
    EXPECT_EQ(rocketEmitter->numChildren(), puffs);
    EXPECT_EQ(manager.emmits().size(), 2u);
}

TEST_F(Particles, AnEmitterLostWithItsPlaneIsMadeAnew) {
    plug(ROCKET, 0, 0);
    auto plane = std::make_unique<Sprite>();
    manager.arange(holder, *plane, CAR_SCALE);
    plane.reset();  // disposed with the emitter on it
    EXPECT_EQ(emitterOf(ROCKET.type), nullptr);
    manager.update(40);  // a record without its emitter is passed over

    Sprite next;
    manager.arange(holder, next, CAR_SCALE);
    ParticleEmitter* emitter = emitterOf(ROCKET.type);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(manager.emmits().size(), 1u);
    EXPECT_EQ(emitter->parent(), &next);
    EXPECT_TRUE(emitter->started);
    EXPECT_TRUE(AnimationClock::shared().contains(emitter));
}

TEST_F(Particles, FlamesGoOffAtTheStartFollowThePedalsAndForgetItemsThatAreGone) {
    Sprite plane;
    Item* rocket = plug(ROCKET, 0, 0);
    Item* waiting = plug(ROCKET, 0, 0);
    waiting->setOnCar(false);  // still in its dispenser
    Item* pipe = plug(RUSTY_PIPE, 0, 0);
    rocket->flameTurn("on");
    manager.arange(holder, plane, CAR_SCALE);
    for (int i = 0; i <= 50; ++i) TweenManager::shared().advanceTime(0.01);
    EXPECT_FALSE(rocket->flame()->visible());  // shrunk and hidden
    EXPECT_FALSE(AnimationClock::shared().contains(rocket->flame()));
    manager.flamesTurn("on");
    EXPECT_TRUE(AnimationClock::shared().contains(rocket->flame()));
    EXPECT_TRUE(rocket->flame()->visible());
    EXPECT_FALSE(AnimationClock::shared().contains(waiting->flame()));
    EXPECT_FALSE(waiting->flame()->visible());
    EXPECT_FALSE(pipe->hasFlame());

    holder.removeChild(rocket);  // taken off the car and disposed within the scene
    manager.flamesTurn("off");   // reaches nothing that is gone

    holder.removeChild(pipe);
    holder.removeChild(waiting);
    Sprite bare;
    manager.arange(holder, bare, CAR_SCALE);
    EXPECT_EQ(bare.numChildren(), 0);  // a car without emitting items attaches nothing
}
