#include <gtest/gtest.h>

#include <any>
#include <numbers>

#include "SkeletonTestSupport.h"
#include "engine/anim/TweenManager.h"
#include "engine/display/Event.h"

using namespace engine::skeleton;
using engine::display::Event;
using engine::render::Point;
using engine::render::Rect;
using namespace skeletontest;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// What an armature dispatched, in order: "complete" or the frame event's name.
struct Recorder {
    std::vector<std::string> seen;
    void listen(Armature& a) {
        a.addEventListener(Armature::COMPLETE, [this](Event&) { seen.push_back("complete"); });
        a.addEventListener(Armature::FRAME_EVENT, [this](Event& e) {
            seen.push_back(std::any_cast<std::string>(e.data()));
        });
    }
    int count(const std::string& what) const {
        return int(std::count(seen.begin(), seen.end(), what));
    }
};

void advanceFor(Armature& a, double seconds, double step = 0.05) {
    for (double t = 0; t < seconds - 1e-9; t += step) a.advanceTime(step);
}

Point centreOf(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

class ArmatureTest : public ::testing::Test {
protected:
    std::unique_ptr<SkeletonFactory> factory = walkerFactory();
    std::unique_ptr<Armature> walker = factory->buildArmature("Walker");
};

}  // namespace

TEST_F(ArmatureTest, CompletionComesOncePerPlayAfterTheUpdate) {
    Recorder events;
    events.listen(*walker);
    walker->addEventListener(Armature::COMPLETE, [this](Event&) {
        // Dispatched after the advance: the last frame is already shown.
        EXPECT_FALSE(walker->isPlaying());
        EXPECT_NEAR(walker->getBone("head")->worldMatrix().a, 1.2, 1e-5);
    });
    ASSERT_TRUE(walker->play("wave"));  // two passes of 0.5 s, "hello" at 0.25 of each
    advanceFor(*walker, 3);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"hello", "hello", "complete"}));

    // Every play completes once more; a long step jumps to the end.
    for (double step : {0.1, 10.0}) {
        events.seen.clear();
        walker->play("wave");
        advanceFor(*walker, 2, step);
        EXPECT_EQ(events.count("complete"), 1) << step;
    }

    // A loop count of 0 never completes.
    events.seen.clear();
    walker->play("walk");
    advanceFor(*walker, 5, 0.1);
    EXPECT_EQ(events.count("complete"), 0);
    EXPECT_EQ(events.count("step"), 5);
}

TEST_F(ArmatureTest, ListenersMayReplayDisposeOrDestroy) {
    // A new play from a frame event drops the completion of the play it replaced.
    Recorder events;
    events.listen(*walker);
    int hellos = 0;
    walker->addEventListener(Armature::FRAME_EVENT, [this, &hellos](Event&) {
        if (++hellos == 2) walker->play("walk");
    });
    walker->play("wave");
    walker->advanceTime(0.5);
    walker->advanceTime(0.5);  // "hello" of the second pass, then the end of the play
    EXPECT_EQ(events.count("complete"), 0);
    EXPECT_EQ(walker->currentAnimation(), "walk");

    // A completion listener that disposes the armature, and one that destroys it.
    walker->play("wave");
    walker->addEventListener(Armature::COMPLETE, [this](Event&) { walker->dispose(); });
    walker->advanceTime(5);
    EXPECT_TRUE(walker->isDisposed());
    EXPECT_EQ(walker->numChildren(), 0);

    engine::display::Sprite stage;
    auto* owned = stage.addChild(factory->buildArmature("Walker"));
    owned->addEventListener(Armature::COMPLETE, [owned](Event&) { owned->removeFromParent(); });
    owned->play("fade");
    owned->advanceTime(2);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(ArmatureTest, StopHaltsAndResumeGoesOn) {
    walker->resume();
    EXPECT_EQ(walker->currentAnimation(), "walk") << "a first resume plays the default animation";
    walker->advanceTime(0.25);
    walker->stop();
    walker->advanceTime(1);
    EXPECT_FLOAT_EQ(walker->animationState().time(), 0.25f);
    EXPECT_FALSE(walker->isPlaying());
    walker->resume();
    walker->advanceTime(0.25);
    EXPECT_FLOAT_EQ(walker->animationState().time(), 0.5f);

    walker->play("fade");
    walker->advanceTime(0.4);
    walker->play("fade");
    EXPECT_FLOAT_EQ(walker->animationState().time(), 0) << "play starts from the first frame";
    EXPECT_EQ(walker->getSlot("body")->color(), Color{}) << "and shows it at once";

    testing::internal::CaptureStderr();
    EXPECT_FALSE(walker->play("dance"));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("armature 'Walker' has no animation 'dance'"), std::string::npos) << log;
    EXPECT_EQ(walker->currentAnimation(), "fade");
    EXPECT_TRUE(walker->isPlaying());
}

