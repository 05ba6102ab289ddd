#include "engine/store/Store.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/json/Bounded.h"
#include "engine/log/Log.h"

namespace engine::store {
namespace fs = std::filesystem;

namespace {

// Waiting this long for another connection's lock before giving up.
constexpr int BUSY_TIMEOUT_MS = 200;
// Opening tries again while the file is busy (another copy may be creating it), for at
// most this long: some of SQLite's busy answers come back without any wait.
constexpr std::chrono::milliseconds OPEN_WAIT{2000};
constexpr std::chrono::milliseconds OPEN_RETRY_PAUSE{50};
// Files SQLite may keep next to a database; they travel with it when it is moved aside.
constexpr std::array<const char*, 3> COMPANIONS = {"-wal", "-shm", "-journal"};
constexpr int MAX_ASIDE_FILES = 1000;

struct Failure {
    int code = SQLITE_OK;
    std::string text;
    explicit operator bool() const { return code != SQLITE_OK; }
};

struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

Failure lastFailure(sqlite3* db, int code) {
    return {code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

Statement prepare(sqlite3* db, const char* sql, Failure& failure) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) failure = lastFailure(db, code);
    return Statement(statement);
}

// Only SQLite's own verdict on the file, or a folder standing where the file should
// be, makes a file bad; a full disk, a size limit or a lock says nothing about it.
bool isBadFile(const Failure& failure, const fs::path& file) {
    int code = failure.code & 0xff;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) return true;
    std::error_code error;
    fs::file_status status = fs::status(file, error);
    return fs::exists(status) && !fs::is_regular_file(status);
}

Failure run(sqlite3* db, const char* sql) {
    int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? Failure{} : lastFailure(db, code);
}

// Write-ahead log with a sync on every commit: a commit is durable once it returns,
// and a crash at any point leaves the last commit readable.
Failure configure(sqlite3* db) {
    const char* sql =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
    return run(db, sql);
}

Failure checkIntegrity(sqlite3* db) {
    Failure failure;
    Statement check = prepare(db, "PRAGMA quick_check", failure);
    if (failure) return failure;
    int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return lastFailure(db, code);
    auto verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string result = verdict ? verdict : "";
    return result == "ok" ? Failure{} : Failure{SQLITE_CORRUPT, "integrity check: " + result};
}

std::optional<std::string> columnText(sqlite3_stmt* statement, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return std::nullopt;
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Whether `sql` gives a first row; a failure to run it goes to `failure`.
bool hasRow(sqlite3* db, const char* sql, Failure& failure) {
    Statement statement = prepare(db, sql, failure);
    if (failure) return false;
    int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) failure = lastFailure(db, code);
    return code == SQLITE_ROW;
}

// SQLite's own refusal of a statement on the store's table (a column it lacks, a view that
// does not resolve) says the file is not a store's.
Failure notAStore(const Failure& failure) {
    if (failure.code != SQLITE_ERROR) return failure;
    return {SQLITE_CORRUPT, "the entries table is not a store's (" + failure.text + ")"};
}

// The store's table is found as SQLite finds it for every statement here (by the statements
// the schema holds, whatever the case of the name): the table is absent only when SQLite
// finds none. A file without it holds nothing else, or it is not a store's.
Failure findEntries(sqlite3* db, bool& found) {
    Failure failure;
    found = hasRow(db, "PRAGMA table_info(entries)", failure);
    if (failure || found) return notAStore(failure);
    bool holdsOther = hasRow(db, "SELECT 1 FROM sqlite_master", failure);
    if (failure) return failure;
    return holdsOther ? Failure{SQLITE_CORRUPT, "the file holds tables but not a store's"}
                      : Failure{};
}

Failure readAll(sqlite3* db, std::map<std::string, nlohmann::json>& values) {
    bool found = false;
    if (Failure failure = findEntries(db, found); failure || !found) return failure;
    Failure failure;
    Statement select = prepare(db, "SELECT key, value FROM entries", failure);
    if (failure) return notAStore(failure);
    int code;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::optional<std::string> key = columnText(select.get(), 0);
        std::optional<std::string> text = columnText(select.get(), 1);
        if (!key || !text) return {SQLITE_CORRUPT, "an entry without key or value"};
        nlohmann::json value = json::parseBounded(*text);
        if (value.is_discarded()) return {SQLITE_CORRUPT, "value of '" + *key + "' is not JSON"};
        values[*key] = std::move(value);
    }
    return code == SQLITE_DONE ? Failure{} : lastFailure(db, code);
}

// The file as an open reads it: checked whole, then every entry. Inside a transaction the
// changes made so far are part of it.
Failure readStore(sqlite3* db, std::map<std::string, nlohmann::json>& values) {
    if (Failure failure = checkIntegrity(db)) return failure;
    return readAll(db, values);
}

Failure openAndRead(const fs::path& file, sqlite3*& db,
                    std::map<std::string, nlohmann::json>& values) {
    int code =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return lastFailure(db, code);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    // Until the file has been read whole, closing must neither fold the write-ahead
    // log into it nor delete the log, and nothing is written: a file found bad is
    // moved aside as it was.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (Failure failure = readStore(db, values)) return failure;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return configure(db);
}

