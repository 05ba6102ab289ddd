#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GlContext.h"
#include "engine/app/Files.h"
#include "engine/overlay/OverlayLayer.h"
#include "game/log.h"
#include "game/view/PreloaderMc.h"
#include "tests/support/HostilePng.h"

using engine::app::Files;
using engine::app::ScreenInfo;
using engine::display::Event;
using engine::render::Pixels;
using game::PreloaderMc;
namespace fs = std::filesystem;

namespace {

const char* const PICTURES[] = {"backdrop",    "clown_shadow",    "clown_body",
                                "clown_head",  "clown_eyes_open", "clown_eyes_closed",
                                "clown_mouth", "clown_mouth_o",   "clown_smile",
                                "clown_hat",   "clown_star"};

// The application folder the build bakes the pictures into: this test runs
// from <build>/tests/game, the folder is <build>/app.
fs::path bakedAppDir() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "app";
}

// A preloader on a 480 x 320 overlay, shown at half its size as on a 3:2 screen,
// stepped one frame event at a time.
struct Shown {
    engine::overlay::OverlayLayer layer{ScreenInfo{480, 320, 160, "test"}};
    PreloaderMc* preloader = nullptr;
    std::vector<int> completedOnTicks;
    std::vector<const engine::display::EventDispatcher*> targets;
    int tick = 0;

    Shown() {
        preloader = layer.stage().add<PreloaderMc>();
        preloader->setScale(0.5f);
        layer.stage().addEventListener(PreloaderMc::COMPLETE, [this](Event& e) {
            completedOnTicks.push_back(tick);
            targets.push_back(e.target());
        });
    }
    void runTo(int lastTick) {
        while (tick < lastTick) {
            ++tick;
            layer.advanceTime(1.0 / 40);
        }
    }
};

// Runs the whole timeline, checking the clown's frames where the timeline's
// actions move it and the one completion on the 145th frame.
void expectFullTimeline(Shown& run) {
    const struct {
        int tick, clownFrame;
        bool clownPlaying;
    } steps[] = {
        {1, 1, false},                       // asleep
        {8, 1, false},     {9, 2, true},     // "eyes"
        {65, 58, true},    {66, 61, false},  // "after"
        {79, 61, false},   {80, 62, false},  // "fall"
        {89, 62, false},   {90, 63, true},   // "smile"
        {137, 110, false}, {144, 110, false},
    };
    for (const auto& s : steps) {
        run.runTo(s.tick);
        SCOPED_TRACE("frame event " + std::to_string(s.tick));
        EXPECT_EQ(run.preloader->intro()->currentFrame(), s.tick);
        EXPECT_EQ(run.preloader->clown()->currentFrame(), s.clownFrame);
        EXPECT_EQ(run.preloader->clown()->isPlaying(), s.clownPlaying);
    }
    EXPECT_TRUE(run.completedOnTicks.empty());
    run.runTo(145);
    EXPECT_EQ(run.completedOnTicks, std::vector<int>{145});
    run.runTo(300);
    EXPECT_EQ(run.completedOnTicks, std::vector<int>{145});
    ASSERT_EQ(run.targets.size(), 1u);
    EXPECT_EQ(run.targets[0], run.preloader->intro());
    EXPECT_EQ(run.preloader->intro()->currentFrame(), 145);
    EXPECT_FALSE(run.preloader->intro()->isPlaying());
}

class PreloaderMcTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = game::debugSink();
        game::debugSink() = [this](const std::string& line) { lines.push_back(line); };
    }
    void TearDown() override {
        game::debugSink() = saved;
        Files::setAppDir({});
        if (!scratch.empty()) fs::remove_all(scratch);
    }

    std::vector<std::string> lines;
    std::function<void(const std::string&)> saved;
    fs::path scratch;
};

}  // namespace

TEST_F(PreloaderMcTest, RunsItsActionsAndCompletesOnceOnTheLastFrame) {
    Files::setAppDir(bakedAppDir());
    Shown run;
    EXPECT_TRUE(lines.empty()) << lines.front();
    // The backdrop gives the clip its 960 x 640 bounds, by which it is scaled to the screen.
    auto bounds = run.preloader->bounds(run.preloader);
    EXPECT_EQ(bounds, (engine::render::Rect{0, 0, 960, 640}));
    expectFullTimeline(run);
}

