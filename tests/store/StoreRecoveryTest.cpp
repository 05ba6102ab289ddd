// What a store finds on disk after things went wrong: a corrupt or unreadable file,
// and a writer killed at an arbitrary moment.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>

#include "engine/store/Store.h"
#include "tests/store/RenameHook.h"
#include "tests/store/TempDir.h"

namespace {

using engine::store::Store;
using nlohmann::json;
namespace fs = std::filesystem;

int countLines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

void fillStore(const fs::path& dir) {
    Store store("map_state", dir);
    for (int i = 0; i < 40; ++i)
        store.set("key" + std::to_string(i), std::string(2000, 'a' + i % 26));
    ASSERT_TRUE(store.flush());
}

struct BadFile {
    const char* what;
    std::function<void(const fs::path& file)> make;
};

const BadFile BAD_FILES[] = {
    {"garbage", [](const fs::path& file) { writeFile(file, std::string(3000, '\x5a')); }},
    {"damaged page",
     [](const fs::path& file) {
         fillStore(file.parent_path());
         std::string bytes = readFile(file);
         ASSERT_GT(bytes.size(), 5u * 4096);
         std::fill(bytes.begin() + 2 * 4096, bytes.begin() + 4 * 4096, '\xff');
         writeFile(file, bytes);
     }},
    {"value that is not JSON",
     [](const fs::path& file) {
         runSql(file,
                "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
                "INSERT INTO entries VALUES('map', '[{\"finished\":tr');");
     }},
    {"another program's database",
     [](const fs::path& file) { runSql(file, "CREATE TABLE entries(id INTEGER);"); }},
    {"another program's tables beside no store's",
     [](const fs::path& file) {
         runSql(file,
                "CREATE TABLE scores(name TEXT, points INTEGER);"
                "INSERT INTO scores VALUES('first', 12);");
     }},
    {"a folder in its place", [](const fs::path& file) { fs::create_directory(file); }},
};

TEST(StoreRecovery, BadFileIsMovedAsideWithOneLogLineAndTheStoreStartsEmpty) {
    for (const BadFile& bad : BAD_FILES) {
        SCOPED_TRACE(bad.what);
        TempDir dir;
        const fs::path file = dir.path() / "map_state.sqlite";
        bad.make(file);
        const bool wasFolder = fs::is_directory(file);
        const std::string original = wasFolder ? "" : readFile(file);

        testing::internal::CaptureStderr();
        {
            Store store("map_state", dir.path());
            std::string log = testing::internal::GetCapturedStderr();
            EXPECT_EQ(countLines(log), 1) << log;
            EXPECT_NE(log.find(file.string()), std::string::npos) << log;
            EXPECT_EQ(store.data(), json::object());

            const fs::path aside = dir.path() / "map_state.sqlite.bad-1";
            ASSERT_TRUE(fs::exists(aside));
            EXPECT_EQ(fs::is_directory(aside), wasFolder);
            if (!wasFolder) {
                EXPECT_TRUE(readFile(aside) == original) << "the moved file differs";
            }

            store.set("map", json::array({1}));
            EXPECT_TRUE(store.flush());
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(Store("map_state", dir.path()).get("map"), json::array({1}));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

// Files a store reads whole but cannot write as it reads them: a flush there reports failure
// and leaves the file holding what it held.
struct UnfaithfulFile {
    const char* what;
    const char* schema;
    const char* key;
    json value;
};

const UnfaithfulFile UNFAITHFUL_FILES[] = {
    {"a trigger that drops what is written",
     "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
     "INSERT INTO entries VALUES('map', '[1,2,3]');"
     "CREATE TRIGGER drop_new AFTER INSERT ON entries BEGIN "
     "DELETE FROM entries WHERE key = new.key; END;",
     "gifts", 3},
    {"a value column that keeps numbers as reals",
     "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value REAL NOT NULL);"
     "INSERT INTO entries VALUES('map', '[1,2,3]');",
     "ratio", 0.1 + 0.2},
    {"a key column that folds letter case",
     "CREATE TABLE entries(key TEXT COLLATE NOCASE PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
     "INSERT INTO entries VALUES('map', '[1,2,3]');",
     "MAP", "other"},
};

TEST(StoreRecovery, AFlushIsDoneOnlyWhenTheNextOpenReadsItBack) {
    const json held = {{"map", json::array({1, 2, 3})}};
    for (const UnfaithfulFile& file : UNFAITHFUL_FILES) {
        SCOPED_TRACE(file.what);
        TempDir dir;
        runSql(dir.path() / "map_state.sqlite", file.schema);
        {
            Store store("map_state", dir.path());
            ASSERT_EQ(store.data(), held);
            store.set(file.key, file.value);
            testing::internal::CaptureStderr();
            EXPECT_FALSE(store.flush());
            std::string log = testing::internal::GetCapturedStderr();
            EXPECT_EQ(countLines(log), 1) << log;
            EXPECT_EQ(store.get(file.key), file.value);
        }
        EXPECT_EQ(Store("map_state", dir.path()).data(), held);
    }
}

TEST(StoreRecovery, EarlierBadFilesAreNeverOverwritten) {
    TempDir dir;
    const fs::path file = dir.path() / "map_state.sqlite";
    for (const char* bytes : {"first bad file", "second bad file"}) {
        writeFile(file, std::string(2048, bytes[0]) + bytes);
        testing::internal::CaptureStderr();
        Store store("map_state", dir.path());
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(readFile(dir.path() / "map_state.sqlite.bad-1"),
              std::string(2048, 'f') + "first bad file");
    EXPECT_EQ(readFile(dir.path() / "map_state.sqlite.bad-2"),
              std::string(2048, 's') + "second bad file");
}

TEST(StoreRecovery, AnEmptyFileIsAnEmptyStoreNotABadOne) {
    TempDir dir;
    writeFile(dir.path() / "map_state.sqlite", "");
    testing::internal::CaptureStderr();
    Store store("map_state", dir.path());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    store.set("map", json::array());
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(dir.path() / "map_state.sqlite.bad-1"));
}

// Runs `write` on a store in a child that exits without closing it, so the commits
// stay in the write-ahead log next to the file.
void writeAndExit(const fs::path& dir, const std::function<void(Store&)>& write) {
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Store store("map_state", dir);
        write(store);
        _exit(store.flush() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Leaves a store file with a damaged header whose write-ahead log still holds commits,
// and returns the log.
std::string makeDamagedFileWithLog(const fs::path& dir) {
    const fs::path file = dir / "map_state.sqlite";
    {
        Store store("map_state", dir);
        store.set("map", "old value 1");
        EXPECT_TRUE(store.flush());
    }
    writeAndExit(dir, [](Store& store) { store.set("map", "old value 2"); });
    const std::string log = readFile(fs::path(file) += "-wal");
    EXPECT_FALSE(log.empty());
    std::string bytes = readFile(file);
    std::fill(bytes.begin(), bytes.begin() + 100, '\x01');
    writeFile(file, bytes);
    return log;
}

// A damaged file whose write-ahead log still holds commits: the log goes aside with
// the file, or it would be replayed into the new store.
TEST(StoreRecovery, WriteAheadLogTravelsWithTheBadFile) {
    TempDir dir;
    const std::string log = makeDamagedFileWithLog(dir.path());

    testing::internal::CaptureStderr();
    {
        Store store("map_state", dir.path());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(store.data(), json::object());
        EXPECT_TRUE(readFile(dir.path() / "map_state.sqlite.bad-1-wal") == log);
        store.set("fresh", 1);
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(Store("map_state", dir.path()).data(), json({{"fresh", 1}}));
}

// A move aside stopped after its first rename: the log already sits under the new
// name, and the next open moves the file to join it rather than losing the log.
TEST(StoreRecovery, KillBetweenTheRenamesKeepsTheLogWithTheBadFile) {
    TempDir dir;
    const std::string log = makeDamagedFileWithLog(dir.path());
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::freopen("/dev/null", "w", stderr);
        killAfterRenames(1);
        Store store("map_state", dir.path());
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the move aside was not stopped, status " << status;

    testing::internal::CaptureStderr();
    Store store("map_state", dir.path());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.data(), json::object());
    EXPECT_TRUE(fs::exists(dir.path() / "map_state.sqlite.bad-1"));
    EXPECT_TRUE(readFile(dir.path() / "map_state.sqlite.bad-1-wal") == log);
}

// The writer flushes generation after generation, each one a set of keys that must
// agree, and reports every flush that returned. Killed at a random moment, the file
// must hold a whole generation no older than the last one reported.
json payload(int generation) {
    return std::string(10000, static_cast<char>('a' + generation % 26)) +
           std::to_string(generation);
}

[[noreturn]] void runWriter(const fs::path& dir, int reportFd) {
    Store store("crash", dir);
    int generation = store.get("generation").value_or(json(0)).get<int>();
    while (true) {
        ++generation;
        store.set("generation", generation);
        store.set("a", payload(generation));
        store.set("b", json::array({generation, payload(generation)}));
        if (!store.flush()) _exit(2);
        if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(3);
    }
}

int lastReported(int readFd, int previous) {
    int generation = 0;
    while (read(readFd, &generation, sizeof generation) == sizeof generation) previous = generation;
    return previous;
}

TEST(StoreRecovery, WriterKilledMidWriteLeavesTheLastFlushedState) {
    TempDir dir;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killDelayUs(0, 8000);
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(fds[0]);
            runWriter(dir.path(), fds[1]);
        }
        close(fds[1]);
        int first = 0;
        ASSERT_EQ(read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        std::this_thread::sleep_for(std::chrono::microseconds(killDelayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself, status " << status;
        const int flushed = lastReported(fds[0], first);
        close(fds[0]);

        testing::internal::CaptureStderr();
        Store store("crash", dir.path());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        int generation = store.get("generation").value_or(json(0)).get<int>();
        EXPECT_GE(generation, flushed);
        EXPECT_LE(generation, flushed + 1);
        EXPECT_TRUE(store.get("a") == payload(generation)) << "key a is not from " << generation;
        EXPECT_TRUE(store.get("b") == json::array({generation, payload(generation)}))
            << "key b is not from " << generation;
    }
}

}  // namespace
