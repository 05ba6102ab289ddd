/*
 * Exercises file reading and writing on a real temporary folder, and opening addresses through an
 * external program. Asynchronous results come back through a queue, so these tests wait by
 * draining it until the callback has run. The settings for the storage folder and the opener are
 * static, and the tests that change them set them again at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/app/Browser.h"
#include "engine/app/Files.h"
#include "engine/app/MainQueue.h"
#include "tests/support/Drain.h"

using engine::app::Browser;
using engine::app::Files;
using engine::app::MainQueue;
namespace fs = std::filesystem;

using testsupport::drainUntil;

namespace {

// The process id keeps test processes that run at the same time apart, and removing the folder
// first clears what an earlier run with the same id may have left.
fs::path freshDir(const std::string& name) {
    fs::path dir =
        fs::temp_directory_path() / ("files-test-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST(Files, AsyncWritesLandInOrderAndReportOnTheMainThread) {
    fs::path dir = freshDir("order");
    // The sub folder does not exist yet, so the first write has to create it.
    fs::path file = dir / "sub" / "state.json";
    std::vector<std::string> results;
    const auto mainThread = std::this_thread::get_id();
    for (int i = 0; i < 5; ++i) {
        std::string text = "version " + std::to_string(i);
        Files::writeAsync(file, Files::Bytes(text.begin(), text.end()),
                          [&, i](bool ok, const std::string& error) {
                              EXPECT_EQ(std::this_thread::get_id(), mainThread);
                              results.push_back(ok ? std::to_string(i) : error);
                          });
    }
    EXPECT_TRUE(results.empty());  // never inside the call
    drainUntil([&] { return results.size() == 5; });
    EXPECT_EQ(results, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(Files::readText(file), "version 4");
    // No temporary files are left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "sub"), fs::directory_iterator()), 1);
}

TEST(Files, AWriteThatCannotLandReportsItsError) {
    fs::path dir = freshDir("fail");
    fs::path blocker = dir / "file";
    std::ofstream(blocker) << "x";
    std::string error;
    bool called = false;
    // The parent of this path is a plain file, so no folder can be made there and the write must
    // fail. The error text has to name the path.
    Files::writeAsync(blocker / "inside", {1, 2, 3}, [&](bool ok, const std::string& why) {
        called = true;
        EXPECT_FALSE(ok);
        error = why;
    });
    drainUntil([&] { return called; });
    EXPECT_TRUE(called);
    EXPECT_NE(error.find("inside"), std::string::npos);
    EXPECT_FALSE(Files::read(dir / "missing").has_value());
}

// Whatever stands at the path, a read ends with the bytes of a file or with nothing, never
// with an exception, a wait for a writer or a read without end.
TEST(Files, AReadGivesTheFileOrNothingWhateverStandsThere) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::optional<std::string> read;
    };
    const Case cases[] = {
        {"a file", [](const fs::path& at) { std::ofstream(at) << "abc"; }, "abc"},
        {"an empty file", [](const fs::path& at) { std::ofstream{at}; }, ""},
        {"nothing", [](const fs::path&) {}, std::nullopt},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }, std::nullopt},
        {"a named pipe without a writer", [](const fs::path& at) { mkfifo(at.c_str(), 0600); },
         std::nullopt},
        {"a device without end", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
         std::nullopt},
    };
    fs::path dir = freshDir("kinds");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path at = dir / c.what;
        c.make(at);
        // Turns the bytes into text but keeps no result apart from an empty file, which gives an
        // empty string.
        auto text = [](const std::optional<Files::Bytes>& bytes) -> std::optional<std::string> {
            if (!bytes) return std::nullopt;
            return std::string(bytes->begin(), bytes->end());
        };
        EXPECT_EQ(text(Files::read(at)), c.read);
        // The outer optional tells whether the callback has run, the inner one whether there was a
        // file to read.
        std::optional<std::optional<Files::Bytes>> delivered;
        Files::readAsync(at, [&](std::optional<Files::Bytes> bytes) { delivered = bytes; });
        ASSERT_TRUE(drainUntil([&] { return delivered.has_value(); }));
        EXPECT_EQ(text(*delivered), c.read);
    }
}

TEST(Files, AWriterKilledMidWriteLeavesTheOldOrTheNewContentWhole) {
    fs::path file = freshDir("kill") / "progress.bin";
    const Files::Bytes oldContent(200000, 'a'), newContent(200000, 'b');
    // The file must hold complete content before the first child starts, since a child may be
    // killed before it has finished a single write. An empty string means success.
    ASSERT_EQ(Files::writeAtomically(file, oldContent), "");
    for (int round = 0; round < 20; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child writes until it is killed and must not leave this loop, or it would go on
            // running the tests as a second process.
            for (;;) {
                Files::writeAtomically(file, newContent);
                Files::writeAtomically(file, oldContent);
            }
        }
        // The wait grows from 500 to 6200 microseconds over the rounds, so that the kill lands at
        // different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + round * 300));
        kill(child, SIGKILL);
        // Waiting for the child makes sure that it has ended before the file is read, and leaves
        // no zombie process behind.
        waitpid(child, nullptr, 0);
        auto now = Files::read(file);
        ASSERT_TRUE(now.has_value());
        EXPECT_TRUE(*now == oldContent || *now == newContent) << "torn file in round " << round;
    }
}

TEST(Files, StorageFolderIsMadeOnDemand) {
    fs::path dir = freshDir("storage") / "deeper";
    Files::setStorageDir(dir);
    EXPECT_EQ(Files::storageDir(), dir);
    EXPECT_TRUE(fs::is_directory(dir));
    // Otherwise the folder of this test would stay set for later tests in the same process.
    Files::setStorageDir({});
}

TEST(Browser, OpensThroughAnArgumentVectorAndReportsFailure) {
    struct Case {
        const char* opener;
        const char* url;
        bool ok;
    };
    // The programs true and false do nothing but exit with success or failure. Where the opener is
    // true and the result is still a failure, the address itself was refused.
    const Case cases[] = {
        {"true", "https://example.org/page?a=1&b=2", true},
        {"false", "https://example.org/", false},                 // the opener said no
        {"no-such-program-here", "https://example.org/", false},  // none to start
        {"true", "-x https://example.org", false},                // would read as an option
        {"true", "no scheme at all", false},
        {"true", "https://example.org/\nline", false},
        {"true", "mailto:parents@example.org", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Browser::setOpener(c.opener);
        std::optional<bool> result;
        Browser::open(c.url, [&](bool ok) { result = ok; });
        // The callback must not run inside the call, so callers can rely on one order of events
        // whether the address is refused at once or the program fails later.
        EXPECT_FALSE(result.has_value());  // a later turn, even for an immediate failure
        drainUntil([&] { return result.has_value(); });
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.ok);
    }
    Browser::setOpener("xdg-open");
}
