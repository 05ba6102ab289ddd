#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/overlay/Clip.h"
#include "engine/overlay/OverlayLayer.h"

using engine::app::ScreenInfo;
using namespace engine::display;
using namespace engine::overlay;

namespace {

// A start-up animation of 145 frames with a character clip whose labelled
// sequences the timeline's actions start and stop.
struct Preloader {
    OverlayLayer layer{ScreenInfo{960, 640, 160, "test"}};
    Clip* intro = nullptr;
    Clip* clown = nullptr;
    int completedOnTick = 0;
    int completions = 0;
    int tick = 0;

    Preloader() {
        intro = layer.stage().add<Clip>(145);
        clown = intro->addPart("clown", std::make_unique<Clip>(100));
        clown->stop();
        const std::pair<const char*, int> labels[] = {
            {"eyes", 10}, {"after", 20}, {"fall", 30}, {"smile", 40}};
        for (auto [label, frame] : labels) clown->addFrameLabel(label, frame);
        intro->addFrameScript(9, [this] { clown->gotoAndPlay("eyes"); });
        intro->addFrameScript(66, [this] { clown->gotoAndStop("after"); });
        intro->addFrameScript(80, [this] { clown->gotoAndStop("fall"); });
        intro->addFrameScript(90, [this] { clown->gotoAndPlay("smile"); });
        intro->addFrameScript(145, [this] {
            intro->dispatchEventWith("preloader_complete", true);
            intro->stop();
        });
        layer.stage().addEventListener("preloader_complete", [this](Event&) {
            ++completions;
            completedOnTick = tick;
        });
    }
    void runTo(int lastTick) {
        while (tick < lastTick) {
            ++tick;
            layer.advanceTime(1.0 / 40);
        }
    }
};

}  // namespace

TEST(OverlayClip, TheTimelineRunsItsActionsOneFramePerFrameEvent) {
    Preloader p;
    // {tick, frame of the timeline, frame of the child clip} after that tick.
    const int expected[][3] = {
        {1, 1, 1},    {8, 8, 1},      {9, 9, 10},     {10, 10, 11},   {65, 65, 66},
        {66, 66, 20}, {70, 70, 20},   {80, 80, 30},   {89, 89, 30},   {90, 90, 40},
        {91, 91, 41}, {144, 144, 94}, {145, 145, 95}, {200, 145, 50},  // the child loops
    };
    for (const auto& [tick, frame, clownFrame] : expected) {
        p.runTo(tick);
        SCOPED_TRACE("after tick " + std::to_string(tick));
        EXPECT_EQ(p.intro->currentFrame(), frame);
        EXPECT_EQ(p.clown->currentFrame(), clownFrame);
    }
    // The last frame shows 144 frames, 3.6 s at 40 frames per second, after the first.
    EXPECT_EQ(p.completions, 1);
    EXPECT_EQ(p.completedOnTick, 145);
    EXPECT_FALSE(p.intro->isPlaying());
}

TEST(OverlayClip, JumpsRunTheActionOfTheFrameTheyEnter) {
    OverlayLayer layer{ScreenInfo{100, 100, 160, "test"}};
    auto* clip = layer.stage().add<Clip>(5);
    std::vector<int> entered;
    clip->onFrameEntered = [&](int frame) { entered.push_back(frame); };
    std::map<int, int> runs;
    for (int f = 1; f <= 5; ++f) clip->addFrameScript(f, [&runs, f] { ++runs[f]; });
    // Frame 3's action jumps on: frame 4 is entered after it returns, not inside it.
    bool inThree = false;
    clip->addFrameScript(3, [&] {
        ++runs[3];
        inThree = true;
        int fourBefore = runs[4];
        clip->gotoAndStop(4);
        EXPECT_EQ(runs[4], fourBefore);
        inThree = false;
    });
    clip->addFrameScript(4, [&] {
        EXPECT_FALSE(inThree);
        ++runs[4];
    });
    clip->addFrameLabel("three", 3);

    for (int i = 0; i < 2; ++i) layer.advanceTime(0.01);
    EXPECT_EQ(entered, (std::vector<int>{1, 2}));
    clip->gotoAndPlay("three");  // runs 3, which stops on 4
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndStop(4);  // already there: nothing runs again
    EXPECT_EQ(runs[4], 1);
    clip->gotoAndPlay(99);  // clamped to the last frame
    EXPECT_EQ(clip->currentFrame(), 5);
    layer.advanceTime(0.01);  // the jumped-to frame shows for one frame
    EXPECT_EQ(clip->currentFrame(), 5);
    layer.advanceTime(0.01);  // then the timeline loops
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(entered, (std::vector<int>{1, 2, 3, 4, 5, 1}));
    EXPECT_EQ(runs[1], 2);

    EXPECT_THROW(clip->gotoAndPlay("missing"), std::invalid_argument);
    EXPECT_THROW(clip->addFrameLabel("late", 6), std::invalid_argument);

    // An action that throws leaves the timeline working.
    clip->addFrameScript(2, [] { throw std::runtime_error("broken action"); });
    EXPECT_THROW(layer.advanceTime(0.01), std::runtime_error);
    layer.advanceTime(0.01);  // enters 3, whose action still runs and stops on 4
    EXPECT_EQ(clip->currentFrame(), 4);

    // A clip off the stage gets no frame events; an action may remove its own clip.
    auto* other = layer.stage().add<Clip>(3);
    auto parked = clip->parent()->detachAs(clip);
    parked->play();
    other->addFrameScript(2, [other] { other->removeFromParent(); });
    for (int i = 0; i < 3; ++i) layer.advanceTime(0.01);
    EXPECT_EQ(parked->currentFrame(), 4);
    EXPECT_EQ(layer.stage().numChildren(), 0);
}

TEST(OverlayClip, PartsAreReachedByNameAndKind) {
    Clip gate;
    gate.setName("gate");
    gate.addPart("qtext", std::make_unique<TextField>(100, 30, "3+4=?"));
    auto* answer = gate.addPart("but1", std::make_unique<Clip>());
    answer->addPart("numberT", std::make_unique<TextField>(40, 30, "7"));
    gate.addPart("bad", std::make_unique<Quad>(10, 10));

    EXPECT_EQ(gate.part<TextField>("qtext")->text(), "3+4=?");
    EXPECT_EQ(gate.part<Clip>("but1")->part<TextField>("numberT")->text(), "7");
    EXPECT_EQ(gate.part("bad"), gate.getChildAt(2));
    EXPECT_THROW(gate.part<TextField>("but1"), std::out_of_range);  // another kind
    EXPECT_THROW(gate.part("closebut"), std::out_of_range);
}
