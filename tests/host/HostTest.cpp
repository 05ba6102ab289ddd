// The host's ownership of the clocks, its frame order, and the lost-context
// notice reaching asset managers through it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/IAnimatable.h"
#include "engine/anim/Tweenable.h"
#include "engine/assets/AssetManager.h"
#include "engine/host/Host.h"

using engine::anim::AnimationClock;
using engine::anim::TweenManager;
using engine::app::Timers;
using engine::host::Host;

namespace {

const Host::Config kConfig{
    .window = {.width = 480, .height = 320, .hidden = true}, .stageWidth = 480, .stageHeight = 320};

// Counts calls and ignores the time passed, so a test can tell whether the animation clock ran it
// at all.
struct Counter : engine::anim::IAnimatable {
    int advances = 0;
    void advanceTime(double) override { ++advances; }
};

// Compares addresses, not contents: shared() must hand back the very objects passed in.
void expectShared(AnimationClock& clock, TweenManager& tweens, Timers& timers) {
    EXPECT_EQ(&AnimationClock::shared(), &clock);
    EXPECT_EQ(&TweenManager::shared(), &tweens);
    EXPECT_EQ(&Timers::shared(), &timers);
}

}  // namespace

TEST(Host, SharedClocksAreTheRunningHostsAndComeBackWhenItGoes) {
    // Taken before any host exists, these are the objects shared() must return once both hosts are
    // gone.
    auto& clock = AnimationClock::shared();
    auto& tweens = TweenManager::shared();
    auto& timers = Timers::shared();
    {
        Host outer(kConfig);
        ASSERT_TRUE(outer.ok()) << outer.runtime().error();
        expectShared(outer.animationClock(), outer.tweens(), outer.timers());
        {
            Host inner(kConfig);
            expectShared(inner.animationClock(), inner.tweens(), inner.timers());
        }
        // The inner host is gone here, so the outer one's clocks must be shared again, not those
        // from before both hosts.
        expectShared(outer.animationClock(), outer.tweens(), outer.timers());
    }
    expectShared(clock, tweens, timers);
}

TEST(Host, ANewHostStartsWithNothingLeftOnItsClocks) {
    Counter counter;
    engine::anim::Tweenable target;
    bool fired = false;
    {
        Host first(kConfig);
        // Nothing takes these three off again before the first host goes, and the zero timeout
        // would be due on the next frame.
        AnimationClock::shared().add(&counter);
        TweenManager::shared().to(target, 1, {});
        Timers::shared().setTimeout(0, [&] { fired = true; });
    }
    Host second(kConfig);
    second.runtime().useManualClock();
    // The animation clock advances only while the GPU list runs, so without this the counter would
    // stay at zero even if it had been carried over.
    second.gpu().start();
    second.frame(0.1);
    EXPECT_EQ(AnimationClock::shared().size(), 0u);
    EXPECT_EQ(TweenManager::shared().size(), 0u);
    EXPECT_EQ(counter.advances, 0);
    EXPECT_FALSE(fired);
}

TEST(Host, FramesRunTimersAndTweensAlwaysAndTheAnimationClockWhileTheGpuListRuns) {
    Host host(kConfig);
    host.runtime().useManualClock();
    Counter counter;
    host.animationClock().add(&counter);
    engine::anim::Tweenable target;
    int completions = 0, fired = 0;
    // A frame of 0.1 is longer than this tween of 0.05, so one frame completes it; the timeout of
    // 50 is expected to run out in that same frame.
    host.tweens().to(target, 0.05, {.onComplete = [&] { ++completions; }});
    host.timers().setTimeout(50, [&] { ++fired; });
    host.frame(0.1);
    EXPECT_EQ(counter.advances, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fired, 1);
    host.gpu().start();
    host.frame(0.1);
    EXPECT_EQ(counter.advances, 1);
}

TEST(Host, ALostContextReachesEveryLivingAssetManagerOnce) {
    Host host(kConfig);
    ASSERT_TRUE(host.ok()) << host.runtime().error();
    auto first = std::make_unique<engine::assets::AssetManager>();
    engine::assets::AssetManager second;
    std::vector<int> restored;
    first->addTexturesRestoredListener([&] { restored.push_back(1); });
    second.addTexturesRestoredListener([&] { restored.push_back(2); });
    // The event is built by hand and passed straight to the runtime, so no real device has to be
    // lost.
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    host.runtime().handleEvent(reset);
    EXPECT_EQ(restored, (std::vector<int>{1, 2}));
    // With the first manager destroyed, the second reset must add just one more 2.
    first.reset();
    host.runtime().handleEvent(reset);
    EXPECT_EQ(restored, (std::vector<int>{1, 2, 2}));
}
