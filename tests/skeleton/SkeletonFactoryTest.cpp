/*
 * Exercises SkeletonFactory from raw pack bytes to built armatures: parseData decodes in the
 * background, and the completion arrives when the main queue is drained. The tests therefore feed
 * a pack, drain the queue, then look at the result flag, the log and the armatures. They also
 * cover broken packs, a later pack that redefines an armature, and the lifetimes of the factory,
 * its armatures and its pending completion.
 */
#include <gtest/gtest.h>

#include <thread>

#include "SkeletonTestSupport.h"
#include "tests/support/HostilePng.h"

using namespace engine::skeleton;
using namespace skeletontest;

namespace {

// Counts occurrences of the tag, not newlines, so a message without the tag isn't counted. The
// search resumes one character past the last hit, or it would find the same one forever.
int skeletonLogLines(const std::string& log) {
    int lines = 0;
    for (size_t at = log.find("[skeleton]"); at != std::string::npos;
         at = log.find("[skeleton]", at + 1))
        ++lines;
    return lines;
}

}  // namespace

TEST(SkeletonFactory, DecodesInTheBackgroundAndCompletesOnTheMainThread) {
    SkeletonFactory factory;
    int calls = 0;
    bool ok = false;
    std::thread::id where;
    // The callback notes its thread as well as its result, so the test can tell a completion on
    // the decoding thread from one on this thread.
    factory.parseData(readBytes(fixturePath("walker.png_byte")),
                      [&](bool good) { ++calls, ok = good, where = std::this_thread::get_id(); });
    EXPECT_EQ(calls, 0) << "never inside the call that fed it";
    EXPECT_TRUE(factory.isDecoding());
    ASSERT_TRUE(drainUntil([&] { return calls > 0; }));
    // One more drain after the first completion gives a second, unwanted one the chance to run
    // before the count is checked.
    engine::app::MainQueue::shared().drain();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_FALSE(factory.isDecoding());

    auto walker = factory.buildArmature("Walker");
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->name(), "Walker");
    EXPECT_EQ(walker->bones().size(), 5u);
    EXPECT_EQ(walker->numChildren(), 4) << "one container per slot";
    EXPECT_FALSE(walker->isPlaying()) << "built in the setup pose, playing nothing";
    // The first walker is still alive here, so its address can't be reused and differing pointers
    // do mean differing objects.
    EXPECT_NE(factory.buildArmature("Walker").get(), walker.get()) << "each build is new";

    testing::internal::CaptureStderr();
    EXPECT_EQ(factory.buildArmature("Nobody"), nullptr);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(skeletonLogLines(log), 1) << log;
    EXPECT_NE(log.find("no armature 'Nobody'"), std::string::npos) << log;
}

TEST(SkeletonFactory, BrokenPackGivesOneLogLineAndACompletion) {
    const std::string json = readText(fixturePath("walker.json"));
    const auto atlas = readBytes(fixturePath("walker_atlas.png"));
    // The JSON with the first `from` put as `to`.
    auto with = [](std::string text, const std::string& from, const std::string& to) {
        // The text must contain `from`: otherwise find gives npos and replace throws
        // std::out_of_range.
        return text.replace(text.find(from), from.size(), to);
    };
    // The literal opens the array with one object and the loop adds 399999 more. The expected
    // fault is in atlas[0], yet the whole text has to be parsed as JSON before that is found.
    std::string flat = R"({"version": 1, "atlas": [{})";
    for (int i = 1; i < 400000; ++i) flat += ", {}";
    flat += "]}";
    std::string outside = json;
    // The searched text is 15 characters long, so exactly that much is replaced. Moving the region
    // from y 8 to y 9 pushes it one row past the bottom of the 64x16 picture.
    outside.replace(outside.find("\"x\": 52, \"y\": 8"), 15, "\"x\": 52, \"y\": 9");
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // The reasons come from different stages: the PNG container, the JSON, the data rules, and the
    // check of regions against the picture. The writer's result is dereferenced for the huge
    // atlas, so the writer must accept that picture; the refusal is expected on reading.
    const Case cases[] = {
        {"no bytes", {}, "not a PNG"},
        {"a plain picture", readBytes(fixturePath("walker_atlas.png")), "no skeleton chunk"},
        {"broken JSON", packWith("{\"version\": 1, "), "does not parse"},
        {"wrong data", packWith("{\"version\": 1, \"armatures\": [{\"name\": 3}]}"),
         "armatures[0].name: expected a string"},
        {"region outside the picture", packWith(outside), "'lips_open' lies outside the 64x16"},
        {"a pack without its end", testsupport::truncatedPng(packWith(json)), "cut short"},
        {"a 30000x30000 atlas", *SkeletonPack::write(testsupport::hugePng(atlas), json, nullptr),
         "30000x30000, outside"},
        {"version past int", packWith(with(json, "\"version\": 1", "\"version\": 1e10")),
         "version: expected a whole number"},
        {"infinite rotation", packWith(with(json, "\"angle\": 10", "\"angle\": 1e39")),
         "the number is out of range"},
        {"deep nesting", packWith(nestedPack(SkeletonData::MAX_NESTING + 1, 1)),
         "nests armatures 9 deep"},
        {"a nesting bomb", packWith(nestedPack(3, 32)), "builds more than 1024 armatures"},
        {"400000 objects in a row", packWith(flat), "atlas[0].name: missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Capturing starts before the factory is fed, because the line is logged while the pack is
        // being processed.
        testing::internal::CaptureStderr();
        // Starts as true, so that a completion that doesn't report failure can't pass the check
        // below.
        bool ok = true;
        auto factory = fedFactory(c.bytes, &ok);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ok);
        EXPECT_EQ(skeletonLogLines(log), 1) << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
        EXPECT_FALSE(factory->hasArmature("Walker"));
    }
}

TEST(SkeletonFactory, LaterPacksShadowAndArmaturesOutliveTheFactory) {
    auto factory = walkerFactory();
    std::string slower = readText(fixturePath("walker.json"));
    // The duration is searched together with the loop value, to single out the text to change from
    // other durations in the file.
    const std::string walk = "\"duration\": 1, \"loop\": 0";
    slower.replace(slower.find(walk), walk.size(), "\"duration\": 3, \"loop\": 0");
    bool ok = false;
    factory->parseData(packWith(slower), [&](bool good) { ok = good; });
    ASSERT_TRUE(drainUntil([&] { return !factory->isDecoding(); }));
    EXPECT_TRUE(ok);
    auto walker = factory->buildArmature("Walker");
    ASSERT_TRUE(walker);
    // Both packs define "Walker"; a duration of 3 instead of 1 shows that the later one is used.
    EXPECT_FLOAT_EQ(walker->data().animation("walk")->duration, 3);

    // The armature must keep what it needs alive by itself: play and advanceTime below still read
    // its animation data after the factory is gone.
    factory.reset();
    walker->play("walk");
    walker->advanceTime(0.5);
    EXPECT_FLOAT_EQ(walker->animationState().time(), 0.5f);
}

TEST(SkeletonFactory, DestroyedFactoryDropsItsCompletion) {
    int calls = 0;
    {
        // The inner scope destroys the factory without draining first, so its completion is still
        // outstanding at that point.
        SkeletonFactory factory;
        factory.parseData(readBytes(fixturePath("walker.png_byte")), [&](bool) { ++calls; });
    }
    // Draining goes on until a pass runs nothing, since a task may queue another; a completion
    // left in the queue would show up in the count.
    while (engine::app::MainQueue::shared().drain() > 0) {
    }
    EXPECT_EQ(calls, 0);
}