TEST_F(PreloaderMcTest, WithoutItsPicturesItLogsEachOnceAndStillCompletes) {
    // A broken backdrop and every other picture missing.
    scratch = fs::temp_directory_path() / ("preloader-" + std::to_string(::getpid()));
    fs::create_directories(scratch / "assets/overlay/preloader");
    std::ofstream(scratch / "assets/overlay/preloader/backdrop.png") << "not a picture";
    Files::setAppDir(scratch);
    Shown run;
    EXPECT_EQ(lines.size(), std::size(PICTURES));
    for (const char* name : PICTURES) {
        int mentions = 0;
        for (const auto& line : lines)
            if (line.find(std::string("/") + name + ".png") != std::string::npos) ++mentions;
        EXPECT_EQ(mentions, 1) << name;
    }
    expectFullTimeline(run);
}

TEST_F(PreloaderMcTest, HostilePicturesGiveOneLineEachAndTheClownStillPlays) {
    // The baked pictures, the backdrop without its end and the hat claiming 30000 x 30000.
    scratch = fs::temp_directory_path() / ("preloader-hostile-" + std::to_string(::getpid()));
    const fs::path folder = "assets/overlay/preloader";
    fs::create_directories(scratch / folder);
    fs::copy(bakedAppDir() / folder, scratch / folder);
    struct Case {
        const char* name;
        std::function<std::vector<uint8_t>(std::vector<uint8_t>)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"backdrop", [](auto png) { return testsupport::truncatedPng(png); }, "cut short"},
        {"clown_hat", [](auto png) { return testsupport::hugePng(png); }, "30000x30000"},
    };
    for (const Case& c : cases) {
        const fs::path file = scratch / folder / (std::string(c.name) + ".png");
        auto bytes = c.spoil(*Files::read(file));
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    Files::setAppDir(scratch);
    Shown run;
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NE(lines[i].find(std::string("/") + cases[i].name + ".png"), std::string::npos);
        EXPECT_NE(lines[i].find(cases[i].reason), std::string::npos) << lines[i];
    }
    expectFullTimeline(run);
}

TEST_F(PreloaderMcTest, CoversTheScreenAndTheClownLiesDownAfterItsFall) {
    testsupport::GlContext gl{480, 320};
    ASSERT_TRUE(gl.runtime().ok()) << gl.runtime().error();
    Files::setAppDir(bakedAppDir());
    Shown run;
    const int shownTicks[] = {1, 40, 70, 80, 100, 145};
    std::vector<Pixels> frames;
    for (int t : shownTicks) {
        run.runTo(t);
        run.layer.render(0xff00ff);
        frames.push_back(gl.readScreen());
    }
    auto rgb = [](const Pixels& p, int x, int y) {
        const uint8_t* px = p.at(x, y);
        return uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2];
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        int uncovered = 0;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 480; ++x) uncovered += rgb(frames[i], x, y) == 0xff00ff;
        EXPECT_EQ(uncovered, 0) << "frame " << shownTicks[i];
    }
    // The clown's belly stands at (400, 430) of the backdrop on the first frame;
    // on the last the clown lies to the right and the backdrop shows there.
    EXPECT_NE(rgb(frames.front(), 200, 215), rgb(frames.back(), 200, 215));
    // ...and its head lies on the grass near (790, 460).
    EXPECT_NE(rgb(frames.front(), 395, 230), rgb(frames.back(), 395, 230));

    // PRELOADER_STRIP=<file.png> writes the frames side by side, three to a row.
    if (const char* out = std::getenv("PRELOADER_STRIP")) {
        Pixels strip(480 * 3, 320 * 2);
        for (size_t i = 0; i < frames.size(); ++i)
            for (int y = 0; y < 320; ++y)
                std::copy_n(frames[i].at(0, y), 480 * 4,
                            strip.at(int(i % 3) * 480, int(i / 3) * 320 + y));
        EXPECT_TRUE(testsupport::savePng(strip, out));
    }
}
