// The scenes' music: a track is loaded once and then ready at once, a track whose file cannot be
// loaded still completes its preparation, and numbers past the last track play the first.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioDevice.h"
#include "game/tools/utils/SoundManager.h"
#include "game/utils/GameMusic.h"
#include "tests/store/TempDir.h"
#include "tests/support/Drain.h"

using game::GameMusic;
using game::SoundManager;

namespace {

// An application folder holding the shipped music of scene 1 only.
class Music : public ::testing::Test {
protected:
    void SetUp() override {
        SoundManager::reset();
        auto tracks = folder.path() / "assets/audio_lev";
        std::filesystem::create_directories(tracks);
        std::filesystem::copy_file(std::filesystem::path(APP_DIR) / "assets/audio_lev/lev_01.mp3",
                                   tracks / "lev_01.mp3");
    }
    void TearDown() override { SoundManager::reset(); }

    // Prepares the track; how many completions have come once it is done.
    int prepare(int track) {
        int done = 0;
        music.prepare(track, [&] { ++done; });
        EXPECT_TRUE(testsupport::drainUntil([&] { return done > 0 && !assets.isLoading(); }));
        return done;
    }

    std::unique_ptr<engine::audio::AudioDevice> device = engine::audio::AudioDevice::open();
    TempDir folder;
    engine::assets::AssetManager assets;
    GameMusic music{assets, folder.path()};
};

}  // namespace

TEST_F(Music, ATrackLoadsOnceAndIsThenReadyAtOnce) {
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(prepare(1), 1);
    auto loaded = assets.getSound("lev_01");
    ASSERT_NE(loaded, nullptr);
    bool ready = false;
    music.prepare(1, [&] { ready = true; });
    EXPECT_TRUE(ready);  // without a turn of the main queue
    EXPECT_FALSE(assets.isLoading());
    EXPECT_EQ(assets.getSound("lev_01"), loaded);
}

TEST_F(Music, ATrackThatCannotLoadStillCompletesAndPlaysNothing) {
    EXPECT_EQ(prepare(5), 1);
    EXPECT_EQ(assets.getSound("lev_05"), nullptr);
    music.play(5);
    music.stop();
    EXPECT_FALSE(SoundManager::record("lev_05")->playing);
}

TEST_F(Music, TrackTenPlaysTrackOneAndStopEndsIt) {
    music.stop();  // nothing played yet: nothing to stop
    EXPECT_EQ(SoundManager::record("lev_01"), nullptr);
    music.play(10);
    EXPECT_EQ(music.track(), 1);
    ASSERT_NE(SoundManager::record("lev_01"), nullptr);
    EXPECT_TRUE(SoundManager::record("lev_01")->playing);
    EXPECT_DOUBLE_EQ(SoundManager::record("lev_01")->defVolume, 0.5);
    EXPECT_EQ(SoundManager::record("lev_010"), nullptr);
    music.stop();
    EXPECT_FALSE(SoundManager::record("lev_01")->playing);
}