TEST_F(ArmatureTest, NestedArmatureLivesInItsSlot) {
    Armature* mouth = walker->getSlot("mouth")->childArmature();
    ASSERT_TRUE(mouth);
    EXPECT_EQ(mouth->data().name, "Mouth");
    EXPECT_EQ(walker->getBone("mouth")->childArmature(), mouth);
    EXPECT_EQ(walker->getBone("eyes")->childArmature(), nullptr);
    EXPECT_EQ(mouth->currentAnimation(), "E_NEAUTRAL") << "it plays its default at once";
    EXPECT_TRUE(walker->contains(mouth));

    // The parent's advance moves it and then delivers its events; a listener
    // that starts the neutral animation again sees a finished play.
    Recorder events;
    events.listen(*mouth);
    mouth->addEventListener(Armature::COMPLETE, [mouth](Event&) { mouth->play("E_NEAUTRAL"); });
    ASSERT_TRUE(mouth->play("talk"));
    advanceFor(*walker, 1);
    EXPECT_EQ(events.count("complete"), 1);
    EXPECT_EQ(mouth->currentAnimation(), "E_NEAUTRAL");
    EXPECT_EQ(mouth->getSlot("lips")->displayIndex(), 0);

    // It follows the bone it hangs on.
    Rect before = mouth->bounds(walker.get());
    walker->getBone("head")->offset().y = 7;
    walker->advanceTime(0);
    Rect after = mouth->bounds(walker.get());
    EXPECT_NEAR(after.y - before.y, 7, 1e-4);

    walker->dispose();
    EXPECT_EQ(walker->numChildren(), 0);
    EXPECT_EQ(walker->getSlot("mouth"), nullptr);
    EXPECT_EQ(walker->getBone("mouth"), nullptr);
}

TEST_F(ArmatureTest, BoneOffsetMovesTheDisplay) {
    auto eyes = [this] { return walker->getSlot("eyes")->display(); };
    // The eye picture, a trimmed 12 x 12 frame, is centred on its bone: root 0,
    // body -8, head -8, eyes -10.
    Point start = centreOf(eyes()->bounds(walker.get()));
    EXPECT_NEAR(start.x, 0, 1e-4);
    EXPECT_NEAR(start.y, -26, 1e-4);
    // The head's pivot (8, 16) is the middle of its bottom edge, on its bone.
    Rect head = walker->getSlot("head")->display()->bounds(walker.get());
    EXPECT_NEAR(head.x, -8, 1e-4);
    EXPECT_NEAR(head.bottom(), -16, 1e-4);

    struct Case {
        const char* bone;
        Transform offset;
        Point eyes;  // where the eye picture's centre goes
    };
    const Case cases[] = {
        {"eyes", {5, -2}, {5, -28}},
        {"head", {3, 0}, {3, -26}},            // children follow
        {"head", {0, 0, kPi / 2}, {10, -16}},  // the eyes turn about the head bone
        {"head", {0, 0, 0, 2, 2}, {0, -36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bone));
        walker->getBone(c.bone)->offset() = c.offset;
        walker->advanceTime(0);
        Point p = centreOf(eyes()->bounds(walker.get()));
        EXPECT_NEAR(p.x, c.eyes.x, 1e-3);
        EXPECT_NEAR(p.y, c.eyes.y, 1e-3);
        walker->getBone(c.bone)->offset() = {};
    }

    // Tweens move the offset by name; the next advance shows it.
    engine::anim::TweenManager tweens;
    Bone* bone = walker->getBone("eyes");
    bone->offset().x = 5;
    tweens.to(*bone, 0.3, {.to = {{"x", 0}, {"y", 4}}});
    for (int i = 0; i < 10; ++i) {
        tweens.advanceTime(0.05);
        walker->advanceTime(0.05);
    }
    Point back = centreOf(eyes()->bounds(walker.get()));
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, -22, 1e-4);

    // A tween on a bone of a disposed armature is dropped unharmed.
    tweens.to(*bone, 1, {.to = {{"x", 9}}});
    walker->dispose();
    tweens.advanceTime(0.5);
    EXPECT_EQ(tweens.size(), 0u);
}
