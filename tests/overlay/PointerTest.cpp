/*
 * Sends raw pointer phases through an overlay layer and checks which display object receives the
 * resulting events, in which order, and whether the overlay claims the pointer. The press decides
 * the owner: later moves and the release of the same id follow that decision wherever they land.
 * Most tests build a small tree on the stage, log or count events with listeners, and compare the
 * result with the expected sequence. The last test adds a display list beneath the overlay to see
 * which pointers pass through to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/DisplayList.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "engine/overlay/Clip.h"
#include "engine/overlay/OverlayLayer.h"
#include "engine/overlay/PointerEvent.h"

using engine::app::PointerPhase;
using engine::app::ScreenInfo;
using namespace engine::display;
using namespace engine::overlay;

namespace {

const char* const kTypes[] = {PointerEvent::PRESS, PointerEvent::RELEASE,
                              PointerEvent::RELEASE_OUTSIDE, PointerEvent::CLICK,
                              PointerEvent::MOVE};

// An object without a name also reads as "stage", so a test has to name whatever it wants to tell
// apart in the log.
std::string nameOf(EventDispatcher* d) {
    auto* object = dynamic_cast<DisplayObject*>(d);
    return object && !object->name().empty() ? object->name() : "stage";
}

// Writes "listener.type@target" for every pointer event reaching the objects.
void record(std::vector<std::string>& log, std::initializer_list<DisplayObject*> objects) {
    // The listeners keep a reference to `log`, so it has to stay alive for as long as events are
    // sent. Entries follow dispatch order: for a press on a button, its own listener writes before
    // the stage's.
    for (DisplayObject* object : objects)
        for (const char* type : kTypes)
            object->addEventListener(type, [&log](Event& e) {
                log.push_back(nameOf(e.currentTarget()) + "." + e.type() + "@" +
                              nameOf(e.target()));
            });
}

// `stage` is initialised from `layer`, so `layer` has to stay declared first.
struct Overlay {
    OverlayLayer layer{ScreenInfo{800, 600, 160, "test"}};
    Stage& stage = layer.stage();

    // Sends a single phase, so a full tap takes two calls with the same id. The result tells
    // whether the overlay took the pointer.
    bool tap(int id, PointerPhase phase, float x, float y) {
        return layer.routePointer(id, phase, x, y);
    }
};

}  // namespace

TEST(OverlayPointer, PressAndReleaseEndAsClickOrReleaseOutside) {
    struct Case {
        const char* what;
        float releaseX, releaseY;
        std::vector<std::string> expected;
    };
    // With the panel at (100, 100), the button covers x 100 to 200 and y 100 to 150, and the other
    // quad starts at x 300. The press at (150, 120) hits the button; (320, 120) hits the other
    // quad and (700, 500) hits neither.
    const Case cases[] = {
        {"released over the button",
         150,
         120,
         {"button.press@button", "stage.press@button", "button.release@button",
          "stage.release@button", "button.click@button", "stage.click@button"}},
        {"released over another object",
         320,
         120,
         {"button.press@button", "stage.press@button", "stage.release@other",
          "button.releaseOutside@button", "stage.releaseOutside@button"}},
        {"released over the bare stage",
         700,
         500,
         {"button.press@button", "stage.press@button", "stage.release@stage",
          "button.releaseOutside@button", "stage.releaseOutside@button"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Overlay o;
        auto* panel = o.stage.add<Clip>();
        panel->setPosition(100, 100);
        panel->addPart("button", std::make_unique<Quad>(100, 50));
        panel->addPart("other", std::make_unique<Quad>(100, 50))->setX(200);
        std::vector<std::string> log;
        // The other quad is not recorded, so a release over it appears only through the stage, as
        // "stage.release@other".
        record(log, {panel->part("button"), &o.stage});

        EXPECT_TRUE(o.tap(0, PointerPhase::Began, 150, 120));
        // True even over the bare stage, because the overlay has owned this pointer since the
        // press.
        EXPECT_TRUE(o.tap(0, PointerPhase::Ended, c.releaseX, c.releaseY));
        EXPECT_EQ(log, c.expected);
    }
}

TEST(OverlayPointer, StopPropagationKeepsAnEventFromTheParents) {
    Overlay o;
    auto* header = o.stage.add<Clip>();
    header->setName("header");
    auto* close = header->addPart("close", std::make_unique<Quad>(60, 60));
    std::vector<std::string> log;
    record(log, {header, &o.stage});
    // Only the click is stopped, so press and release still bubble to the header and the stage,
    // and the expected log holds four entries with no click among them.
    close->addEventListener(PointerEvent::CLICK, [](Event& e) { e.stopPropagation(); });

    o.tap(3, PointerPhase::Began, 30, 30);
    o.tap(3, PointerPhase::Ended, 30, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"header.press@close", "stage.press@close",
                                             "header.release@close", "stage.release@close"}));
}

TEST(OverlayPointer, TouchFlagsChooseTheTargetOrLetThePointerThrough) {
    // A widget over a backdrop: a picture, a text field and a highlight on top.
    struct Case {
        const char* what;
        std::function<void(Clip& widget)> setup;
        const char* target;  // nullptr: the overlay does not take the pointer
    };
    const Case cases[] = {
        {"the topmost child is the target", [](Clip&) {}, "over"},
        {"an untouchable highlight lets the picture take it",
         [](Clip& w) { w.part("over")->setTouchable(false); }, "picture"},
        {"an invisible highlight is not hit", [](Clip& w) { w.part("over")->setVisible(false); },
         "picture"},
        {"a transparent highlight is still hit", [](Clip& w) { w.part("over")->setAlpha(0); },
         "over"},
        {"children off: the widget takes its children's hits",
         [](Clip& w) { w.setMouseChildren(false); }, "widget"},
        {"widget off with children on: children still take it",
         [](Clip& w) { w.setMouseEnabled(false); }, "over"},
        {"widget and children off: the backdrop below takes it",
         [](Clip& w) {
             // Both flags are needed to let the pointer through: with only the children off the
             // widget itself is hit, and with only the widget off its children are.
             w.setMouseChildren(false);
             w.setMouseEnabled(false);
         },
         "backdrop"},
        {"an untouchable widget: the backdrop below takes it",
         [](Clip& w) { w.setTouchable(false); }, "backdrop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Overlay o;
        o.stage.add<Quad>(400, 400)->setName("backdrop");
        auto* widget = o.stage.add<Clip>();
        widget->setName("widget");
        widget->setPosition(100, 100);
        // Later parts lie on top, so "over" covers "picture". The title is only 20 high and ends
        // at y 120, which keeps it clear of the press at (140, 140).
        widget->addPart("picture", std::make_unique<Quad>(80, 80));
        widget->addPart("title", std::make_unique<TextField>(80, 20, "hi"));
        widget->addPart("over", std::make_unique<Quad>(80, 80));
        // Runs after the parts are added, because the cases look them up by name.
        c.setup(*widget);
        std::string target;
        // Listening on the stage is enough to learn the target, since a press bubbles up to it
        // from whichever object was hit.
        o.stage.addEventListener(PointerEvent::PRESS,
                                 [&](Event& e) { target = nameOf(e.target()); });
        o.tap(0, PointerPhase::Began, 140, 140);
        EXPECT_EQ(target, c.target);
    }
    // Nothing but the bare stage under the pointer: the overlay does not take it.
    Overlay o;
    o.stage.add<Quad>(10, 10);
    int seen = 0;
    o.stage.addEventListener(PointerEvent::PRESS, [&](Event&) { ++seen; });
    EXPECT_FALSE(o.tap(0, PointerPhase::Began, 300, 300));
    // The point (5, 5) lies on the quad, yet the move is refused because the press began on the
    // bare stage.
    EXPECT_FALSE(o.tap(0, PointerPhase::Moved, 5, 5));
    EXPECT_FALSE(o.tap(0, PointerPhase::Ended, 5, 5));
    EXPECT_EQ(seen, 0);
}

TEST(OverlayPointer, MovesOfAPressedPointerReachTheStageWhereverItGoes) {
    Overlay o;
    auto* content = o.stage.add<Clip>();
    content->setName("content");
    content->addPart("back", std::make_unique<Quad>(200, 200));
    // The back part now covers y 100 to 300, so the move to 170 hits it and the one to 450 falls
    // below it.
    content->setY(100);
    std::vector<float> stageYs;
    std::vector<std::string> targets;
    o.stage.addEventListener(PointerEvent::MOVE, [&](Event& e) {
        auto& p = static_cast<PointerEvent&>(e);
        stageYs.push_back(p.stageY());
        targets.push_back(nameOf(e.target()));
        // The content sits 100 down the stage, so stage y 170 is 70 in its own coordinates.
        EXPECT_FLOAT_EQ(p.location(*content).y, p.stageY() - 100);
    });
    o.tap(1, PointerPhase::Began, 50, 150);
    o.tap(1, PointerPhase::Moved, 50, 170);
    o.tap(1, PointerPhase::Moved, 50, 450);  // off the content
    EXPECT_EQ(stageYs, (std::vector<float>{170, 450}));
    EXPECT_EQ(targets, (std::vector<std::string>{"back", "stage"}));
    // A second pointer on the bare stage is not the overlay's; the first is unaffected.
    EXPECT_FALSE(o.tap(2, PointerPhase::Began, 600, 500));
    // This point is over the content, but pointer 2 was not taken at its press, so no move event
    // is sent and the list stays at two.
    EXPECT_FALSE(o.tap(2, PointerPhase::Moved, 50, 160));
    EXPECT_EQ(stageYs.size(), 2u);
    EXPECT_TRUE(o.tap(1, PointerPhase::Ended, 50, 450));
}

TEST(OverlayPointer, ObjectsThatDieOrLeaveDuringAPressGetNothingMore) {
    {
        SCOPED_TRACE("a release listener destroys the pressed button");
        Overlay o;
        auto* button = o.stage.add<Quad>(100, 100);
        int clicks = 0;
        // The button goes away in the middle of its own release. The click that would follow is
        // sent to nobody, not even the stage, while the release still counts as taken.
        button->addEventListener(PointerEvent::RELEASE,
                                 [button](Event&) { button->removeFromParent(); });
        o.stage.addEventListener(PointerEvent::CLICK, [&](Event&) { ++clicks; });
        o.tap(0, PointerPhase::Began, 50, 50);
        EXPECT_TRUE(o.tap(0, PointerPhase::Ended, 50, 50));
        EXPECT_EQ(o.stage.numChildren(), 0);
        EXPECT_EQ(clicks, 0);
    }
    {
        SCOPED_TRACE("the pressed button is taken off the stage before the release");
        Overlay o;
        auto* button = o.stage.add<Quad>(100, 100);
        std::vector<std::string> log;
        record(log, {button, &o.stage});
        o.tap(0, PointerPhase::Began, 50, 50);
        // `kept` holds the button alive off the stage, so its listeners could still write to the
        // log if an event reached it.
        auto kept = button->detach();
        log.clear();
        EXPECT_TRUE(o.tap(0, PointerPhase::Ended, 50, 50));
        // One entry means that neither a click nor a releaseOutside follows for the detached
        // button.
        EXPECT_EQ(log, std::vector<std::string>{"stage.release@stage"});
    }
    {
        SCOPED_TRACE("a new press of the same pointer without its release");
        Overlay o;
        auto* button = o.stage.add<Quad>(100, 100);
        button->setName("button");
        std::vector<std::string> log;
        record(log, {button});
        o.tap(0, PointerPhase::Began, 50, 50);
        o.tap(0, PointerPhase::Began, 60, 60);
        // The second press first ends the old one with releaseOutside, so the button is not left
        // pressed; no release or click is made up for it.
        EXPECT_EQ(log,
                  (std::vector<std::string>{"button.press@button", "button.releaseOutside@button",
                                            "button.press@button"}));
    }
}

TEST(OverlayPointer, TheOverlayTakesInputWhileTheGpuLayerIsStopped) {
    Overlay o;
    auto* gate = o.stage.add<Clip>();
    gate->setName("gate");
    // Covers (350, 250) to (450, 350) in the window, so (400, 300) hits it and (50, 50) misses.
    gate->addPart("answer", std::make_unique<Quad>(100, 100))->setPosition(350, 250);
    int clicks = 0, frames = 0;
    gate->addEventListener(PointerEvent::CLICK, [&](Event&) { ++clicks; });
    o.stage.addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });

    // The GPU layer: a 480x320 stage stretched over the 800x600 window.
    DisplayList gpu(480, 320);
    gpu.setViewport(0, 0, 800, 600);
    // Fills the GPU stage, so a touch that gets through at any point of the window is counted.
    auto* ground = gpu.stage().add<Quad>(480, 320);
    int gpuTouches = 0, gpuFrames = 0;
    ground->addEventListener(Event::TOUCH, [&](Event&) { ++gpuTouches; });
    gpu.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++gpuFrames; });
    auto tap = [&](int id, float x, float y) {
        o.layer.routePointer(id, PointerPhase::Began, x, y, gpu);
        o.layer.routePointer(id, PointerPhase::Ended, x, y, gpu);
    };

    gpu.stop(true);
    // Both layers are advanced by the same time, but the stopped one sends no frame event, which
    // leaves gpuFrames at 0 while frames reaches 1.
    gpu.advanceTime(0.025);
    o.layer.advanceTime(0.025);
    tap(0, 400, 300);  // on the gate's answer
    tap(1, 50, 50);    // beside the gate: the stopped GPU layer ignores it
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(gpuFrames, 0);
    EXPECT_EQ(gpuTouches, 0);

    gpu.start();
    tap(0, 400, 300);
    tap(1, 50, 50);
    // The counters run on from the stopped phase: one click from there plus one now.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(gpuTouches, 2);  // began and ended beside the gate only

    // A pointer that went down on the GPU layer stays there over the overlay.
    gpuTouches = 0;
    o.layer.routePointer(2, PointerPhase::Began, 50, 50, gpu);
    o.layer.routePointer(2, PointerPhase::Moved, 400, 300, gpu);
    o.layer.routePointer(2, PointerPhase::Ended, 400, 300, gpu);
    // Began, moved and ended all go to the GPU layer, although the last two lie over the gate's
    // answer, and the click count stays at 2.
    EXPECT_EQ(gpuTouches, 3);
    EXPECT_EQ(clicks, 2);
}
