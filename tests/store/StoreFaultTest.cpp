// A healthy store under faults that say nothing about its file: the good progress is
// still there afterwards and nothing good is moved aside.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include "engine/store/Store.h"
#include "tests/store/TempDir.h"

namespace {

using engine::store::Store;
using nlohmann::json;
namespace fs = std::filesystem;

const json GOOD = {{"map", json::array({1, 2, 3})}};

// In a child limited to files of `limitBytes` (with the signal a larger write raises
// ignored), opens the store and flushes a value larger than the limit. The child
// exits 0 when the flush failed and the store still holds the value.
void openUnderSizeLimit(const fs::path& dir, rlim_t limitBytes) {
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::freopen("/dev/null", "w", stderr);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{limitBytes, limitBytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        Store store("map_state", dir);
        store.set("big", std::string(4 * limitBytes, 'x'));
        if (store.flush()) _exit(1);
        _exit(store.get("big") ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

// Another connection holding the whole file locked, as a second copy of the game does
// while it creates or changes the file.
class HeldLock {
public:
    explicit HeldLock(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
    }
    ~HeldLock() { sqlite3_close(db_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

struct Fault {
    const char* what;
    std::function<void(const fs::path& dir)> run;
    json expected;
};

const Fault FAULTS[] = {
    // The shared-memory file cannot be made, so the open itself fails.
    {"size limit below the shared-memory file",
     [](const fs::path& dir) { openUnderSizeLimit(dir, 4096); }, GOOD},
    {"size limit reached by a flush",
     [](const fs::path& dir) { openUnderSizeLimit(dir, 256 * 1024); }, GOOD},
    {"table name of another case",
     [](const fs::path& dir) {
         runSql(dir / "map_state.sqlite",
                "ALTER TABLE entries RENAME TO moved; ALTER TABLE moved RENAME TO Entries;");
         Store store("map_state", dir);
         EXPECT_EQ(store.data(), GOOD);
         store.set("gifts", 3);
         EXPECT_TRUE(store.flush());
     },
     {{"map", GOOD["map"]}, {"gifts", 3}}},
    // SQLite resolves its tables by the statements the schema holds, not by the name column
    // beside them: a name held as a blob still names the store's table.
    {"table name held as a blob",
     [](const fs::path& dir) {
         runSql(dir / "map_state.sqlite",
                "PRAGMA writable_schema=ON;"
                "UPDATE sqlite_master SET name = CAST(name AS BLOB) WHERE name = 'entries';");
         Store store("map_state", dir);
         EXPECT_EQ(store.data(), GOOD);
         store.set("gifts", 3);
         EXPECT_TRUE(store.flush());
     },
     {{"map", GOOD["map"]}, {"gifts", 3}}},
    {"file busy at open for a moment",
     [](const fs::path& dir) {
         auto lock = std::make_unique<HeldLock>(dir / "map_state.sqlite");
         std::thread release([&lock] {
             std::this_thread::sleep_for(std::chrono::milliseconds(500));
             lock.reset();
         });
         Store store("map_state", dir);
         release.join();
         EXPECT_EQ(store.data(), GOOD);
     },
     GOOD},
    {"file busy through the whole open",
     [](const fs::path& dir) {
         HeldLock lock(dir / "map_state.sqlite");
         testing::internal::CaptureStderr();
         Store store("map_state", dir);
         std::string log = testing::internal::GetCapturedStderr();
         EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
         store.set("map", json::array({1}));
         testing::internal::CaptureStderr();
         EXPECT_FALSE(store.flush());
         testing::internal::GetCapturedStderr();
         EXPECT_EQ(store.get("map"), json::array({1}));
     },
     GOOD},
};

TEST(StoreFault, GoodProgressSurvivesAndNothingGoodIsMovedAside) {
    for (const Fault& fault : FAULTS) {
        SCOPED_TRACE(fault.what);
        TempDir dir;
        {
            Store store("map_state", dir.path());
            for (const auto& [key, value] : GOOD.items()) store.set(key, value);
            ASSERT_TRUE(store.flush());
        }
        fault.run(dir.path());
        testing::internal::CaptureStderr();
        Store store("map_state", dir.path());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(store.data(), fault.expected);
        EXPECT_FALSE(fs::exists(dir.path() / "map_state.sqlite.bad-1"));
    }
}

}  // namespace
