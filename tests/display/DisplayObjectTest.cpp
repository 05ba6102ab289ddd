/*
 * Exercises the display tree: transforms and bounds, child order and ownership, stage events, hit
 * tests, event bubbling, the Keeper and named properties. Parents own their children, so the raw
 * pointers returned by add stay valid only until the child or its parent is destroyed. Several
 * tests depend on exactly that, following an object through detaching, moving and destruction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/display/Keeper.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

using namespace engine::display;
using engine::render::Point;
using engine::render::Rect;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

void expectRect(const Rect& r, const Rect& want) {
    EXPECT_NEAR(r.x, want.x, 1e-3);
    EXPECT_NEAR(r.y, want.y, 1e-3);
    EXPECT_NEAR(r.width, want.width, 1e-3);
    EXPECT_NEAR(r.height, want.height, 1e-3);
}
}  // namespace

TEST(DisplayObject, TransformsMapPointsAndBoundsIntoTheParent) {
    struct Case {
        const char* what;
        float x, y, pivotX, pivotY, scaleX, scaleY, rotation;
        Point local, inParent;
        Rect bounds;  // of a 20 x 10 quad, in the parent
    };
    // The order is: subtract the pivot, scale, turn, then move. In the last row corner (0, 0)
    // becomes (-10, -5), scaled (-20, -10), turned by half (20, 10), moved (70, 60); the opposite
    // corner lands on (30, 40), which gives bounds of 40 x 20 at (30, 40).
    const Case cases[] = {
        {"identity", 0, 0, 0, 0, 1, 1, 0, {5, 5}, {5, 5}, {0, 0, 20, 10}},
        {"moved", 100, 50, 0, 0, 1, 1, 0, {5, 5}, {105, 55}, {100, 50, 20, 10}},
        {"pivot", 100, 50, 10, 5, 1, 1, 0, {10, 5}, {100, 50}, {90, 45, 20, 10}},
        {"scaled", 0, 0, 0, 0, 2, 3, 0, {5, 5}, {10, 15}, {0, 0, 40, 30}},
        {"mirrored", 0, 0, 0, 0, -1, 1, 0, {5, 5}, {-5, 5}, {-20, 0, 20, 10}},
        // Clockwise on a y-down screen: the x axis turns towards +y.
        {"quarter turn", 0, 0, 0, 0, 1, 1, kPi / 2, {10, 0}, {0, 10}, {-10, 0, 10, 20}},
        {"pivot, scale, turn", 50, 50, 10, 5, 2, 2, kPi, {10, 5}, {50, 50}, {30, 40, 40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite parent;
        Quad* q = parent.add<Quad>(20, 10);
        q->setPosition(c.x, c.y);
        q->setPivot(c.pivotX, c.pivotY);
        q->setScaleX(c.scaleX);
        q->setScaleY(c.scaleY);
        q->setRotation(c.rotation);
        Point p = q->transformationMatrix().apply(c.local);
        EXPECT_NEAR(p.x, c.inParent.x, 1e-3);
        EXPECT_NEAR(p.y, c.inParent.y, 1e-3);
        // Going out to global space and back must give the same point, which checks the inverse of
        // each transform as well.
        Point back = q->globalToLocal(q->localToGlobal(c.local));
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
        expectRect(q->bounds(&parent), c.bounds);
    }
}

TEST(DisplayObject, BoundsInAnyOtherObjectsSpace) {
    Sprite root;
    Sprite* a = root.add<Sprite>();
    a->setPosition(100, 0);
    a->setScale(2);
    Sprite* b = root.add<Sprite>();
    b->setPosition(0, 50);
    Quad* q = a->add<Quad>(10, 10);
    q->setPosition(5, 5);
    expectRect(q->bounds(a), {5, 5, 10, 10});
    // The parent's scale applies before its position: x = 100 + 5 * 2 = 110, y = 5 * 2 = 10, size
    // 10 * 2 = 20.
    expectRect(q->bounds(&root), {110, 10, 20, 20});
    // Goes up to the shared root and down into b, whose offset of 50 is taken off: 10 - 50 = -40.
    expectRect(q->bounds(b), {110, -40, 20, 20});  // a sibling branch
    expectRect(q->bounds(q), {0, 0, 10, 10});
    expectRect(root.bounds(&root), {110, 10, 20, 20});  // containers hold their children
    // width and height stretch the object.
    q->setWidth(30);
    // Width is measured in the direct parent's space, so 30 / 10 = 3; the parent's own scale of 2
    // plays no part.
    EXPECT_NEAR(q->scaleX(), 3, 1e-4);
    EXPECT_NEAR(q->width(), 30, 1e-3);
}

TEST(Sprite, ChildOrderAndOwnership) {
    Sprite s;
    Quad* a = s.add<Quad>(1, 1);
    Quad* b = s.add<Quad>(1, 1);
    // Inserting at 0 moves the others up: the order is now c, a, b. The swap below makes it b, a,
    // c, and setChildIndex then c, b, a.
    Quad* c = s.addChildAt(std::make_unique<Quad>(1, 1), 0);
    a->setName("a");
    EXPECT_EQ(s.getChildIndex(c), 0);
    EXPECT_EQ(s.getChildIndex(a), 1);
    EXPECT_EQ(s.getChildByName("a"), a);
    s.swapChildren(c, b);
    EXPECT_EQ(s.getChildAt(0), b);
    EXPECT_EQ(s.getChildAt(2), c);
    s.setChildIndex(c, 0);
    EXPECT_EQ(s.getChildAt(0), c);

    // Detached children survive and can be added elsewhere; removed ones are destroyed.
    auto alive = a->lifeToken();
    // Ownership passes to kept, so the object stays at the same address without a parent.
    std::unique_ptr<Quad> kept = s.detachAs(a);
    EXPECT_EQ(kept.get(), a);
    EXPECT_EQ(a->parent(), nullptr);
    Sprite other;
    other.addChild(std::move(kept));
    EXPECT_EQ(a->parent(), &other);
    auto bAlive = b->lifeToken();
    // Destroys b, as nobody took over its ownership. The pointer may not be used afterwards; the
    // life token tells that the object is gone.
    b->removeFromParent();
    EXPECT_TRUE(bAlive.expired());
    EXPECT_FALSE(alive.expired());
    EXPECT_EQ(s.numChildren(), 1);
    // An index outside the list gives null.
    EXPECT_EQ(s.getChildAt(5), nullptr);
}

TEST(Sprite, StageEventsReachTheWholeSubtree) {
    Stage stage(480, 320);
    auto branch = std::make_unique<Sprite>();
    Quad* leaf = branch->add<Quad>(1, 1);
    std::vector<std::string> seen;
    leaf->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { seen.push_back("leaf on"); });
    leaf->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { seen.push_back("leaf off"); });
    // The listeners sit on the leaf, while only its parent is added: the events have to travel
    // down the branch.
    Sprite* raw = stage.addChild(std::move(branch));
    EXPECT_EQ(leaf->stage(), &stage);
    // The result must be kept, or the whole branch would be destroyed and leaf would dangle in the
    // next line.
    auto back = raw->detach();
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf on", "leaf off"}));
}

TEST(Sprite, HitTestsUseVisibleTouchableChildrenTopFirst) {
    Stage stage(480, 320);
    Quad* bottom = stage.add<Quad>(100, 100);
    Quad* top = stage.add<Quad>(50, 50);
    Sprite* group = stage.add<Sprite>();
    group->setPosition(200, 0);
    Quad* inGroup = group->add<Quad>(10, 10);

    struct Case {
        const char* what;
        std::function<void()> setUp;
        Point at;
        DisplayObject* want;
    };
    // At (10, 10) both quads overlap and the one added later lies on top; at (80, 80) only the 100
    // x 100 quad reaches. The group stands at x = 200, so (205, 5) is (5, 5) within it.
    const Case cases[] = {
        {"topmost wins", [] {}, {10, 10}, top},
        {"below the top one", [] {}, {80, 80}, bottom},
        {"transparent still covers", [&] { top->setAlpha(0); }, {10, 10}, top},
        {"invisible does not", [&] { top->setVisible(false); }, {10, 10}, bottom},
        {"untouchable does not", [&] { top->setTouchable(false); }, {10, 10}, bottom},
        {"inside a moved group", [] {}, {205, 5}, inGroup},
        {"untouchable group hides its children",
         [&] { group->setTouchable(false); },
         {205, 5},
         &stage},
        {"nothing there: the stage", [] {}, {400, 300}, &stage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the previous row's setUp changed, so the rows do not depend on their order.
        top->setAlpha(1), top->setVisible(true), top->setTouchable(true);
        group->setTouchable(true);
        c.setUp();
        EXPECT_EQ(stage.hitTest(c.at), c.want);
    }
}

TEST(EventDispatcher, BubblesUpAndStopsWhereAsked) {
    Sprite root;
    Sprite* mid = root.add<Sprite>();
    Quad* leaf = mid->add<Quad>(1, 1);
    std::vector<std::string> order;
    leaf->addEventListener("ping", [&](Event& e) {
        order.push_back("leaf");
        EXPECT_EQ(e.target(), leaf);
    });
    mid->addEventListener("ping", [&](Event& e) {
        order.push_back("mid");
        EXPECT_EQ(e.currentTarget(), mid);
        // Ends the way up after this object: root has a listener too, but must not be called.
        e.stopPropagation();
    });
    root.addEventListener("ping", [&](Event&) { order.push_back("root"); });
    leaf->dispatchEventWith("ping", true);
    EXPECT_EQ(order, (std::vector<std::string>{"leaf", "mid"}));
    order.clear();
    // Without bubbling only the target's own listeners run, so mid is left out as well.
    leaf->dispatchEventWith("ping", false);
    EXPECT_EQ(order, (std::vector<std::string>{"leaf"}));
}

TEST(EventDispatcher, ListenersMayRemoveListenersOrDestroyTheirObject) {
    Sprite root;
    Quad* leaf = root.add<Quad>(1, 1);
    int second = 0, parentCalls = 0;
    EventDispatcher::ListenerId secondId = 0;
    // The id is captured by reference and still 0 here; by the time of the dispatch it holds the
    // second listener's id. A removal takes effect within the running dispatch, so the second
    // listener is not called.
    leaf->addEventListener("go", [&](Event&) { leaf->removeEventListener(secondId); });
    secondId = leaf->addEventListener("go", [&](Event&) { ++second; });
    leaf->dispatchEventWith("go");
    EXPECT_EQ(second, 0);

    // The first listener destroys the object that is dispatching. Its remaining listeners must
    // then be skipped, and leaf may not be used after this dispatch.
    leaf->addEventListener("die", [&](Event&) { leaf->removeFromParent(); });
    leaf->addEventListener("die", [&](Event&) { ADD_FAILURE() << "called on a destroyed object"; });
    root.addEventListener("die", [&](Event&) { ++parentCalls; });
    leaf->dispatchEventWith("die", true);
    EXPECT_EQ(root.numChildren(), 0);
    EXPECT_EQ(parentCalls, 1);  // the bubbling path goes on past the destroyed target
}

TEST(Keeper, HoldsAnObjectOffTheListAndMovesItBetweenParents) {
    // The keeper owns the quad while it is on no parent; addTo hands it over to the parent and
    // remove takes it back.
    engine::display::Keeper<Quad> keeper(std::make_unique<Quad>(4, 4));
    Quad* quad = keeper.get();
    Sprite a, b;
    a.add<Quad>(1, 1);
    EXPECT_EQ(keeper.addTo(a, 0), quad);
    EXPECT_EQ(a.getChildIndex(quad), 0);
    keeper.addTo(b);  // straight from one parent to another
    EXPECT_EQ(quad->parent(), &b);
    // Only the quad added directly to a is left there.
    EXPECT_EQ(a.numChildren(), 1);
    keeper.remove();
    EXPECT_EQ(quad->parent(), nullptr);
    EXPECT_FALSE(keeper.onDisplay());
    keeper.remove();  // twice is harmless
    EXPECT_EQ(keeper.get(), quad);
    {
        // A quad on display shares its parent's fate, so leaving this block destroys it. The
        // keeper has to notice that: it then returns null and has nothing to add, and quad itself
        // dangles.
        Sprite doomed;
        keeper.addTo(doomed);
    }
    EXPECT_EQ(keeper.get(), nullptr);  // its parent destroyed it
    EXPECT_EQ(keeper.addTo(a), nullptr);
}

TEST(DisplayObject, TypedPropertiesAndTheirNamesReachTheSameValue) {
    using engine::anim::Prop;
    struct Belt : Sprite {
        float speed = 0;
        // Registers the address of the object's own field, so writes through the accessor land in
        // speed directly.
        Belt() { exposeFloat(Prop::speed, &speed); }
    } belt;
    // The single scale property sets both axes, which is why scaleY shows it.
    belt.accessorFor(Prop::scale).set(2);
    EXPECT_EQ(belt.scaleY(), 2);
    EXPECT_EQ(belt.accessor("scale").get(), 2);
    belt.accessor("alpha").set(3);  // through the setter, which clamps
    EXPECT_EQ(belt.accessorFor(Prop::alpha).get(), 1);
    belt.accessor("speed").set(5);
    EXPECT_EQ(belt.accessorFor(Prop::speed).get(), 5);
    belt.accessorFor(Prop::speed).set(7);
    EXPECT_EQ(belt.speed, 7);
    // A display object has no speed unless it exposes one.
    Sprite plain;
    EXPECT_FALSE(plain.accessorFor(Prop::speed));
    EXPECT_FALSE(plain.accessor("speed"));
}

TEST(DisplayObject, RotationIsReducedToOneTurnInOneStepAndANonFiniteAngleIsRefused) {
    constexpr float pi = std::numbers::pi_v<float>;
    struct Case {
        // Results lie above -pi and up to pi, so -pi itself becomes pi; -7.5 pi plus four full
        // turns of 2 pi is 0.5 pi.
        float set, expected;
    } cases[] = {{0.5f, 0.5f}, {2.5f * pi, 0.5f * pi}, {-pi, pi}, {-7.5f * pi, 0.5f * pi}};
    for (const auto& c : cases) {
        engine::display::Sprite s;
        s.setRotation(c.set);
        EXPECT_NEAR(s.rotation(), c.expected, 1e-3f) << c.set;
    }
    // At this size neighbouring floats are much further apart than one turn, so taking off 2 pi at
    // a time would never change the value. Rounding makes the exact angle meaningless, so only the
    // range is checked.
    for (float huge : {1e30f, -3e38f}) {  // many turns: one step, still an angle of one turn
        engine::display::Sprite s;
        s.setRotation(huge);
        EXPECT_GT(s.rotation(), -pi - 1e-6f) << huge;
        EXPECT_LE(s.rotation(), pi + 1e-6f) << huge;
    }
    for (float bad : {INFINITY, -INFINITY, NAN}) {
        engine::display::Sprite s;
        s.setRotation(1);
        // The refused call must leave the earlier angle of 1 in place.
        s.setRotation(bad);
        EXPECT_EQ(s.rotation(), 1) << bad;
    }
}
