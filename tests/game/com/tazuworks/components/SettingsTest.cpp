/*
 * Runs the settings reader on real files in a temporary folder and checks which file wins, which
 * callback fires and how values convert. The reader keeps its state behind static calls, so the
 * fixture resets it before and after each test and points the application folder at the temporary
 * one. Files have to be written before start(), which begins the read and drains the main queue
 * until a callback has run. Lookups come after that and see what was loaded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/Files.h"
#include "engine/app/MainQueue.h"
#include "game/com/tazuworks/components/SetupProxy.h"
#include "game/log.h"

using game::SetupProxy;
namespace fs = std::filesystem;

namespace {

// The entries are picked for the conversions: an empty element, two spellings of true, a fraction
// and a word that is no number.
const char* kSettings = R"(<?xml version="1.0" encoding="utf-8"?>
<data>
  <title>Cars GOOGLE</title>
  <!-- comment between keys -->
  <target>google</target>
  <app_id></app_id>
  <flag>true</flag>
  <flag2>True</flag2>
  <count>12.5</count>
  <word>abc</word>
</data>)";

struct Outcome {
    int completes = 0;
    int errors = 0;
};

class SettingsTest : public ::testing::Test {
protected:
    // The process id in the name keeps programs running at the same time apart. The folder is
    // emptied first, and "test" is made here because write() creates no folders.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("settings-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "test");
        engine::app::Files::setAppDir(dir);
        SetupProxy::reset();
    }
    void TearDown() override {
        SetupProxy::reset();
        engine::app::Files::setAppDir({});
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
    }

    // Starts a read and returns how often each callback ran. With `nameFallback` false no second
    // file is named, so a failed main file must end in an error at once.
    Outcome start(bool nameFallback = true) {
        Outcome out;
        SetupProxy::init(
            "setup.xml", [&] { ++out.completes; }, [&](const std::string&) { ++out.errors; });
        if (nameFallback) SetupProxy::setAlternativeXml("test/setup.xml");
        EXPECT_EQ(out.completes + out.errors, 0);  // never inside init
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The callbacks are delivered by draining the queue on this thread. If none comes within
        // 20 seconds the loop ends with both counts at zero, and the caller's expectations fail
        // instead of the test hanging.
        while (out.completes + out.errors == 0 && std::chrono::steady_clock::now() < deadline) {
            engine::app::MainQueue::shared().drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more wait and drain, so that a second callback after the first would be counted too.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        engine::app::MainQueue::shared().drain();
        return out;
    }

    fs::path dir;
};

}  // namespace

TEST_F(SettingsTest, WhichFileIsReadAndWhichCallbackRuns) {
    struct Case {
        const char* what;
        const char* main;      // nullptr: no file; empty: a folder in its place
        const char* fallback;  // nullptr: no file; "-": none named
        int completes, errors;
        std::optional<std::string> target;
        int lines;  // one for each file that could not be read or parsed
    };
    // The last column adds up the failed reads. With both files missing, the main one gives a
    // line, the fallback gives another, and the error callback runs once; a good main file gives
    // none, as the fallback is not touched.
    const Case cases[] = {
        {"main file", kSettings, "<data><target>other</target></data>", 1, 0, "google", 0},
        {"fallback only", nullptr, kSettings, 1, 0, "google", 1},
        {"both missing", nullptr, nullptr, 0, 1, std::nullopt, 2},
        {"main malformed", "<data><target>x</data", kSettings, 1, 0, "google", 1},
        {"both malformed", "<data", "<data", 0, 1, std::nullopt, 2},
        {"main a folder", "", kSettings, 1, 0, "google", 1},
        {"main malformed, no fallback named", "<data", "-", 0, 1, std::nullopt, 1},
    };
    std::vector<std::string> lines;
    auto sink =
        std::exchange(game::debugSink(), [&](const std::string& line) { lines.push_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called again for each case, as the framework runs it only once per test: it removes the
        // previous case's files and forgets what was loaded.
        SetUp();
        lines.clear();
        // A null fallback is still named to the reader, though no such file exists; only "-"
        // leaves it unnamed.
        const bool named = !c.fallback || std::string(c.fallback) != "-";
        if (c.main && !*c.main) fs::create_directory(dir / "setup.xml");
        if (c.main && *c.main) write("setup.xml", c.main);
        if (c.fallback && named) write("test/setup.xml", c.fallback);
        Outcome out = start(named);
        EXPECT_EQ(out.completes, c.completes);
        EXPECT_EQ(out.errors, c.errors);
        EXPECT_EQ(SetupProxy::loaded(), c.completes == 1);
        EXPECT_EQ(SetupProxy::getString("target"), c.target);
        EXPECT_EQ(int(lines.size()), c.lines) << testing::PrintToString(lines);
    }
    // The sink put in above refers to the local `lines`, so the earlier one must be back before
    // this function returns.
    game::debugSink() = std::move(sink);
}

TEST_F(SettingsTest, LookupsByKey) {
    EXPECT_EQ(SetupProxy::getString("target"), std::nullopt);  // before any read: null
    EXPECT_TRUE(std::isnan(SetupProxy::getNumber("count")));
    EXPECT_FALSE(SetupProxy::getBoolean("flag"));
    write("setup.xml", kSettings);
    start();
    EXPECT_EQ(SetupProxy::getString("app_id"), "");   // empty element
    EXPECT_EQ(SetupProxy::getString("missing"), "");  // absent key: same
    EXPECT_EQ(SetupProxy::getString("title"), "Cars GOOGLE");
    EXPECT_TRUE(SetupProxy::getBoolean("flag"));
    EXPECT_FALSE(SetupProxy::getBoolean("flag2"));  // letter case counts
    EXPECT_FALSE(SetupProxy::getBoolean("count"));
    EXPECT_DOUBLE_EQ(SetupProxy::getNumber("count"), 12.5);
    // An absent key reads as empty text, and empty text converts to 0; only text that is no
    // number, such as "abc", gives NaN.
    EXPECT_DOUBLE_EQ(SetupProxy::getNumber("missing"), 0);
    EXPECT_TRUE(std::isnan(SetupProxy::getNumber("word")));
}
