/*
 * Pins down how keyframe curves and timelines turn a time into a value, first on bare data and
 * then through a posed armature. The first two tests call Curve::apply and sample directly with
 * hand-computed results. The last builds the "Walker" fixture, advances its animations in steps
 * and reads bones, slots and displays back, so it also covers the path from timeline to picture.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "SkeletonTestSupport.h"
#include "engine/display/Image.h"
#include "engine/skeleton/Keyframe.h"

using namespace engine::skeleton;
using namespace skeletontest;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

TEST(Keyframes, CurvesEaseProgress) {
    const Curve linear{};
    const Curve stepped{Curve::Kind::Stepped};
    const Curve easeInOut{Curve::Kind::Bezier, 0.42f, 0, 0.58f, 1};
    const Curve easeOut{Curve::Kind::Bezier, 0, 0, 0.58f, 1};
    const Curve straightBezier{Curve::Kind::Bezier, 0.25f, 0.25f, 0.75f, 0.75f};
    // Both control points sit at y 1.5, above the end value. At t 0.5 the symmetric x gives the
    // parameter 0.5, so y is 0.375 * 1.5 + 0.375 * 1.5 + 0.125 = 1.25, which shows that the result
    // isn't clamped to 1.
    const Curve overshoot{Curve::Kind::Bezier, 0.3f, 1.5f, 0.7f, 1.5f};
    struct Case {
        const char* what;
        Curve curve;
        float t, want, tolerance;
    };
    const Case cases[] = {
        {"linear", linear, 0.25f, 0.25f, 1e-6f},
        {"stepped holds", stepped, 0.99f, 0, 0},
        {"ease in-out is symmetric", easeInOut, 0.5f, 0.5f, 1e-4f},
        {"ease in-out starts slow", easeInOut, 0.25f, 0.1291f, 1e-3f},
        {"ease in-out ends slow", easeInOut, 0.75f, 0.8709f, 1e-3f},
        {"ease out starts fast", easeOut, 0.25f, 0.3781f, 1e-3f},
        {"straight control points", straightBezier, 0.3f, 0.3f, 1e-4f},
        {"overshoot passes 1", overshoot, 0.5f, 1.25f, 1e-3f},
        {"ends are fixed", easeInOut, 1, 1, 0},
        {"starts are fixed", overshoot, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.curve.apply(c.t), c.want, c.tolerance);
    }
}

TEST(Keyframes, TimelinesSampleBetweenKeys) {
    // A curve belongs to the key that opens a segment. The stepped key at 0.6 therefore holds 30
    // at 0.9, while 1.2 lies halfway between 70 and 90 and gives 80. Times before the first key or
    // after the last take that key's value.
    const std::vector<Keyframe<float>> keys = {
        {0.2f, 10, {}}, {0.6f, 30, {Curve::Kind::Stepped}},
        {1.0f, 50, {}}, {1.0f, 70, {}},  // a jump at 1.0: the later key wins there
        {1.4f, 90, {}},
    };
    struct Case {
        float time, want;
    };
    const Case cases[] = {
        {0, 10}, {0.2f, 10}, {0.4f, 20}, {0.6f, 30}, {0.9f, 30}, {1.0f, 70}, {1.2f, 80}, {2, 90},
    };
    for (const Case& c : cases) EXPECT_NEAR(sample(keys, c.time), c.want, 1e-4) << c.time;

    const std::vector<Keyframe<Color>> colors = {{0, {1, 1, 1, 1}, {}}, {1, {0, 0.5f, 1, 0}, {}}};
    EXPECT_EQ(sample(colors, 0.5f), (Color{0.5f, 0.75f, 1, 0.5f}));
    const std::vector<Keyframe<int>> displays = {{0, 2, {}}, {0.5f, 0, {}}};
    EXPECT_EQ(sample(displays, 0.49f), 2) << "indices never blend";
    EXPECT_EQ(sample(displays, 0.5f), 0);
}

// The fixture's animations, as the posed armature shows them.
TEST(Keyframes, ArmaturePosesFollowTheTimelines) {
    auto factory = walkerFactory();
    auto walker = factory->buildArmature("Walker");
    ASSERT_TRUE(walker);
    auto* body = walker->getBone("body");
    auto* head = walker->getBone("head");
    // The world matrix holds no angle, so the rotation is recovered from its first column in
    // radians; the table's degrees are converted to match.
    auto headAngle = [&] {
        const auto& m = head->worldMatrix();
        return std::atan2(m.b, m.a);
    };
    ASSERT_TRUE(walker->play("walk"));
    struct Pose {
        double step;
        float bodyY, headDegrees;
    };
    // The body rises 4 from its setup y -8 and comes back; the head turns to 10 degrees.
    const Pose walk[] = {{0, -8, 0},
                         {0.25, -10, 5},
                         {0.25, -12, 10},
                         {0.25, -10, 5},
                         {0.5, -10, 5} /* on into the second pass */};
    // Steps are deltas, so the poses are taken at 0, 0.25, 0.5, 0.75 and 1.25 in total; the last
    // wraps to 0.25 and must match the second row.
    for (const Pose& p : walk) {
        walker->advanceTime(p.step);
        SCOPED_TRACE(walker->animationState().time());
        EXPECT_NEAR(body->worldMatrix().ty, p.bodyY, 1e-4);
        EXPECT_NEAR(headAngle(), p.headDegrees * kPi / 180, 1e-5);
    }

    ASSERT_TRUE(walker->play("fade"));
    walker->advanceTime(0.5);
    auto* bodySlot = walker->getSlot("body");
    EXPECT_EQ(bodySlot->color(), (Color{1, 0.75f, 0.5f, 0.75f}));
    auto* picture = static_cast<engine::display::Image*>(bodySlot->display());
    // Colour and alpha part ways here: red 1, green 0.75 and blue 0.5 become ff, bf and 80 on the
    // image, while alpha 0.75 goes to its parent container.
    EXPECT_EQ(picture->color(), 0xffbf80u) << "the slot colour tints its picture";
    EXPECT_FLOAT_EQ(picture->parent()->alpha(), 0.75f);

    auto* mouth = walker->getSlot("mouth")->childArmature();
    ASSERT_TRUE(mouth);
    auto* lips = mouth->getSlot("lips");
    ASSERT_TRUE(mouth->play("talk"));
    // The steps add up to 0.1, 0.25, 0.35 and 0.45.
    const std::pair<double, int> talk[] = {{0.1, 1}, {0.15, 0}, {0.1, 1}, {0.1, 1}};
    for (auto [step, index] : talk) {
        mouth->advanceTime(step);
        EXPECT_EQ(lips->displayIndex(), index) << mouth->animationState().time();
        EXPECT_TRUE(lips->display()->visible());
    }
}
