// The asset groups loaded by the game's organizer: from the baked application folder, and from
// a copy of it whose skeletal data is missing or broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/skeleton/SkeletonFactory.h"
#include "game/Launcher.h"
#include "game/tools/display/ArmatureClip.h"
#include "game/tools/display/SimpleButton.h"
#include "game/window/Start.h"
#include "tests/game/RunningGame.h"
#include "tests/game/utils/BakedGroups.h"

namespace fs = std::filesystem;
using game::AssetsOrganizer;

TEST(AssetsOrganizer, AnUnknownGroupQueuesNothingAndNeverCallsBack) {
    BakedGroups baked;
    int calls = 0;
    for (const char* name : {"", "startgarage", "level_1"}) {
        baked.organizer.load(name, [&] { ++calls; });
        EXPECT_FALSE(baked.assets->isLoading()) << name;
    }
    testsupport::drainUntil([&] { return calls > 0; }, 0.3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(baked.load(AssetsOrganizer::START_ASSETS)) << "a known group after them";
}

TEST(AssetsOrganizer, FirstGroupCompletesDecodedAndTheGarageGroupBringsTableAndStamp) {
    BakedGroups baked;
    bool builtInCompletion = false;
    ASSERT_TRUE(baked.load(AssetsOrganizer::START_ASSETS, [&] {
        builtInCompletion = baked.factory().buildArmature("CarWhite") != nullptr;
    }));
    EXPECT_TRUE(builtInCompletion) << "the completion came before the skeletal data was decoded";

    ASSERT_TRUE(baked.load(AssetsOrganizer::GARAGE));
    const auto* table = baked.assets->getObject("data");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->is_object());
    EXPECT_TRUE(table->contains("irankiai1"));
    const auto* stamp = baked.assets->getByteArray("logo");
    ASSERT_NE(stamp, nullptr);
    const uint8_t png[] = {0x89, 'P', 'N', 'G'};
    ASSERT_GE(stamp->size(), sizeof png);
    EXPECT_TRUE(std::equal(std::begin(png), std::end(png), stamp->begin())) << "raw file bytes";
    EXPECT_FALSE(baked.assets->getTexture("logo")) << "bytes, not a texture";
}

namespace {

// The real application, its groups loading from a copy of the baked folder.
class SpoiltSkeleton : public RunningGame {
protected:
    void TearDown() override {
        RunningGame::TearDown();
        fs::remove_all(copy);
    }
    // Copies the baked folder's assets and settings, lets `spoil` change the skeletal data in it
    // and points the application at it; the groups load only after the preloader, so before the
    // first frame is in time.
    void useSpoiltCopy(const std::function<void(const fs::path&)>& spoil) {
        copy = fs::temp_directory_path() / ("spoilt-app-" + std::to_string(::getpid()));
        fs::remove_all(copy);
        fs::create_directories(copy);
        for (const char* part : {"assets", "setup.xml", "test"})
            fs::copy(fs::path(APP_DIR) / part, copy / part, fs::copy_options::recursive);
        spoil(copy / "assets/textures/ani/dragon_exp.png_byte");
        engine::app::Files::setAppDir(copy);
    }
    fs::path copy;
};

}  // namespace

TEST_F(SpoiltSkeleton, WithoutUsableSkeletalDataTheStartScreenStillComesAndWorks) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
    };
    const Case cases[] = {
        {"missing", [](const fs::path& file) { fs::remove(file); }},
        {"broken", [](const fs::path& file) { std::ofstream(file) << "not a skeleton pack"; }},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        useSpoiltCopy(c.spoil);
        ASSERT_TRUE(runUntil([] {
            return game::Launcher::instance && game::Launcher::instance->startWindow();
        })) << "the start screen never appeared";
        game::Start* start = game::Launcher::instance->startWindow();
        EXPECT_EQ(start->logo()->armature(), nullptr);
        EXPECT_FALSE(game::Launcher::instance->factory()->hasArmature("CarWhite"));
        EXPECT_TRUE(runUntil([&] {
            auto* play = start->playButton();
            return play && play->scaleX() > 1.19f;
        })) << "the play button never grew in";
    }
}
