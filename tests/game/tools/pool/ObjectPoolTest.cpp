/*
 * Checks the shared object pool and the particle emitter that draws from it. Once a class is
 * registered, getObj hands out a free object as an owning pointer, and returnObj or destroyAll
 * takes it out of its parent and back into the pool. Token and Spark count the calls made on them,
 * which shows whether an object was reused and how often it was updated. The pool, the clock and
 * the debug sink are shared between tests, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationClock.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "game/log.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/tools/pool/Particle.h"
#include "game/tools/pool/ParticleSystem.h"

using engine::display::Sprite;
using game::ObjectPool;
using game::Particle;
using game::ParticleSystem;

namespace pooltest {

// A pooled kind that records what the pool does to it.
struct Token : Sprite, game::IPoolable {
    // A new token counts as free until renew marks it as in use, and destroy frees it again.
    bool free = true;
    int renews = 0;
    int destroys = 0;
    double given = 0;
    struct Params {
        double n = 0;
    };
    bool destroyed() const override { return free; }
    void renew(const Params& params) {
        ++renews;
        given = params.n;
        free = false;
    }
    void destroy() override {
        ++destroys;
        free = true;
    }
};
struct OtherToken : Token {};

// A particle that lives `life` seconds (parameter) and counts its updates.
struct Spark : Particle {
    int updates = 0;
    double rotationAtRenew = -1;
    struct Params {
        double life = 10;
    };
    Params params;
    void renew(const Params& p) {
        params = p;
        // On false the life and counters here are left as they were, though params is already
        // replaced.
        if (!reviveAtEmitter()) return;
        lifeTime = params.life;
        rotationAtRenew = emitterRotation;
        updates = 0;
    }
    void update(double dt) override {
        ++updates;
        lifeTime -= dt;
        // Strictly below zero: with steps of 0.05 a life of 0.12 goes to 0.07, 0.02 and -0.03, so
        // the third update ends it.
        if (lifeTime < 0) destroy();
    }
};
struct Ember : Spark {};

}  // namespace pooltest

using pooltest::Ember;
using pooltest::OtherToken;
using pooltest::Spark;
using pooltest::Token;

namespace {

ObjectPool& pool() { return ObjectPool::instance(); }

template <class T>
const game::PoolInfo& info() {
    const game::PoolInfo* p = pool().poolOf(typeid(T));
    if (!p) throw std::runtime_error("no pool");
    return *p;
}

class Pool : public ::testing::Test {
protected:
    void SetUp() override {
        pool().purge();
        engine::anim::AnimationClock::shared().purge();
        // The sink holds a pointer to this fixture, so TearDown has to clear it before the fixture
        // is gone.
        game::debugSink() = [this](const std::string& line) { lines.push_back(line); };
    }
    void TearDown() override {
        game::debugSink() = nullptr;
        pool().purge();
    }
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(Pool, MisuseFailsWithItsMessage) {
    Token loose;
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // These calls depend on Token having no pool yet, so the registration below must stay after
    // the loop.
    const Case cases[] = {
        {[] { ObjectPool other; }, "Trying to instantiate a Singleton!"},
        {[] { (void)pool().getObj<Token>(); },
         "Can't get an object from a pool that hasn't been registered!"},
        {[&] { pool().returnObj(&loose); },
         "Can't return an object from a pool that hasn't been registered!"},
        {[] { pool().destroyAll<Token>(); }, "pooltest::Token hasn't been registered!"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no error; expected: " << c.message;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // A registered class does not register its subclasses.
    pool().registerPool<Token>();
    EXPECT_THROW((void)pool().getObj<OtherToken>(), std::logic_error);
}

TEST_F(Pool, HandsOutFreeObjectsAndGrowsOnlyWhenDynamic) {
    pool().registerPool<Token>(1, true);
    pool().registerPool<OtherToken>(1, false);
    pool().registerPool<OtherToken>(5, true);  // a second registration changes nothing

    auto first = pool().getObj<Token>({.n = 7});
    EXPECT_EQ(first->renews, 1);
    EXPECT_EQ(first->given, 7);
    // The false skips renew, so renews stays at 0, yet the object still counts as active. The pool
    // of one was used up by first, so this one is newly made.
    auto second = pool().getObj<Token>({}, false);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(second->renews, 0);
    EXPECT_EQ(info<Token>().size(), 2u);
    EXPECT_EQ(info<Token>().active, 2u);

    auto only = pool().getObj<OtherToken>();
    // A fixed pool with nothing free answers null instead of throwing, and its size stays 1.
    EXPECT_EQ(pool().getObj<OtherToken>(), nullptr);
    EXPECT_EQ(info<OtherToken>().size(), 1u);
    EXPECT_EQ(info<OtherToken>().active, 1u);
    EXPECT_FALSE(info<OtherToken>().isDynamic);
}

TEST_F(Pool, ReturnTakesTheObjectOutOfItsParentOnce) {
    pool().registerPool<Token>(2);
    Sprite parent;
    // addChild takes the owning pointer and gives back a plain one, so parent owns the object
    // until returnObj takes it away.
    Token* a = parent.addChild(pool().getObj<Token>());
    Token* b = parent.addChild(pool().getObj<Token>());

    pool().returnObj(b);
    pool().returnObj(a);
    pool().returnObj(a);  // already free: nothing
    Token loose;
    pool().returnObj(&loose);  // not the pool's: ignored
    EXPECT_EQ(parent.numChildren(), 0);
    EXPECT_EQ(a->destroys, 1);
    EXPECT_EQ(b->destroys, 1);
    EXPECT_EQ(loose.destroys, 0);
    EXPECT_EQ(info<Token>().active, 0u);
    EXPECT_EQ(info<Token>().size(), 2u);
    // Free objects wait in the order they came back.
    EXPECT_EQ(pool().getObj<Token>().release(), b);
    EXPECT_EQ(pool().getObj<Token>().release(), a);
    // release() gave up ownership of both, so they are put under parent again, which deletes them
    // at the end.
    parent.addChild(std::unique_ptr<Token>(a));
    parent.addChild(std::unique_ptr<Token>(b));
}

TEST_F(Pool, DestroyAllFreesEveryObjectInListOrder) {
    pool().registerPool<Token>(3);
    Sprite plane;
    Token* a = plane.addChild(pool().getObj<Token>());
    Token* b = plane.addChild(pool().getObj<Token>());

    pool().destroyAll<Token>();
    EXPECT_EQ(plane.numChildren(), 0);
    EXPECT_EQ(info<Token>().active, 0u);
    EXPECT_EQ(a->destroys, 1);
    EXPECT_EQ(b->destroys, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Destroyed: pooltest::Token 2 2");  // two were live, two in use

    // The third object was never handed out, but a comes first in the list and is reused before
    // it.
    auto again = pool().getObj<Token>();
    EXPECT_EQ(again.get(), a);
    EXPECT_EQ(a->renews, 2);
}

TEST_F(Pool, ObjectsDestroyedOrKeptOutsideADisplayLeaveThePool) {
    pool().registerPool<Token>(3);
    auto plane = std::make_unique<Sprite>();
    plane->addChild(pool().getObj<Token>());
    plane->addChild(pool().getObj<Token>());
    auto held = pool().getObj<Token>();  // in use, in no display

    plane.reset();  // destroys the two pooled objects inside it
    EXPECT_EQ(info<Token>().size(), 1u);
    EXPECT_EQ(info<Token>().active, 1u);

    pool().returnObj(held.get());  // its holder keeps it: it leaves the pool
    EXPECT_EQ(held->destroys, 1);
    EXPECT_EQ(info<Token>().size(), 0u);
    held.reset();
    pool().destroyAll<Token>();
    EXPECT_EQ(pool().getObj<Token>()->renews, 1);  // a new one, made on demand

    // Objects in use outlive a purge of the pools.
    Sprite keeper;
    Token* kept = keeper.addChild(pool().getObj<Token>());
    // Purging also drops the registration, so returning the object throws, while keeper still owns
    // it.
    pool().purge();
    EXPECT_THROW(pool().returnObj(kept), std::logic_error);
}

TEST_F(Pool, ParticlesThatReturnThemselvesDuringDestroyAllStayCounted) {
    ParticleSystem<Spark> system(0.05);
    system.start();
    for (int i = 0; i < 3; ++i) system.advanceTime(0.05);
    ASSERT_EQ(system.numChildren(), 3);
    // Destroying a particle also sends it back to the pool, so the objects in use change while
    // destroyAll goes through them. All three must still be counted, and none of the 100 lost.
    pool().destroyAll<Spark>();
    EXPECT_EQ(system.numChildren(), 0);
    EXPECT_EQ(info<Spark>().active, 0u);
    EXPECT_EQ(info<Spark>().size(), 100u);
    EXPECT_EQ(lines.back(), "Destroyed: pooltest::Spark 3 3");
}

TEST_F(Pool, EmitterPutsOutOneParticleEveryFullInterval) {
    ParticleSystem<Spark> system(0.08);
    EXPECT_EQ(info<Spark>().size(), 100u);
    system.emitterX = 12;
    system.emitterY = -4;
    system.emitterRotation = 0.5;
    system.setParams({.life = 10.0});
    system.start();
    engine::anim::AnimationClock::shared().add(&system);

    std::vector<int> counts;
    // Time beyond the interval is dropped, not carried over: 0.05 is short of 0.08, 0.10 brings a
    // particle and the count starts again from 0. So one is born in every second step; with the
    // rest carried over, the third would already come in step 5.
    for (int step = 0; step < 6; ++step) {
        engine::anim::AnimationClock::shared().advanceTime(0.05);
        counts.push_back(system.numChildren());
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2, 2, 3}));
    auto* first = static_cast<Spark*>(system.getChildAt(0));
    EXPECT_EQ(first->x(), 12);
    EXPECT_EQ(first->y(), -4);
    EXPECT_EQ(first->rotationAtRenew, 0);  // the angle is written after renew
    EXPECT_EQ(first->emitterRotation, 0.5);
    EXPECT_EQ(first->updates, 4);  // steps 3 to 6, never the step of its birth

    // Steps longer than the interval bring one particle each.
    system.advanceTime(1);
    system.advanceTime(1);
    EXPECT_EQ(system.numChildren(), 5);
}

TEST_F(Pool, StoppedEmitterLetsItsParticlesRunOut) {
    ParticleSystem<Spark> system(0.05);
    // Ember is even a subclass of Spark, yet the system neither updates nor removes it. It takes
    // child index 0, which puts the sparks at 1 and 2.
    auto* stranger = system.add<Ember>();  // a child of another class
    system.start();
    system.setParams({.life = 0.12});
    system.advanceTime(0.05);
    system.setParams({.life = 0.07});  // the second one is born later, dies with the first
    system.advanceTime(0.05);
    system.stop();
    ASSERT_EQ(system.numChildren(), 3);
    auto* a = static_cast<Spark*>(system.getChildAt(1));
    auto* b = static_cast<Spark*>(system.getChildAt(2));

    // Here a has 0.07 left after one update, and b still has its full 0.07. Both go to 0.02 and
    // then -0.03, so they end in the second step.
    system.advanceTime(0.05);
    system.advanceTime(0.05);
    // Both ended in the same step: the first leaving did not make the second miss it.
    EXPECT_EQ(system.numChildren(), 1);
    EXPECT_EQ(a->updates, 3);
    EXPECT_EQ(b->updates, 2);
    system.advanceTime(0.05);
    EXPECT_EQ(system.numChildren(), 1);  // stopped: nothing new
    EXPECT_EQ(stranger->updates, 0);
    EXPECT_EQ(info<Spark>().active, 0u);
}

TEST_F(Pool, AnEmitterDestroyedWithParticlesLeavesThePoolConsistent) {
    auto system = std::make_unique<ParticleSystem<Spark>>(0.05);
    system->start();
    engine::anim::AnimationClock::shared().add(system.get());
    for (int i = 0; i < 4; ++i) engine::anim::AnimationClock::shared().advanceTime(0.05);
    system.reset();
    // Nothing here takes the system off the clock, so this step checks that a destroyed one is no
    // longer driven.
    engine::anim::AnimationClock::shared().advanceTime(0.05);
    // The four particles were deleted with the system and left the pool: 100 - 4 = 96.
    EXPECT_EQ(info<Spark>().size(), 96u);
    EXPECT_EQ(info<Spark>().active, 0u);
    pool().destroyAll<Spark>();
    EXPECT_EQ(lines.back(), "Destroyed: pooltest::Spark 0 0");
}
