#pragma once
// A named, persistent key-value store of JSON values: one SQLite database file per
// store name. Changes stay in memory until flush() commits them in one transaction,
// so a crash at any moment leaves the last flushed state on disk. Used from one thread.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

struct sqlite3;

namespace engine::store {

class Store {
public:
    // Opens (or creates) `directory`/`name`.sqlite. A file SQLite finds corrupt or not a
    // database, or whose contents are not a store's (a table of entries SQLite resolves but
    // the store cannot read, or other tables without one), is moved aside with one log line
    // and the store starts empty. A busy file is waited for a bounded time. Any other failure
    // (a full disk, a lock held too long) leaves the file as it is: one log line, and
    // changes stay in memory without being saved. Names are limited to letters, digits,
    // '_', '-' and '.', not starting with '.'; others throw std::invalid_argument.
    Store(const std::string& name, const std::filesystem::path& directory);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The value under `key`, or nothing when the key was never set. A stored null or
    // empty list is a value like any other.
    std::optional<nlohmann::json> get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);

    // Commits every change since the last successful flush, once the file reads back, as
    // the next open reads it, every value held. False when the changes could not be
    // written or would not read back (the file keeps what it held); they are kept and the
    // next flush tries again.
    bool flush();

    // Every key and value held, as one JSON object (for error reports).
    nlohmann::json data() const;

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void open();
    std::optional<std::filesystem::path> moveAside() const;
    void closeDatabase();
    void log(std::string message) const;

    std::string name_;
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, nlohmann::json> values_;
    std::set<std::string> unsaved_;
};

}  // namespace engine::store