// Whether the file, as the next open would read it, holds exactly `expected`.
Failure readsBack(sqlite3* db, const std::map<std::string, nlohmann::json>& expected) {
    std::map<std::string, nlohmann::json> found;
    if (Failure failure = readStore(db, found))
        return {failure.code, "the file would not read back: " + failure.text};
    if (found != expected) return {SQLITE_MISMATCH, "the file does not read back what was written"};
    return {};
}

bool isBusy(const Failure& failure) {
    int code = failure.code & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

Failure openAndReadWaiting(const fs::path& file, sqlite3*& db,
                           std::map<std::string, nlohmann::json>& values) {
    const auto deadline = std::chrono::steady_clock::now() + OPEN_WAIT;
    while (true) {
        Failure failure = openAndRead(file, db, values);
        if (!isBusy(failure) || std::chrono::steady_clock::now() >= deadline) return failure;
        sqlite3_close_v2(db);
        db = nullptr;
        values.clear();
        std::this_thread::sleep_for(OPEN_RETRY_PAUSE);
    }
}

// Writes the `unsaved` keys of `values` and commits only once the file reads back all of
// `values`, each written one as its stored text parses.
Failure writeChanges(sqlite3* db, const std::map<std::string, nlohmann::json>& values,
                     const std::set<std::string>& unsaved) {
    if (Failure failure = run(db, "BEGIN IMMEDIATE")) return failure;
    std::map<std::string, nlohmann::json> expected = values;
    Failure failure;
    Statement upsert = prepare(db,
                               "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                               "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                               failure);
    if (failure) return failure;
    for (const std::string& key : unsaved) {
        // Strings that are not valid UTF-8 are stored with replacement characters.
        std::string text =
            values.at(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        expected[key] = json::parseBounded(text);
        sqlite3_bind_text(upsert.get(), 1, key.data(), static_cast<int>(key.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(upsert.get(), 2, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        if (int code = sqlite3_step(upsert.get()); code != SQLITE_DONE)
            return lastFailure(db, code);
        sqlite3_reset(upsert.get());
    }
    upsert.reset();
    if (Failure unreadable = readsBack(db, expected)) return unreadable;
    return run(db, "COMMIT");
}

bool isValidName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

fs::path withSuffix(fs::path path, const std::string& suffix) { return path += suffix; }

}  // namespace

Store::Store(const std::string& name, const fs::path& directory) : name_(name) {
    if (!isValidName(name)) throw std::invalid_argument("invalid store name: '" + name + "'");
    file_ = directory / (name + ".sqlite");
    open();
}

Store::~Store() { closeDatabase(); }

void Store::open() {
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    Failure failure = openAndReadWaiting(file_, db_, values_);
    if (!failure) return;
    closeDatabase();
    values_.clear();
    if (!isBadFile(failure, file_)) {
        log("cannot open " + file_.string() + " (" + failure.text +
            "); the file is left as it is, changes are kept in memory but not saved");
        return;
    }
    std::optional<fs::path> aside = moveAside();
    if (!aside) {
        log(file_.string() + " is unreadable (" + failure.text +
            ") and cannot be moved aside; starting empty, changes will not be saved");
        return;
    }
    Failure again = openAndRead(file_, db_, values_);
    if (again) {
        closeDatabase();
        values_.clear();
    }
    log(file_.string() + " is unreadable (" + failure.text + "); moved aside to " +
        aside->string() +
        (again ? ", a new file cannot be made (" + again.text + "); changes will not be saved"
               : ", starting empty"));
}

std::optional<fs::path> Store::moveAside() const {
    std::error_code error;
    for (int n = 1; n <= MAX_ASIDE_FILES; ++n) {
        fs::path aside = withSuffix(file_, ".bad-" + std::to_string(n));
        if (fs::exists(fs::symlink_status(aside, error))) continue;
        // The companions go first: a log left behind by a stop between the renames
        // would be replayed into, or deleted by, the next database. Stopped there, the
        // file stays in place and the next move puts it beside its companions.
        for (const char* companion : COMPANIONS) {
            fs::path from = withSuffix(file_, companion);
            if (!fs::exists(fs::symlink_status(from, error))) continue;
            fs::rename(from, withSuffix(aside, companion), error);
            if (error) return std::nullopt;
        }
        fs::rename(file_, aside, error);
        if (error) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

void Store::closeDatabase() {
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::optional<nlohmann::json> Store::get(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void Store::set(const std::string& key, nlohmann::json value) {
    values_[key] = std::move(value);
    unsaved_.insert(key);
}

bool Store::flush() {
    if (!db_) {
        log("flush of " + file_.string() + " failed (the store could not be opened)");
        return false;
    }
    if (unsaved_.empty()) return true;
    if (Failure failure = writeChanges(db_, values_, unsaved_)) {
        log("flush of " + file_.string() + " failed (" + failure.text + ")");
        if (!sqlite3_get_autocommit(db_)) run(db_, "ROLLBACK");
        return false;
    }
    unsaved_.clear();
    return true;
}

nlohmann::json Store::data() const {
    nlohmann::json all = nlohmann::json::object();
    for (const auto& [key, value] : values_) all[key] = value;
    return all;
}

// One line per event, whatever the SQLite messages inside hold.
void Store::log(std::string message) const {
    std::replace(message.begin(), message.end(), '\n', ' ');
    engine::logLine("store " + name_ + ": " + message);
}

}  // namespace engine::store
