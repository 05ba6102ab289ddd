#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/store/Store.h"
#include "tests/store/TempDir.h"

namespace {

using engine::store::Store;
using nlohmann::json;

TEST(Store, ValuesSurviveReopeningAndAbsentDiffersFromEmpty) {
    TempDir dir;
    const std::vector<std::pair<std::string, json>> values = {
        {"map",
         json::parse(R"([{"finished":true,"gifts":3,"unlocked":true},null,{"unlocked":true}])")},
        {"lockedItems", json::array({"wheel2", "spr2", "stick07"})},
        {"newUnlocked", json::array()},
        {"nothing", nullptr},
        {"emptyText", ""},
        {"object", json::object()},
        {"number", 2147483647},
        {"fraction", 0.1},
        {"text", "žaidimas \"quoted\"\n"},
        {"", "empty key"},
    };
    {
        Store store("map_state", dir.path());
        for (const auto& [key, value] : values) store.set(key, value);
        ASSERT_TRUE(store.flush());
    }
    Store store("map_state", dir.path());
    for (const auto& [key, value] : values) {
        std::optional<json> got = store.get(key);
        ASSERT_TRUE(got.has_value()) << key;
        EXPECT_EQ(*got, value) << key;
    }
    EXPECT_FALSE(store.get("missing").has_value());
    EXPECT_EQ(store.get("newUnlocked"), json::array());
    EXPECT_EQ(store.get("nothing"), json(nullptr));
}

TEST(Store, OnlyFlushedChangesReachTheFile) {
    TempDir dir;
    {
        Store store("map_state", dir.path());
        store.set("map", json::array({1}));
        ASSERT_TRUE(store.flush());
        store.set("map", json::array({1, 2}));
        store.set("draft", true);
        EXPECT_EQ(store.get("map"), json::array({1, 2}));
    }
    Store store("map_state", dir.path());
    EXPECT_EQ(store.get("map"), json::array({1}));
    EXPECT_FALSE(store.get("draft").has_value());
}

TEST(Store, OverwritesKeepOneEntryPerKey) {
    TempDir dir;
    {
        Store store("map_state", dir.path());
        for (int i = 0; i < 5; ++i) {
            store.set("count", i);
            ASSERT_TRUE(store.flush());
        }
    }
    Store store("map_state", dir.path());
    EXPECT_EQ(store.data(), json({{"count", 4}}));
}

TEST(Store, EachNameHasItsOwnFile) {
    TempDir dir;
    Store first("map_state", dir.path() / "nested");
    Store second("other", dir.path() / "nested");
    first.set("key", "first");
    second.set("key", "second");
    ASSERT_TRUE(first.flush());
    ASSERT_TRUE(second.flush());
    EXPECT_EQ(first.file(), dir.path() / "nested" / "map_state.sqlite");
    EXPECT_TRUE(std::filesystem::exists(first.file()));
    EXPECT_TRUE(std::filesystem::exists(second.file()));
    EXPECT_EQ(Store("map_state", dir.path() / "nested").get("key"), json("first"));
}

TEST(Store, NamesThatWouldLeaveTheFolderAreRefused) {
    TempDir dir;
    for (const char* name : {"", ".hidden", "..", "../escape", "a/b", "a\\b", "semi;colon"})
        EXPECT_THROW(Store(name, dir.path()), std::invalid_argument) << name;
}

TEST(Store, DataHoldsEveryValueIncludingUnflushedOnes) {
    TempDir dir;
    Store store("map_state", dir.path());
    store.set("map", json::array());
    store.set("lockedItems", json::array({"wheel2"}));
    EXPECT_EQ(store.data(), json({{"lockedItems", {"wheel2"}}, {"map", json::array()}}));
}

// Another connection holding the write lock makes a flush fail; nothing is lost and
// the next flush writes it.
TEST(Store, FailedFlushReportsFailureAndKeepsChanges) {
    TempDir dir;
    Store store("map_state", dir.path());
    store.set("map", json::array({1}));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store.file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(store.file().string()), std::string::npos) << log;
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(store.get("map"), json::array({1}));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(Store("map_state", dir.path()).get("map"), json::array({1}));
}

TEST(Store, InvalidUtf8IsStoredWithReplacementCharacters) {
    TempDir dir;
    {
        Store store("map_state", dir.path());
        store.set("name", std::string("car\xff"));
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(Store("map_state", dir.path()).get("name"), json("car\xEF\xBF\xBD"));
}

}  // namespace
