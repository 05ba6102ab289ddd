/*
 * Checks which callbacks a space makes when bodies touch, overlap as sensors or enter a fluid.
 * Bodies and compounds are tagged with CbTypes; a Listener names an event, an interaction kind and
 * two types, and its handler runs as the space steps. Most tests count calls through a Counter,
 * while others inspect the arbiters or act from inside the handler. A pre-collision listener
 * differs in that its return value decides whether the contact takes effect.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "World.h"
#include "engine/physics/Compound.h"
#include "engine/physics/Listener.h"

namespace engine::physics::test {
namespace {

// Counts handler calls and keeps the last callback for later checks. The handler holds a pointer
// to this object, so a Counter has to stay alive and in place while its listener can still fire.
struct Counter {
    int calls = 0;
    InteractionCallback last;
    Listener::Handler handler() {
        return [this](const InteractionCallback& cb) {
            ++calls;
            last = cb;
        };
    }
};

std::shared_ptr<Listener> counting(Counter& counter, CbEvent event, InteractionType kind, CbType a,
                                   CbType b) {
    return Listener::interaction(event, kind, a, b, counter.handler());
}

// The normal points from the platform to the body. Below the platform its y is positive and the
// contact is ignored; on top it is negative and the contact holds.
TEST(ListenerTest, OneWayPlatformLetsBodyUpAndHoldsItOnTop) {
    Space space(kGravity);
    const CbType oneWay = CbType::make();
    auto platform = Body::create(BodyType::Static, {0.0, 0.0});
    platform->addShape(Shape::rect(-200.0, 0.0, 400.0, 20.0));
    platform->cbTypes().add(oneWay);
    space.addBody(platform);
    space.addListener(Listener::preCollision(
        InteractionType::Collision, oneWay, CbType::anyBody(), [](const PreCallback& cb) {
            return cb.arbiter.normal.y > 0.0 ? PreFlag::Ignore : PreFlag::Accept;
        }));
    auto jumper = ball(space, {0.0, 300.0}, 20.0);
    jumper->setVelocity({0.0, -2000.0});
    double highest = jumper->position().y;
    for (int i = 0; i < 240; ++i) {
        ASSERT_TRUE(space.step(kDt, 20, 20));
        highest = std::min(highest, jumper->position().y);
    }
    // At 2000 upwards against a gravity of 2500 the ball climbs 2000 * 2000 / (2 * 2500) = 800,
    // from 300 to about -500, unless the platform stops it.
    EXPECT_LT(highest, -400.0);                     // went up through it
    EXPECT_NEAR(jumper->position().y, -20.0, 1.0);  // and rests on top
    EXPECT_NEAR(jumper->velocity().y, 0.0, 1.0);
}

// The type sits on the compound, so its wheels count as one partner for the ground: an episode
// begins with the first wheel's touch and ends when no wheel touches any more.
TEST(ListenerTest, CompoundBeginFiresOncePerContactEpisode) {
    Space space(kGravity);
    const CbType car = CbType::make(), ground = CbType::make();
    auto floor = slab(space, 300.0);
    floor->cbTypes().add(ground);
    auto group = InteractionGroup::create();
    auto compound = Compound::create();
    compound->cbTypes().add(car);
    std::vector<std::shared_ptr<Body>> wheels;
    // The wheels start at different heights and so land at different times; the second landing
    // must not fire Begin again.
    for (Vec2 at : {Vec2{-50.0, 200.0}, Vec2{50.0, 170.0}}) {
        auto wheel = Body::create(BodyType::Dynamic, at);
        wheel->addShape(Shape::circle(20.0));
        wheel->setGroup(group);
        compound->addBody(wheel);
        wheels.push_back(wheel);
    }
    Counter begins, ends;
    space.addListener(counting(begins, CbEvent::Begin, InteractionType::Collision, car, ground));
    space.addListener(counting(ends, CbEvent::End, InteractionType::Collision, car, ground));
    space.addCompound(compound);
    run(space, 2.0);
    EXPECT_EQ(begins.calls, 1);
    // The floor joined the space first, yet the compound is int1: the order follows the types
    // given to the listener.
    EXPECT_EQ(begins.last.int1.compound(), compound.get());
    EXPECT_EQ(begins.last.int2.body(), floor.get());
    EXPECT_EQ(ends.calls, 0);

    // Lifting both wheels by 200 breaks all contact at once, giving one End, and falling back
    // gives a second Begin.
    for (const auto& wheel : wheels) wheel->setPosition(wheel->position() + Vec2{0.0, -200.0});
    run(space, 2.0);
    EXPECT_EQ(begins.calls, 2);
    EXPECT_EQ(ends.calls, 1);
}

TEST(ListenerTest, CollisionBeginCarriesTheSolvedImpulse) {
    Space space(kGravity);
    const CbType falling = CbType::make(), ground = CbType::make();
    slab(space, 300.0)->cbTypes().add(ground);
    auto crate = box(space, {0.0, 0.0}, 40.0, 40.0);
    crate->cbTypes().add(falling);
    std::vector<Arbiter> seen;
    space.addListener(
        Listener::interaction(CbEvent::Begin, InteractionType::Collision, falling, ground,
                              [&](const InteractionCallback& cb) { seen = cb.arbiters; }));
    run(space, 1.0);
    ASSERT_EQ(seen.size(), 1u);
    const Arbiter& arb = seen[0];
    EXPECT_EQ(arb.body1.get(), crate.get());
    EXPECT_TRUE(arb.isCollision());
    EXPECT_NEAR(arb.normal.y, 1.0, 1e-6);                  // from the crate down to the ground
    // Falling 280 at gravity 2500 gives a speed of about 1180, so stopping the crate takes roughly
    // mass * 1180. An impulse read before the solver ran would not reach this bound.
    EXPECT_GT(arb.totalImpulse.y, crate->mass() * 500.0);  // the ground is pushed down
    ASSERT_FALSE(arb.contacts.empty());
    EXPECT_NEAR(arb.contacts[0].position.y, 300.0, 2.0);
}

TEST(ListenerTest, OngoingFiresEveryStepOfAContact) {
    Space space(kGravity);
    const CbType wheel = CbType::make(), ground = CbType::make();
    slab(space, 300.0)->cbTypes().add(ground);
    // The ball's lower edge is at 299, one unit above the slab, so it touches within the first
    // steps. That is why 28 calls in 30 steps are enough.
    auto rolling = ball(space, {0.0, 279.0}, 20.0);
    rolling->cbTypes().add(wheel);
    Counter ongoing;
    space.addListener(counting(ongoing, CbEvent::Ongoing, InteractionType::Any, wheel, ground));
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(space.step(kDt, 20, 20));
    EXPECT_GE(ongoing.calls, 28);
    EXPECT_LE(ongoing.calls, 30);
}

TEST(ListenerTest, SensorsWeighButLetBodiesThrough) {
    Space space(kGravity);
    const CbType car = CbType::make(), trigger = CbType::make();
    auto gate = Body::create(BodyType::Static, {0.0, 200.0});
    auto zone = Shape::circle(40.0);
    zone->setSensorEnabled(true);
    gate->addShape(zone);
    gate->cbTypes().add(trigger);
    space.addBody(gate);
    auto falling = ball(space, {0.0, 0.0}, 10.0);
    falling->cbTypes().add(car);
    Counter sensed, collided, left;
    space.addListener(counting(sensed, CbEvent::Begin, InteractionType::Sensor, car, trigger));
    space.addListener(counting(collided, CbEvent::Begin, InteractionType::Collision, car, trigger));
    space.addListener(counting(left, CbEvent::End, InteractionType::Sensor, car, trigger));
    run(space, 1.0);
    // Free fall for one second covers about 1250, so the ball is well past the zone's lower edge
    // at 240 if nothing held it.
    EXPECT_GT(falling->position().y, 400.0);
    EXPECT_EQ(sensed.calls, 1);
    EXPECT_EQ(left.calls, 1);
    EXPECT_EQ(collided.calls, 0);

    auto weighed = Body::create();
    auto strip = Shape::rect(0, 0, 10, 10);
    strip->setSensorEnabled(true);
    weighed->addShape(strip);
    // A sensor still adds to the mass: area 100 at the default density, divided by 1000, is 0.1.
    EXPECT_DOUBLE_EQ(weighed->mass(), 0.1);
}

TEST(ListenerTest, FluidListenerSeesBodiesEnteringWater) {
    Space space(kGravity);
    const CbType water = CbType::make(), car = CbType::make();
    auto pool = Body::create(BodyType::Static, {0.0, 200.0});
    auto shape = Shape::rect(-200.0, 0.0, 400.0, 2000.0);
    shape->setFluidEnabled(true);
    shape->setFluidProperties({10.0, 10.0});
    pool->addShape(shape);
    pool->cbTypes().add(water);
    space.addBody(pool);
    ball(space, {0.0, 100.0}, 10.0, Material::steel())->cbTypes().add(car);
    Counter splashes, hits;
    // Water is named first here, so the pool arrives as int1.
    space.addListener(counting(splashes, CbEvent::Begin, InteractionType::Fluid, water, car));
    space.addListener(counting(hits, CbEvent::Begin, InteractionType::Collision, water, car));
    run(space, 1.0);
    EXPECT_EQ(splashes.calls, 1);
    // A fluid shape produces fluid interactions only, so the collision listener for the same pair
    // stays silent.
    EXPECT_EQ(hits.calls, 0);
    EXPECT_EQ(splashes.last.int1.body(), pool.get());
}

// Removal requested from a handler is put off until the step ends, because the space is still
// working with the body. Both a lone body and a member of a compound are covered.
TEST(ListenerTest, BodyRemovedInItsOwnListenerIsGoneAfterTheStep) {
    Space space(kGravity);
    const CbType gift = CbType::make(), car = CbType::make();
    auto floor = slab(space, 300.0);
    floor->cbTypes().add(car);
    auto present = box(space, {0.0, 200.0}, 30.0, 30.0);
    present->cbTypes().add(gift);
    auto compound = Compound::create();
    auto part = Body::create(BodyType::Dynamic, {200.0, 200.0});
    part->addShape(Shape::circle(15.0));
    part->cbTypes().add(gift);
    compound->addBody(part);
    space.addCompound(compound);
    int calls = 0;
    space.addListener(Listener::interaction(
        CbEvent::Begin, InteractionType::Collision, gift, car, [&](const InteractionCallback& cb) {
            ++calls;
            auto body = cb.int1.bodyPtr();
            // A member cannot leave the space by itself, so its whole compound is removed instead.
            if (Compound* owner = body->compound()) {
                space.removeCompound(owner->shared_from_this());
                // The request is repeated on purpose: asking twice must have the same effect as
                // asking once.
                space.removeCompound(owner->shared_from_this());
            } else {
                space.removeBody(body);
                space.removeBody(body);
            }
            EXPECT_EQ(body->space(), &space);  // still there until the step ends
        }));
    run(space, 1.0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(present->space(), nullptr);
    EXPECT_EQ(part->space(), nullptr);
    EXPECT_EQ(compound->space(), nullptr);
    // Only the floor is left.
    EXPECT_EQ(space.bodyCount(), 1u);
}

// An exception from a handler does not escape step(); its text is returned in the result instead.
TEST(ListenerTest, ListenerErrorIsReportedNotThrown) {
    Space space(kGravity);
    const CbType a = CbType::make(), b = CbType::make();
    slab(space, 300.0)->cbTypes().add(b);
    // The crate's lower edge is at 301, already one unit inside the slab, so Begin fires in the
    // very first step.
    box(space, {0.0, 281.0}, 40.0, 40.0)->cbTypes().add(a);
    space.addListener(Listener::interaction(
        CbEvent::Begin, InteractionType::Any, a, b,
        [](const InteractionCallback&) { throw std::runtime_error("handler broke"); }));
    StepResult result = space.step(kDt, 20, 20);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "handler broke");
    // The contact goes on, so Begin does not fire again, and the space can still be stepped after
    // the error.
    EXPECT_TRUE(space.step(kDt, 20, 20).ok);
}

// Listeners and types behave as sets: adding the same one again must not double the calls.
TEST(ListenerTest, RegisteringTwiceAndTypesTwiceFireOnce) {
    Space space(kGravity);
    const CbType a = CbType::make(), b = CbType::make();
    slab(space, 300.0)->cbTypes().add(b);
    auto crate = box(space, {0.0, 200.0}, 40.0, 40.0);
    crate->cbTypes().add(a);
    crate->cbTypes().add(a);
    Counter begins;
    auto listener = counting(begins, CbEvent::Begin, InteractionType::Collision, a, b);
    space.addListener(listener);
    space.addListener(listener);
    run(space, 1.0);
    EXPECT_EQ(begins.calls, 1);
}

}  // namespace
}  // namespace engine::physics::test
