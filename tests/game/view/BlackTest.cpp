// The black cover and its running white car, built from the baked first asset group.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/skeleton/Armature.h"
#include "game/tools/display/ArmatureClip.h"
#include "game/view/Black.h"
#include "game/view/CarWite.h"
#include "tests/game/utils/BakedGroups.h"

using engine::anim::AnimationClock;
using game::Black;

namespace {

// The baked group is loaded once for the whole suite, while each test gets its own Black. The
// animation clock is shared by the process, so it is purged on both sides of a test to keep one
// test's car out of the next.
class BlackTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        baked = new BakedGroups();
        ASSERT_TRUE(baked->load(game::AssetsOrganizer::START_ASSETS));
    }
    static void TearDownTestSuite() {
        delete baked;
        baked = nullptr;
    }
    void SetUp() override { AnimationClock::shared().purge(); }
    void TearDown() override { AnimationClock::shared().purge(); }

    const engine::skeleton::Armature& armature() const {
        auto* clip = dynamic_cast<game::ArmatureClip*>(black.car()->getChildAt(0));
        EXPECT_NE(clip, nullptr);
        EXPECT_NE(clip->armature(), nullptr);
        return *clip->armature();
    }
    // Read from the armature itself, so it shows whether the skeleton really moved and not merely
    // whether the car is registered.
    float animationTime() const { return armature().animationState().time(); }
    // Whether the car is on the clock and its animation moves when the clock does.
    bool runs() {
        // Each call pushes the shared clock on by 0.1 s, so asking also moves a running car
        // forward.
        const float before = animationTime();
        AnimationClock::shared().advanceTime(0.1);
        return AnimationClock::shared().contains(black.car()) && animationTime() != before;
    }

    static inline BakedGroups* baked = nullptr;
    // Dereferences the suite's baked group, which therefore has to be loaded before a test object
    // is made.
    Black black{*baked->assets, &baked->factory()};
};

}  // namespace

TEST_F(BlackTest, PictureOverlapsEveryEdgeAndTheCarStandsLow) {
    black.setSize(960, 640);
    auto* picture = dynamic_cast<engine::display::Image*>(black.getChildAt(0));
    ASSERT_NE(picture, nullptr);
    const auto box = picture->bounds(&black);
    EXPECT_FLOAT_EQ(box.x, -10);
    EXPECT_FLOAT_EQ(box.y, -10);
    // 960 plus 10 on both sides; the height is likewise 640 + 20.
    EXPECT_FLOAT_EQ(box.width, 980);
    EXPECT_FLOAT_EQ(box.height, 660);
    EXPECT_EQ(black.getChildAt(1), black.car()) << "the car in front";
    EXPECT_FLOAT_EQ(black.car()->x(), 480);
    EXPECT_FLOAT_EQ(black.car()->y(), 0.66f * 640);
}

TEST_F(BlackTest, TheCarRunsOnlyBetweenStartAndStopAndAgainAfterAPurge) {
    EXPECT_FALSE(runs()) << "before any start";
    black.start();
    EXPECT_TRUE(runs());
    black.stop();
    EXPECT_FALSE(runs());
    // Stopping halts the armature's own playback as well as taking the car off the clock.
    EXPECT_FALSE(armature().isPlaying());
    black.start();
    EXPECT_TRUE(runs()) << "started again";
    // The purge takes the car off the clock without a call to stop, so the next start must
    // register it again and not rely on having done so before.
    AnimationClock::shared().purge();  // as the level run does at a level's end
    EXPECT_FALSE(runs());
    black.start();
    EXPECT_TRUE(runs()) << "started after the purge";
}

TEST_F(BlackTest, AHiddenCarKeepsRunningAndShowsLaterInMidRun) {
    black.start(false);
    EXPECT_FALSE(black.car()->visible());
    EXPECT_TRUE(runs());
    const float midRun = animationTime();
    // A start on a car that is already running changes its visibility and leaves the animation
    // time alone.
    black.start(true);
    EXPECT_TRUE(black.car()->visible());
    EXPECT_FLOAT_EQ(animationTime(), midRun) << "not played again from its start";
    EXPECT_TRUE(runs());
}
