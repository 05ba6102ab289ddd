/*
 * Drives the static SoundManager through one-shots, loops, mute and delayed plays, and reads the
 * result back from the record it keeps per name. The device and the assets are opened once for the
 * suite, while the manager and the timers' clock are set back before each test. Time passes only
 * through advance(), so the busy time of the 500 ms tone is checked without waiting for it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/app/MainQueue.h"
#include "engine/app/Timers.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioDevice.h"
#include "game/log.h"
#include "game/tools/utils/SoundManager.h"

using game::SoundManager;

namespace {

// One open (dummy) device and the fixture sound "tone" (0.5 s) for the suite.
class SoundManagerTest : public ::testing::Test {
protected:
    // The load completes through the main queue, so the queue must be drained here until the
    // callback has run. The loop gives up after 20000 rounds of at least 1 ms, and SetUp then
    // fails on the absent tone.
    static void SetUpTestSuite() {
        device = engine::audio::AudioDevice::open().release();
        assets = new engine::assets::AssetManager();
        assets->enqueue(std::string(FIXTURES_DIR) + "/audio/tone.ogg");
        bool done = false;
        assets->loadQueue({}, [&] { done = true; });
        for (int i = 0; i < 20000 && !done; ++i) {
            engine::app::MainQueue::shared().drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The manager is static and outlives the suite, so it is reset and loses its device before the
    // objects it was given are deleted.
    static void TearDownTestSuite() {
        SoundManager::reset();
        SoundManager::setDevice(nullptr);
        delete assets;
        delete device;
    }
    // Clears what the test before left, since record() must be null for a name not yet played. The
    // assignment inside the call sets the fixture's clock and the shared timers to 0 together.
    void SetUp() override {
        ASSERT_NE(device, nullptr);
        ASSERT_NE(assets->getSound("tone"), nullptr);
        SoundManager::reset();
        SoundManager::init(assets);
        SoundManager::setDevice(device);
        engine::app::Timers::shared().update(now = 0);
    }
    // Timers run before the device is pumped, so sounds started or ended by a due timer are
    // already in place when the pump comes.
    void advance(int64_t ms) {
        engine::app::Timers::shared().update(now += ms);
        device->pump();
    }
    // A name may have no record, or a record without a loop; both count as not running.
    static bool loopRuns(const char* name) {
        auto* r = SoundManager::record(name);
        return r && r->loop && r->loop->playing();
    }

    // Raw pointers owned by the suite: made in SetUpTestSuite, deleted in TearDownTestSuite.
    static engine::audio::AudioDevice* device;
    static engine::assets::AssetManager* assets;
    int64_t now = 0;
};

engine::audio::AudioDevice* SoundManagerTest::device = nullptr;
engine::assets::AssetManager* SoundManagerTest::assets = nullptr;

}  // namespace

TEST_F(SoundManagerTest, OneLoopPerNameUntilStopped) {
    SoundManager::startLoop("tone", 0.5);
    auto first = SoundManager::record("tone")->loop;
    // A second start without a volume must keep both the channel and the 0.5 given first.
    SoundManager::startLoop("tone");
    EXPECT_EQ(SoundManager::record("tone")->loop->index(), first->index());
    EXPECT_DOUBLE_EQ(SoundManager::record("tone")->defVolume, 0.5);
    SoundManager::stopLoop("tone");
    EXPECT_FALSE(first->playing());
    SoundManager::startLoop("tone");
    EXPECT_TRUE(loopRuns("tone"));
    SoundManager::stopLoop("tone");
}

TEST_F(SoundManagerTest, AOneShotKeepsTheNameBusyForItsLength) {
    SoundManager::playSound("tone");
    advance(200);
    SoundManager::startLoop("tone");  // within the one-shot's length: nothing
    EXPECT_FALSE(loopRuns("tone"));
    // stopLoop also ends the busy time of a one-shot, so the next startLoop works although only
    // 200 of the 500 ms have passed.
    SoundManager::stopLoop("tone");
    SoundManager::startLoop("tone");
    EXPECT_TRUE(loopRuns("tone"));
    SoundManager::stopLoop("tone");
    SoundManager::playSound("tone");
    advance(600);
    EXPECT_FALSE(SoundManager::record("tone")->playing);
}

TEST_F(SoundManagerTest, AOneShotOfALoopingNameLeavesTheLoopStoppable) {
    SoundManager::startLoop("tone");
    SoundManager::playSound("tone");
    advance(600);  // the one-shot is over
    EXPECT_TRUE(loopRuns("tone"));
    SoundManager::stopLoop("tone");
    EXPECT_FALSE(loopRuns("tone"));
}

TEST_F(SoundManagerTest, MuteSilencesAndGivesLevelsBack) {
    SoundManager::setMute(true);
    SoundManager::startLoop("tone", 0.7);
    // Started while muted, the loop plays at 0, but its own 0.7 is remembered and comes back with
    // the unmute.
    EXPECT_DOUBLE_EQ(SoundManager::record("tone")->loop->volume(), 0);
    SoundManager::setMute(false);
    EXPECT_DOUBLE_EQ(SoundManager::record("tone")->loop->volume(), 0.7);
    SoundManager::stopLoop("tone");
    SoundManager::setVolume("tone", 0.2);  // not busy: not remembered
    EXPECT_DOUBLE_EQ(SoundManager::record("tone")->defVolume, 0.7);
}

TEST_F(SoundManagerTest, MissingSoundsWarnAndDelayedOnesPlayLater) {
    std::vector<std::string> lines;
    auto saved = game::debugSink();
    // The sink refers to the local vector, so the saved one is put back before the test can end.
    // Of the three calls only playSound warns, hence a single line.
    game::debugSink() = [&](const std::string& l) { lines.push_back(l); };
    SoundManager::playSound("no_such_sound");
    SoundManager::startLoop("no_loop");
    SoundManager::stopLoop("no_loop");
    game::debugSink() = saved;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "WARNING:, sound 'no_such_sound' not found----------------------------------------");

    SoundManager::playSound("tone", 0.3, 1.0);
    // The third argument is a delay in seconds: at 999 ms the name has no record yet, at 1000 ms
    // the play makes one.
    advance(999);
    EXPECT_EQ(SoundManager::record("tone"), nullptr);
    advance(1);
    ASSERT_NE(SoundManager::record("tone"), nullptr);
    EXPECT_DOUBLE_EQ(SoundManager::record("tone")->defVolume, 0.3);
}

// A one-shot's busy time, cut short by stopLoop or running out under a loop, never takes a
// loop of the same name out of reach of setVolume, mute and stopLoop.
TEST_F(SoundManagerTest, ALoopStaysReachableWhateverAOneShotOfItsNameDid) {
    struct Case {
        const char* what;
        std::function<void()> leadIn;
    };
    const Case cases[] = {
        {"one-shot, stopLoop, then the loop",
         [this] {
             SoundManager::playSound("tone");
             advance(100);
             SoundManager::stopLoop("tone");
             SoundManager::startLoop("tone");
         }},
        {"a one-shot over a running loop",
         [] {
             SoundManager::startLoop("tone");
             SoundManager::playSound("tone");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, so the second case needs its own reset.
        SoundManager::reset();
        c.leadIn();
        // In the first case the one-shot would have ended at 500 ms, and the clock now reaches
        // 700: its old timer must not mark the new loop as idle.
        advance(600);  // past the one-shot's length
        ASSERT_TRUE(loopRuns("tone"));
        // setVolume ignores a name that is not busy, so a level of 0.3 shows that the loop still
        // counts as busy.
        SoundManager::setVolume("tone", 0.3);
        EXPECT_DOUBLE_EQ(SoundManager::record("tone")->loop->volume(), 0.3);
        SoundManager::setMute(true);
        EXPECT_DOUBLE_EQ(SoundManager::record("tone")->loop->volume(), 0);
        SoundManager::setMute(false);
        EXPECT_DOUBLE_EQ(SoundManager::record("tone")->loop->volume(), 0.3);
        SoundManager::stopLoop("tone");
        EXPECT_FALSE(loopRuns("tone"));
    }
}
