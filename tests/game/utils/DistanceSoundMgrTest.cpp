// Positional loops: their level by the listener's distance, the channel each one plays on as the
// listener comes and goes, the end of a loop whose body leaves the space, silence and clearing,
// and the loop a level trigger with a sound registers.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Sound.h"
#include "engine/display/Sprite.h"
#include "engine/json/Document.h"
#include "engine/physics/Body.h"
#include "engine/physics/Space.h"
#include "game/PhysicsData.h"
#include "game/log.h"
#include "game/proxy/GroundData2.h"
#include "game/proxy/GroundProxy.h"
#include "game/utils/DistanceSoundMgr.h"
#include "game/utils/GroundManager.h"
#include "game/utils/Setup.h"
#include "tests/support/Drain.h"

using engine::physics::Body;
using engine::physics::Vec2;
using game::DistanceLoop;
using game::DistanceSoundMgr;
using nlohmann::json;

// The level falls in a straight line with distance and is scaled by the loop's own volume: volume
// * (1 - d / distance). At volume 0.5 and 500 of 1000 units that is 0.5 * 0.5 = 0.25. From the
// full distance on there is no level at all, rather than a level of zero.
TEST(DistanceLoop, IsLoudestAtItsPointAndFadesToNothingAtItsDistance) {
    struct Case {
        double volume, d;
        std::optional<double> level;
    } cases[] = {{1, 0, 1},        {1, 250, 0.75},          {1, 999, 0.001},
                 {0.5, 500, 0.25}, {1, 1000, std::nullopt}, {1, 4000, std::nullopt}};
    for (const Case& c : cases) {
        DistanceLoop loop;
        loop.position = {100, 50};
        loop.distance = 1000;
        loop.volume = c.volume;
        // The listener is moved along one axis from the loop's point, so c.d is the exact distance
        // between them.
        auto level = loop.levelAt({100, 50 + c.d});
        // Checked before the level is read, because an empty optional must not be dereferenced.
        ASSERT_EQ(level.has_value(), c.level.has_value()) << c.d;
        if (level) {
            EXPECT_NEAR(*level, *c.level, 1e-9) << c.d;
        }
    }
}

namespace {

// Built from samples in memory, so the loop tests need no sound file.
std::shared_ptr<engine::audio::Sound> hum() {
    return engine::audio::Sound::fromSamples(std::vector<float>(2 * 4410, 0.1f));
}

// The manager holds a raw pointer to the device, so the device is declared first: members are
// destroyed in reverse order and the device outlives the manager.
class Loops : public ::testing::Test {
protected:
    std::shared_ptr<Body> placedBody(Vec2 at) {
        auto body = Body::create(engine::physics::BodyType::Static, at);
        space.addBody(body);
        return body;
    }
    // Needs at least one registered loop, since front() of an empty container is undefined.
    const DistanceLoop& only() const { return loops.loops().front(); }
    // A stopped loop has no channel, so the handle is tested before it is asked whether it plays.
    bool playing() const { return only().chanel && only().chanel->playing(); }

    std::unique_ptr<engine::audio::AudioDevice> device = engine::audio::AudioDevice::open();
    DistanceSoundMgr loops{device.get()};
    engine::physics::Space space{{0, 0}};
};

}  // namespace

TEST_F(Loops, ALoopPlaysWithinItsDistanceAndStartsAgainWhenTheListenerReturns) {
    ASSERT_NE(device, nullptr);
    loops.registerLoop({0, 0}, hum(), 1000, 1, placedBody({0, 0}));
    // Registered but out of reach: 2000 units from a loop that carries 1000.
    loops.update({2000, 0});
    EXPECT_FALSE(playing());
    loops.update({500, 0});
    ASSERT_TRUE(playing());
    EXPECT_DOUBLE_EQ(only().chanel->volume(), 0.5);
    loops.update({100, 0});
    EXPECT_DOUBLE_EQ(only().chanel->volume(), 0.9);
    loops.update({1000, 0});  // at its distance: stopped, still registered
    // The channel itself is given up, not just paused, so the next update within reach must open a
    // new one.
    EXPECT_FALSE(only().chanel);
    loops.update({0, 0});
    EXPECT_TRUE(playing());
    loops.silence();  // the game went to the background
    EXPECT_FALSE(only().chanel);
    loops.update({0, 0});
    EXPECT_TRUE(playing());
}

