/*
 * Loads fixture files, and damaged pictures made on the spot, through AssetManager and looks the
 * results up by name. Files are queued with enqueue and loaded by loadQueue, whose callbacks
 * arrive through the shared MainQueue, so loadAll has to drain that queue until the completion
 * comes. Other tests cover an empty queue, a manager destroyed before its load completes, and
 * loadTexture, which needs neither queue. A broken file is expected to cost a log line and its own
 * asset, while the rest of the load goes on.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/app/Files.h"
#include "engine/app/MainQueue.h"
#include "engine/assets/AssetManager.h"
#include "tests/support/HostilePng.h"

using engine::assets::AssetManager;

namespace {

const std::string kFixtures = FIXTURES_DIR;

// Drains the main queue until the load completes; fails after a generous wait.
struct LoadResult {
    int completions = 0;
    std::vector<double> progress;
};

LoadResult loadAll(AssetManager& assets) {
    LoadResult result;
    bool done = false;
    assets.loadQueue([&](double r) { result.progress.push_back(r); },
                     [&] { ++result.completions, done = true; });
    // Without a limit a lost completion would hang the test run. On timeout completions stays 0,
    // and the callers that check it fail.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        engine::app::MainQueue::shared().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Anything still posted would be a second completion.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    engine::app::MainQueue::shared().drain();
    return result;
}

}  // namespace

TEST(AssetManager, LoadsAtlasRegionsFramesAndSortedPrefixLists) {
    AssetManager assets;
    assets.enqueue(kFixtures + "/atlas");
    LoadResult result = loadAll(assets);
    EXPECT_EQ(result.completions, 1);
    ASSERT_FALSE(result.progress.empty());
    EXPECT_DOUBLE_EQ(result.progress.back(), 1.0);

    auto red = assets.getTexture("red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red.width(), 32);
    EXPECT_FALSE(red.frame().has_value());

    auto trimmed = assets.getTexture("blue_trimmed");
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed.width(), 32);  // the untrimmed frame
    EXPECT_EQ(trimmed.region().width, 16);
    // 8 empty pixels, 16 drawn and 8 empty again make up the width of 32.
    EXPECT_EQ(trimmed.drawnRect(), (engine::render::Rect{8, 8, 16, 16}));

    // Names with "/" and prefix lists in name order; all share one GPU texture.
    EXPECT_EQ(assets.getTextureNames("anim/"),
              (std::vector<std::string>{"anim/green_01", "anim/green_02"}));
    auto frames = assets.getTextures("anim/");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].base(), red.base());
    // The atlas picture itself is not served as a texture of its own.
    EXPECT_FALSE(assets.getTexture("sheet"));
    EXPECT_NE(assets.getTextureAtlas("sheet"), nullptr);
}

TEST(AssetManager, ServesObjectsBytesAndLooseTexturesByName) {
    AssetManager assets;
    assets.enqueue(kFixtures + "/assets_ok");
    loadAll(assets);
    // Assets are named after the file without its extension, so data.json answers to data.
    const nlohmann::json* data = assets.getObject("data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ((*data)["level"], 3);
    const auto* logo = assets.getByteArray("logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), 19u);
    auto loose = assets.getTexture("loose");
    ASSERT_TRUE(loose);
    // Pixels are premultiplied: half-transparent red becomes half red.
    const uint8_t* px = loose.base()->pixels().at(0, 0);
    // 255 * 127 / 255 = 127; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(px[0], 127, 1);
    EXPECT_EQ(px[3], 127);
}

TEST(AssetManager, BrokenAndMissingFilesAreLoggedAndTheRestStillLoads) {
    // An empty folder where a file is named, as a folder left in place of the file is.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("assets-folder-" + std::to_string(getpid())) / "sheet.xml";
    std::filesystem::create_directories(folder);
    AssetManager assets;
    // Capture starts before the enqueue calls, so a complaint counts whether it is made there or
    // during the load.
    testing::internal::CaptureStderr();
    assets.enqueue(kFixtures + "/assets_broken");
    assets.enqueue(kFixtures + "/no_such_file.png");
    assets.enqueue(folder);
    // A good file after the bad ones shows that the load goes on past them.
    assets.enqueue(kFixtures + "/assets_ok/data.json");
    LoadResult result = loadAll(assets);
    std::string log = testing::internal::GetCapturedStderr();
    // Removes the folder named after the process too, not just the sheet.xml inside it.
    std::filesystem::remove_all(folder.parent_path());
    EXPECT_EQ(result.completions, 1);
    for (const char* name :
         {"broken.png", "broken.xml", "broken.json", "no_such_file.png", "sheet.xml"})
        EXPECT_NE(log.find(name), std::string::npos) << "no log line names " << name;
    EXPECT_NE(assets.getObject("data"), nullptr);
    // Absent names answer "absent" and nothing worse.
    EXPECT_FALSE(assets.getTexture("broken"));
    EXPECT_EQ(assets.getObject("broken"), nullptr);
    EXPECT_EQ(assets.getSound("nothing"), nullptr);
    EXPECT_EQ(assets.getByteArray("nothing"), nullptr);
    EXPECT_TRUE(assets.getTextures("zzz").empty());
}

TEST(AssetManager, EmptyQueueStillCompletesOnceInALaterTurn) {
    AssetManager assets;
    bool completed = false;
    // The empty braces pass no progress function, which loadQueue has to accept. This completion
    // is still waiting when loadAll starts a second load, and both must arrive.
    assets.loadQueue({}, [&] { completed = true; });
    EXPECT_FALSE(completed);  // never inside the call
    LoadResult result = loadAll(assets);
    EXPECT_TRUE(completed);
    EXPECT_EQ(result.completions, 1);
}

TEST(AssetManager, DestroyedWhileLoadingDeliversNothing) {
    bool completed = false;
    {
        AssetManager assets;
        assets.enqueue(kFixtures + "/atlas");
        assets.loadQueue({}, [&] { completed = true; });
    }
    // Gives unfinished work time to post its result, so that the drain would bring out a wrong
    // delivery.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    engine::app::MainQueue::shared().drain();
    EXPECT_FALSE(completed);
}

TEST(AssetManager, LoadTextureDecodesAPictureNowOrSaysWhyNot) {
    std::string error;
    // The picture is returned by the call itself, with no manager, queue or drain.
    auto loose = AssetManager::loadTexture(kFixtures + "/assets_ok/loose.png", &error);
    ASSERT_TRUE(loose) << error;
    EXPECT_GT(loose.width(), 0);
    EXPECT_GT(loose.height(), 0);

    struct Case {
        std::string file;
        // Only the start of the message; for a broken picture the detailed reason follows it.
        std::string error;
    };
    const std::string missing = kFixtures + "/no_such_file.png";
    const std::string broken = kFixtures + "/assets_broken/broken.png";
    for (const Case& c :
         {Case{missing, "cannot read " + missing}, Case{broken, broken + " is no picture: "}}) {
        SCOPED_TRACE(c.file);
        // Text left from the case before could otherwise pass for this one's.
        error.clear();
        EXPECT_FALSE(AssetManager::loadTexture(c.file, &error));
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
    }
    EXPECT_FALSE(AssetManager::loadTexture(missing));  // no error wanted: none given
}

TEST(AssetManager, HostilePicturesGiveOneLineEachAndLeaveTheirTexturesMissing) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("assets-hostile-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before anything loads it.
    auto write = [&folder](const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    const auto loose = *engine::app::Files::read(kFixtures + "/assets_ok/loose.png");
    write("good.png", loose);
    struct Case {
        const char* file;
        std::vector<uint8_t> bytes;
        const char* reason;
        const char* texture;  // what the picture would have served
    };
    // A 30000x30000 picture would take 30000 * 30000 * 4 bytes, 3.6 GB, so it has to be refused
    // before its pixels are unpacked. The damaged sheet.png costs the regions of its atlas, here
    // red.
    const Case cases[] = {
        {"cut.png", testsupport::truncatedPng(loose), "cut short", "cut"},
        {"huge.png", testsupport::hugePng(loose), "30000x30000", "huge"},
        {"sheet.png",
         testsupport::hugePng(*engine::app::Files::read(kFixtures + "/atlas/sheet.png")),
         "30000x30000", "red"},
    };
    for (const Case& c : cases) write(c.file, c.bytes);
    // The atlas description is intact, so only its picture can be at fault.
    fs::copy_file(kFixtures + "/atlas/sheet.xml", folder / "sheet.xml");

    AssetManager assets;
    assets.enqueue(folder);
    testing::internal::CaptureStderr();
    EXPECT_EQ(loadAll(assets).completions, 1);
    std::string log = testing::internal::GetCapturedStderr();
    // One line for each of the three bad pictures: the atlas left without its picture adds none of
    // its own.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), std::ssize(cases)) << log;
    EXPECT_TRUE(assets.getTexture("good"));
    EXPECT_EQ(assets.getTextureAtlas("sheet"), nullptr) << "an atlas without its picture";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = (folder / c.file).string();
        EXPECT_NE(log.find("broken picture " + path + ": "), std::string::npos) << log;
        EXPECT_FALSE(assets.getTexture(c.texture));
        std::string error;
        EXPECT_FALSE(AssetManager::loadTexture(path, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    fs::remove_all(folder);
}
