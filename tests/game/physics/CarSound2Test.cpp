/*
 * Plays the car's engine loop on an audio device and reads its level back from the channel that
 * SoundManager keeps for "eng". The suite loads the sounds once, and each test starts from a reset
 * SoundManager with the timers at 0. Time moves only through advance, which drives the tweens, the
 * timers and the device, so ramps and fades run without waiting. The level is the ramp, from 0 to
 * 1, plus 0.04 for each unit of engine speed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/anim/TweenManager.h"
#include "engine/app/Timers.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioDevice.h"
#include "game/physics/CarSound2.h"
#include "game/tools/utils/SoundManager.h"
#include "tests/support/Drain.h"

using engine::anim::TweenManager;
using game::CarSound2;
using game::SoundManager;

namespace {

namespace fs = std::filesystem;

// A dummy device and the engine's two sounds (copies of the fixture tone) for the suite.
class CarSound2Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        device = engine::audio::AudioDevice::open().release();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        folder = fs::temp_directory_path() / ("car_sound_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        for (const std::string name : {"eng", "engine_start"})
            fs::copy_file(fs::path(FIXTURES_DIR) / "audio/tone.ogg", folder / (name + ".ogg"),
                          fs::copy_options::overwrite_existing);
        assets = new engine::assets::AssetManager();
        assets->enqueue(folder);
        bool done = false;
        // Loading ends in a callback, so the suite waits for it here; otherwise the first SetUp
        // could ask for a sound that is not there yet.
        assets->loadQueue({}, [&] { done = true; });
        testsupport::drainUntil([&] { return done; });
    }
    static void TearDownTestSuite() {
        // SoundManager lets go of its sounds and the device before both are deleted.
        SoundManager::reset();
        SoundManager::setDevice(nullptr);
        delete assets;
        delete device;
        fs::remove_all(folder);
    }
    void SetUp() override {
        ASSERT_NE(device, nullptr);
        // If the sound did not load, the test ends here and not at a null channel later.
        ASSERT_NE(assets->getSound("eng"), nullptr);
        SoundManager::reset();
        SoundManager::init(assets);
        SoundManager::setDevice(device);
        engine::app::Timers::shared().update(now = 0);
    }
    // Runs after a failed assertion too, so a loop left playing does not reach the next test.
    void TearDown() override { SoundManager::stopLoop("eng"); }
    // Moves the tweens and the timers on together, as the frame loop does.
    void advance(double seconds) {
        TweenManager::shared().advanceTime(seconds);
        engine::app::Timers::shared().update(now += int64_t(seconds * 1000));
        device->pump();
    }
    static const engine::audio::Channel* loop() {
        const auto* r = SoundManager::record("eng");
        // Null stands for three cases: no record, no loop, or a channel that has stopped. The
        // tests read it as silence.
        return r && r->loop && r->loop->playing() ? &*r->loop : nullptr;
    }

    static engine::audio::AudioDevice* device;
    static engine::assets::AssetManager* assets;
    static fs::path folder;
    int64_t now = 0;
};

engine::audio::AudioDevice* CarSound2Test::device = nullptr;
engine::assets::AssetManager* CarSound2Test::assets = nullptr;
fs::path CarSound2Test::folder;

TEST_F(CarSound2Test, PlayStartsTheLoopSilentShakesAndRampsTheLevelWithTheEngineSpeed) {
    int shakes = 0;
    CarSound2 sound([&] { ++shakes; });
    sound.play();
    ASSERT_NE(loop(), nullptr);
    EXPECT_EQ(loop()->volume(), 0);
    EXPECT_EQ(shakes, 1);
    sound.setSpeed(25);  // before the ramp: the speed alone
    EXPECT_DOUBLE_EQ(loop()->volume(), 1);
    for (int i = 0; i < 30; ++i) advance(0.1);  // 3 s: the ramp is done
    EXPECT_FLOAT_EQ(sound.startRamp(), 1);
    struct Case {
        double speed;
        double level;
    };
    // With the ramp at 1 the speed adds 0.04 a unit: 0 gives 1, 25 gives 1 + 1 = 2, and 42 gives 1
    // + 1.68 = 2.68.
    for (const Case c : {Case{0, 1}, Case{25, 2}, Case{42, 2.68}}) {
        sound.setSpeed(c.speed);
        EXPECT_NEAR(loop()->volume(), c.level, 1e-6) << c.speed;
    }
}

TEST_F(CarSound2Test, StopEndsTheLoopAfterItsFadeEvenWhenTheFadeIsDroppedAndPlayCancelsIt) {
    CarSound2 sound({});
    sound.play();
    sound.stop();
    advance(0.5);
    EXPECT_NE(loop(), nullptr);
    sound.play();  // before the fade is over: the loop goes on
    advance(1);
    EXPECT_NE(loop(), nullptr);

    sound.stop();
    // Without its tween the fade can't report its own end, yet the loop must still stop once the
    // time is over.
    TweenManager::shared().killTweensOf(sound);
    advance(1);
    EXPECT_EQ(loop(), nullptr);
}

TEST_F(CarSound2Test, SilentInTheBackgroundAndAtOnceWhenTheSceneIsCleared) {
    CarSound2 sound({});
    sound.play();
    for (int i = 0; i < 30; ++i) advance(0.1);
    SoundManager::setMute(true);
    // A speed set while muted is not lost: the channel reads 0 now and 1 + 25 * 0.04 = 2 after
    // unmuting.
    sound.setSpeed(25);
    EXPECT_EQ(loop()->volume(), 0);
    SoundManager::setMute(false);
    EXPECT_DOUBLE_EQ(loop()->volume(), 2);

    sound.stop();
    // No advance comes between this call and the check, so silence must end the loop at once, even
    // with a fade under way.
    sound.silence();
    EXPECT_EQ(loop(), nullptr);
    sound.setSpeed(25);  // the drive's writes after clearing bring nothing back
    advance(2);
    EXPECT_EQ(loop(), nullptr);
}

}  // namespace