TEST_F(Loops, ALoopEndsWhenItsBodyLeavesTheSpaceAndClearingSilencesAll) {
    auto leaving = placedBody({0, 0});
    loops.registerLoop({0, 0}, hum(), 1000, 1, leaving);
    loops.registerLoop({50, 0}, hum(), 1000, 1, placedBody({50, 0}));
    loops.update({0, 0});
    ASSERT_EQ(loops.loops().size(), 2u);
    // A copy of the channel handle, so that it can still be asked after the loop's own entry is
    // gone.
    auto first = *loops.loops().front().chanel;
    space.removeBody(leaving);
    loops.update({0, 0});
    ASSERT_EQ(loops.loops().size(), 1u);  // the next one is still followed
    EXPECT_FALSE(first.playing());
    auto second = *only().chanel;
    EXPECT_TRUE(second.playing());
    loops.clear();
    EXPECT_TRUE(loops.loops().empty());
    EXPECT_FALSE(second.playing());
}

TEST_F(Loops, ALoopWithoutASoundIsNotRegistered) {
    std::vector<std::string> lines;
    // The sink captures a local by reference and is shared by the whole program, so it is put back
    // to null before this test returns.
    game::debugSink() = [&](const std::string& line) { lines.push_back(line); };
    loops.registerLoop({0, 0}, nullptr, 1000, 1, placedBody({0, 0}));
    game::debugSink() = nullptr;
    EXPECT_TRUE(loops.loops().empty());
    EXPECT_EQ(lines, std::vector<std::string>{"ERROR:: DistanceSoundMgr:: Sound can't be null"});
}

// A scene whose block 0 holds triggers: one with a loaded sound, one whose sound is not loaded and
// one that names a sound but removes; the sound is a shipped hit sound loaded from disk.
TEST_F(Loops, ATriggerWithASoundLoopsAroundItUntilItsBlockIsDropped) {
    engine::assets::AssetManager assets;
    assets.enqueue(std::filesystem::path(APP_DIR) / "assets/audio/medinis_01.mp3");
    bool loaded = false;
    assets.loadQueue({}, [&] { loaded = true; });
    // Loading finishes through a callback, so the test keeps draining until it has come; the sound
    // is then found under its file name without the extension.
    ASSERT_TRUE(testsupport::drainUntil([&] { return loaded; }));
    ASSERT_TRUE(assets.getSound("medinis_01"));

    game::PhysicsData::reset();
    game::Setup::setutpPhysics();
    // The parameters travel as a string holding JSON, not as a nested object. The block list below
    // is packed into dataString the same way, so they are encoded twice.
    auto trigger = [](double x, json params) {
        return json{{"type", "trigger"},  {"x", x},
                    {"y", 100},           {"scaleX", 1},
                    {"scaleY", 1},        {"rotation", 0},
                    {"planb", 1},         {"complex", true},
                    {"isDynamic", false}, {"params", params.dump()}};
    };
    json items = json::array({trigger(100, {{"sound", "medinis_01"}, {"sound_dist", 600}}),
                              trigger(200, {{"sound", "no_such_loop"}, {"sound_dist", 600}}),
                              trigger(300, {{"sound", "medinis_01"}, {"remove", "x"}})});
    json blocks = json::array({{{"id", 0}, {"name", "ground0"}, {"itemsArray", items}}});
    engine::json::Document file(
        {{"startPos", {{"x", 600}, {"y", 0}}}, {"dataString", blocks.dump()}}, "level_1.json");
    game::GroundProxy proxy{assets, true, nullptr};
    auto record = std::make_unique<game::GroundData2>();
    record->dataFromJSON(file.root());
    proxy.scenes[0] = std::move(record);
    game::GroundManager world{assets, proxy};
    // Set before setup(), which builds the blocks and registers the loops of their triggers.
    world.distanceSounds = &loops;
    engine::display::Sprite ground, planA, planB, planB2, carPlan;
    world.setup(ground, space, planA, planB, planB2, carPlan);

    // One of the three triggers registers: the one with an unloaded sound and the one that removes
    // are both passed over.
    ASSERT_EQ(loops.loops().size(), 1u);
    EXPECT_DOUBLE_EQ(only().distance, 600);
    // The trigger names no volume, so the loop gets full volume.
    EXPECT_DOUBLE_EQ(only().volume, 1);
    EXPECT_EQ(only().sound, assets.getSound("medinis_01"));
    // The trigger's own (100, 100) is shifted by the block's place (-512, 77), which gives (-412,
    // 177).
    EXPECT_EQ(only().position, Vec2(-512 + 100, 77 + 100));
    loops.update(only().position);
    EXPECT_TRUE(playing());
    world.destroyGroundBlock(world.blocks.front());
    // The loop ends at this update although the listener is within reach, because dropping the
    // block took its body out of the space.
    loops.update({0, 0});
    EXPECT_TRUE(loops.loops().empty());
    // The physics data is static, so it is cleared for the tests that follow.
    game::PhysicsData::reset();
}
