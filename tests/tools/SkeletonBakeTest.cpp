/*
 * Takes skeleton sources through the baker and into the engine's own reader, so the two sides are
 * tested against each other. A bake writes one pack file; the tests either parse it as data or
 * feed it to a SkeletonFactory, build armatures from it and step their animations by hand.
 * Completion of the factory's parsing arrives through the main queue, which the tests must drain
 * themselves. The last test does the same with the game's own skeletons.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/app/MainQueue.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/SkeletonPack.h"
#include "tests/tools/BakeFixture.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/Baker.h"
#include "tools/baker/SkeletonBake.h"

namespace baker::test {
namespace {

namespace fs = std::filesystem;
using engine::skeleton::Armature;
using engine::skeleton::SkeletonData;
using engine::skeleton::SkeletonFactory;
using engine::skeleton::SkeletonPack;
using ::testing::Contains;
using ::testing::IsEmpty;

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// A factory fed with the pack whose completion has arrived (false when it never came).
bool feed(SkeletonFactory& factory, std::vector<std::uint8_t> bytes, bool& ok) {
    // The callback is delivered by draining the main queue, and no application loop runs here to
    // do that. An empty drain sleeps a millisecond so the wait doesn't spin, and after 30 seconds
    // the wait gives up. The result asks for exactly one call, so a callback that arrives twice in
    // one drain fails as well.
    int calls = 0;
    factory.parseData(std::move(bytes), [&](bool good) { ++calls, ok = good; });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (calls == 0 && std::chrono::steady_clock::now() < deadline) {
        if (engine::app::MainQueue::shared().drain() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return calls == 1;
}

// Plays `animation` for `seconds` in small steps; how many times it completed.
int completions(Armature& armature, const std::string& animation, double seconds) {
    int completed = 0;
    armature.addEventListener(Armature::COMPLETE, [&](engine::display::Event&) { ++completed; });
    EXPECT_TRUE(armature.play(animation));
    // Small steps let an animation run out in the middle of the span, as it would in a game loop:
    // 1.2 seconds take about 24 steps, and an animation of 0.5 seconds that plays once completes
    // in the tenth or so, with the remaining steps free to reveal a wrong second completion.
    for (double t = 0; t < seconds; t += 0.05) armature.advanceTime(0.05);
    // The listener refers to the local counter, so it must be gone before this returns. It also
    // keeps repeated calls on one armature from counting twice. Note that other listeners for
    // COMPLETE on that armature are removed too.
    armature.removeEventListeners(Armature::COMPLETE);
    return completed;
}

// Adds a small set of skeleton sources to the fixture: three pictures and two armatures, where
// Walker carries Mouth as a nested armature.
class SkeletonBakeTest : public BakeFixture {
protected:
    void SetUp() override {
        // Has to come first, since it wipes the scratch root and would take the sources below with
        // it.
        BakeFixture::SetUp();
        // A red 10x8 block, 5 and 7 pixels in from the corner of a 40x30 canvas, pivoted below.
        source("skeletons/body.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" data-pivot="20 30">
                  <rect x="5" y="7" width="10" height="8" fill="#ff0000"/></svg>)");
        source("skeletons/mouth/open.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="6">
                  <rect width="12" height="6" fill="#0000ff"/></svg>)");
        source("skeletons/mouth/smile.emoji.json",
               R"({"width": 16, "height": 16, "layers": [{"icon": "smiling-face"}]})");
        // No "name" is given, so the armature goes by its file name, Mouth. Display 0 is the smile
        // and 1 the open mouth; E_UAA opens it at once and returns to the smile at 0.8 seconds.
        // The default animation is deliberately not the first in the list, and its loop of 0 means
        // endless.
        source("skeletons/Mouth.armature.json", R"({
            "defaultAnimation": "E_NEAUTRAL",
            "bones": [{"name": "lips"}],
            "slots": [{"name": "lips", "bone": "lips",
                       "displays": [{"name": "mouth/smile"}, {"name": "mouth/open"}]}],
            "animations": [
              {"name": "E_UAA", "duration": 0.8,
               "slots": {"lips": {"display": [{"time": 0, "index": 1}, {"time": 0.8, "index": 0}]}}},
              {"name": "E_NEAUTRAL", "duration": 1, "loop": 0}]})");
        // The burna slot shows the armature Mouth instead of a picture, which is what makes
        // childArmature() return something for that bone. The wave animation gives no loop and is
        // expected to play once.
        source("skeletons/Walker.armature.json", R"({
            "name": "Walker", "defaultAnimation": "idle",
            "bones": [{"name": "root"}, {"name": "burna", "parent": "root", "y": -10}],
            "slots": [{"name": "body", "bone": "root", "displays": [{"name": "body"}]},
                      {"name": "burna", "bone": "burna",
                       "displays": [{"type": "armature", "name": "Mouth"}]}],
            "animations": [
              {"name": "wave", "duration": 0.5,
               "bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 20}]}}},
              {"name": "idle", "duration": 1, "loop": 0}]})");
    }

    // Reads the file anew on each call, so two results around a bake can be compared.
    std::string pack() const { return Files::read(root_ / "app" / SkeletonBake::kOutput); }
};

TEST_F(SkeletonBakeTest, PackHoldsTheTrimmedPicturesWithFramesAndPivots) {
    Baker(options()).run();
    std::string error;
    auto contents = SkeletonPack::read(bytesOf(pack()), &error);
    ASSERT_TRUE(contents) << error;
    auto data = SkeletonData::parse(contents->json, &error);
    ASSERT_TRUE(data) << error;
    // One region for each picture: body, mouth/open and mouth/smile. Names are paths below
    // skeletons/ without the extension.
    ASSERT_EQ(data->regions.size(), 3u);
    const auto& body = data->regions[data->regionIndex("body")];
    EXPECT_EQ(body.region.width, 10);
    EXPECT_EQ(body.region.height, 8);
    ASSERT_TRUE(body.frame);
    // The region keeps only the 10x8 block. The frame restores the canvas around it: the block
    // began at 5,7, so seen from the block the canvas begins at -5,-7 and still measures 40x30.
    EXPECT_EQ(*body.frame, (engine::render::Rect{-5, -7, 40, 30}));
    ASSERT_TRUE(body.pivot);
    // The pivot stays in canvas coordinates, as written in data-pivot, and isn't shifted by the
    // trimming.
    EXPECT_EQ(body.pivot->x, 20);
    EXPECT_EQ(body.pivot->y, 30);
    EXPECT_FALSE(data->regions[data->regionIndex("mouth/open")].pivot) << "no mark, no pivot";
    EXPECT_GE(data->regionIndex("mouth/smile"), 0);

    // Atlas pixels are four bytes in the order red, green, blue, alpha, read at the region's first
    // pixel.
    const uint8_t* red = contents->atlas.at(int(body.region.x), int(body.region.y));
    EXPECT_EQ((std::vector<int>{red[0], red[1], red[2], red[3]}),
              (std::vector<int>{255, 0, 0, 255}));
    // The default is stored as an index into the animation list: idle comes second, after wave.
    EXPECT_EQ(data->armature("Walker")->defaultAnimation, 1);
}

TEST_F(SkeletonBakeTest, FactoryBuildsEveryArmatureAndPlaysItsAnimations) {
    Baker(options()).run();
    SkeletonFactory factory;
    bool ok = false;
    ASSERT_TRUE(feed(factory, bytesOf(pack()), ok));
    ASSERT_TRUE(ok);
    auto walker = factory.buildArmature("Walker");
    ASSERT_TRUE(walker);
    ASSERT_TRUE(factory.buildArmature("Mouth"));
    walker->resume();
    // Nobody called play() yet, so both names come from the defaults, in the walker and in the
    // armature nested in it.
    EXPECT_EQ(walker->currentAnimation(), "idle");
    Armature* mouth = walker->getBone("burna")->childArmature();
    ASSERT_TRUE(mouth);
    EXPECT_EQ(mouth->currentAnimation(), "E_NEAUTRAL");
    // Each span outlasts the animation, 1.2 seconds against 0.8 and 0.5, so one that wrongly
    // looped would complete again or not at all. For idle, 3 seconds cover about three rounds.
    EXPECT_EQ(completions(*mouth, "E_UAA", 1.2), 1);
    EXPECT_EQ(completions(*walker, "wave", 1.2), 1);
    EXPECT_EQ(completions(*walker, "idle", 3), 0) << "a loop never completes";
}

TEST_F(SkeletonBakeTest, RebakesOnlyWhenASkeletonSourceChanges) {
    Baker(options()).run();
    std::string first = pack();
    EXPECT_THAT(Baker(options()).run().built, IsEmpty());

    // A separate application folder comes with a separate cache, so this pack is made from scratch
    // and must still have the same bytes.
    Baker(options("again")).run();
    EXPECT_EQ(Files::read(root_ / "again" / SkeletonBake::kOutput), first) << "repeatable";

    // The same drawing placed under textures/ concerns only its atlas; the skeleton pack must be
    // left alone.
    source("textures/01/other.svg", Files::read(sources() / "skeletons/mouth/open.svg"));
    EXPECT_THAT(Baker(options()).run().built, ::testing::ElementsAre("atlas 01"));
    // The new picture is wider and has lost its rectangle, so the pack has to be rebuilt with
    // different bytes.
    source("skeletons/mouth/open.svg",
           R"(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="6"/>)");
    EXPECT_THAT(Baker(options()).run().built, Contains("skeletons"));
    EXPECT_NE(pack(), first);
}

TEST_F(SkeletonBakeTest, TwoSourcesOfOnePictureFailNamingBoth) {
    // SetUp already wrote open.svg, so this second source claims the same picture name,
    // mouth/open.
    source("skeletons/mouth/open.emoji.json",
           R"({"width": 16, "height": 16, "layers": [{"icon": "star"}]})");
    try {
        Baker(options()).run();
        ADD_FAILURE() << "the bake succeeded";
    } catch (const BakeError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("skeletons/mouth/open.svg"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("skeletons/mouth/open.emoji.json"));
    }
}

// The game's own armatures, baked from the repository's sources: every armature builds, the
// drivers carry the bones the game drives, and the mouth's emotions play once and end.
TEST_F(SkeletonBakeTest, GameArmaturesKeepTheirContract) {
    // The fixture's sample armatures must go first, or Mouth and Walker would be baked in among
    // the game's own.
    fs::remove_all(sources() / "skeletons");
    fs::copy(fs::path(SOURCE_DIR) / "assets-src/skeletons", sources() / "skeletons",
             fs::copy_options::recursive);
    Baker(options()).run();
    SkeletonFactory factory;
    bool ok = false;
    ASSERT_TRUE(feed(factory, bytesOf(pack()), ok));
    ASSERT_TRUE(ok);
    std::string error;
    // Besides feeding the factory, the pack's JSON is parsed as plain data, so definitions can be
    // checked by name without building an armature.
    auto data = SkeletonData::parse(*SkeletonPack::readJson(bytesOf(pack()), &error), &error);
    ASSERT_TRUE(data) << error;

    for (const char* name : {"TazuLogo", "CarWhite", "Boy", "Girl", "Monkey", "Dog", "Start"}) {
        SCOPED_TRACE(name);
        auto armature = factory.buildArmature(name);
        ASSERT_TRUE(armature);
        armature->resume();
        const auto& anims = armature->data().animations;
        // The index is used directly, so it must be a valid one; loop 0 means the animation
        // repeats without end.
        EXPECT_EQ(anims[armature->data().defaultAnimation].loop, 0) << "the default loops";
        for (const auto& a : anims) EXPECT_GT(a.duration, 0) << a.name;
    }
    EXPECT_EQ(data->armature("TazuLogo")->animation("logo")->loop, 0);
    const auto* start = data->armature("Start")->animation("start");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->loop, 1);

    const char* emotions[] = {"E_UAA", "E_CHOHUAAA", "E_CHICHICHI", "E_CHOHA", "E_HOHOHA",
                              "EJ_1",  "EJ_2",       "EJ_3",        "EJ_4",    "EJ_5",
                              "EJ_6",  "EJ_7",       "EJ_8",        "EJ_9",    "EJ_10"};
    for (const char* name : {"Boy", "Girl", "Monkey", "Dog"}) {
        SCOPED_TRACE(name);
        auto driver = factory.buildArmature(name);
        ASSERT_TRUE(driver);
        ASSERT_TRUE(driver->getBone("akys"));
        ASSERT_TRUE(driver->getBone("burna"));
        // One mouth is reused for the whole list of emotions; each play starts the next one, and
        // completions() leaves no listener behind.
        Armature* mouth = driver->getBone("burna")->childArmature();
        ASSERT_TRUE(mouth);
        EXPECT_TRUE(mouth->data().animation("E_NEAUTRAL"));
        for (const char* emotion : emotions) {
            SCOPED_TRACE(emotion);
            const auto* a = mouth->data().animation(emotion);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->loop, 1);
            EXPECT_GE(a->duration, 0.6f);
            EXPECT_LE(a->duration, 1.4f);
            // The longest allowed duration, 1.4 seconds, is below the 1.6 played, so each emotion
            // has time to end; a second completion would mean it started over.
            EXPECT_EQ(completions(*mouth, emotion, 1.6), 1);
        }
    }
}

}  // namespace
}  // namespace baker::test
