// The fade cover: fades end in their callbacks, and a cover laid again cancels the fade under way.
#include <gtest/gtest.h>

#include "engine/anim/TweenManager.h"
#include "game/view/FadeCover.h"
#include "tests/game/utils/BakedGroups.h"

using engine::anim::TweenManager;
using engine::display::Sprite;
using game::FadeCover;

namespace {

// Fades are stepped by hand through the shared TweenManager, so no real time passes. The baked
// assets are loaded once for the suite, and each test gets a fresh screen and cover.
class FadeCoverTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        baked = new BakedGroups();
        ASSERT_TRUE(baked->load(game::AssetsOrganizer::START_ASSETS));
    }
    static void TearDownTestSuite() {
        delete baked;
        baked = nullptr;
    }
    static inline BakedGroups* baked = nullptr;
    Sprite screen;
    FadeCover cover{*baked->assets, 480, 320};
    int done = 0;
};

}  // namespace

TEST_F(FadeCoverTest, AFadeOutLiftsTheCoverOffTheScreenBeforeItsCallback) {
    screen.add<Sprite>();
    cover.fadeOut(screen, 0.3, 0.2, [this] {
        // By the time the callback runs the cover is already off the screen, so the callback may
        // lay a new one.
        EXPECT_EQ(cover.onScreen(), nullptr);
        ++done;
    });
    ASSERT_NE(cover.onScreen(), nullptr);
    EXPECT_EQ(screen.getChildAt(screen.numChildren() - 1), cover.onScreen()) << "on top";
    EXPECT_FLOAT_EQ(cover.onScreen()->alpha(), 1);
    // The cover reaches 10 past both sides: 480 + 20 = 500.
    EXPECT_FLOAT_EQ(cover.onScreen()->bounds(&screen).width, 500) << "overlaps every edge";
    // The two times add up to 0.5 s, so the callback is still due at 0.4 and has run by 0.6.
    TweenManager::shared().advanceTime(0.4);
    EXPECT_EQ(done, 0);
    TweenManager::shared().advanceTime(0.2);
    EXPECT_EQ(done, 1);
}

TEST_F(FadeCoverTest, ACoverLaidAgainCancelsTheFadeUnderWay) {
    cover.fadeIn(screen, 0.3, 0, [this] { ++done; });
    TweenManager::shared().advanceTime(0.1);
    // This sprite lands above the cover, so laying it again has to bring it back to the front.
    screen.add<Sprite>();
    cover.lay(screen, 0.5);
    // Far longer than what was left of the fade, so a callback that survived would have run by
    // now.
    TweenManager::shared().advanceTime(1);
    EXPECT_EQ(done, 0);
    ASSERT_NE(cover.onScreen(), nullptr);
    EXPECT_FLOAT_EQ(cover.onScreen()->alpha(), 0.5);
    EXPECT_EQ(screen.getChildAt(screen.numChildren() - 1), cover.onScreen()) << "on top again";
}
