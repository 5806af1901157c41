/*
 * Keeps typed settings in a memory cache that answers the reads, backed by an SQLite table that
 * takes the writes. Opening fills the cache and falls back from read-write to read-only to memory
 * alone. The first write opens a transaction that stays open until Commit, so changes reach the
 * file in batches. BeginMove holds Commit back until the outermost CommitMove, and RollbackMove
 * returns table and cache to the state before the move. A write that cannot be saved still changes
 * the cache.
 */
#include "platform/store/settings_store.hpp"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/data_folder.hpp"
#include "platform/store/database_aside.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Stored type tags; the numbers are part of the file format.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeText = 2;

// How long a write waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 2000;

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with, and LoadAll can check that class against the tag. The CHECK repeats the type tags; a
// new tag would also need existing tables changed, since IF NOT EXISTS leaves those as they are.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
    " value)";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings";

// Result codes that prove the file itself is damaged; every other failure
// (full disk, read-only folder, I/O error, a lock) says nothing about it.
bool IsDamage(int code) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX, 779, gives
    // 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs SQL that returns at most one row and gives that row's first column as
// text (empty when there is no row); the sqlite result code goes to *CODE.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int* code) {
    sqlite3_stmt* statement = nullptr;
    *code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (*code != SQLITE_OK) {
        sqlite3_finalize(statement);
        return std::nullopt;
    }
    std::string text;
    // One step is enough: quick_check answers with a single "ok" or with a list of problems, so
    // its first row already decides.
    int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        // The text belongs to the statement, so it must be copied out before the finalize.
        const unsigned char* chars = sqlite3_column_text(statement, 0);
        if (chars != nullptr) text.assign(reinterpret_cast<const char*>(chars));
        step = SQLITE_DONE;
    }
    *code = step == SQLITE_DONE ? SQLITE_OK : step;
    sqlite3_finalize(statement);
    if (*code != SQLITE_OK) return std::nullopt;
    return text;
}

// Moves a damaged store aside so that a fresh one can start; true when the
// main file is out of the way.
bool SetStoreAside(const fs::path& path) {
    const std::optional<fs::path> aside = MoveDatabaseAside(path);
    if (!aside) return false;
    spdlog::warn("settings: the store {} is damaged; moved it aside as {} and started afresh",
                 path.string(), aside->string());
    return true;
}

// The player's data is theirs alone: the file (and so the log and index that
// SQLite makes with its permissions) is readable by the user only.
void RestrictToUser(const fs::path& path) {
    // Creating the file here, before SQLite does, fixes its mode from the start; SQLite takes an
    // empty file as a new database. O_NOFOLLOW refuses a symbolic link. A failure is not reported,
    // as the open that follows decides what becomes of the store.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        // The mode given to open counts only for a file it creates; this narrows one that already
        // existed.
        fchmod(fd, 0600);
        close(fd);
    }
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const fs::path& path) { Open(path); }

SettingsStore::~SettingsStore() { Close(); }

bool SettingsStore::Open(const DataFolder& folder) {
    std::optional<fs::path> path = folder.Path(kSettingsFileName);
    if (!path) {
        // Closing comes before the clearing so that an earlier store still commits its pending
        // changes.
        Close();
        cache_.clear();
        spdlog::error("settings: no data folder; settings are kept in memory for this run only");
        return false;
    }
    return Open(*path);
}

bool SettingsStore::Open(const fs::path& path) {
    Close();
    cache_.clear();
    // Set only after Close, whose messages must still name the earlier file.
    path_ = path;
    writeRefusedTold_ = false;

    OpenResult result = TryOpen(path, false);
    // Only proven damage moves the file, and the fresh start is tried once. If the move fails, or
    // the second try finds damage again, the result stays Damaged, which skips the read-only
    // attempt below and ends in memory-only use.
    if (result == OpenResult::Damaged && PathExists(path) && SetStoreAside(path)) {
        result = TryOpen(path, false);
    }
    if (result == OpenResult::Ok) {
        access_ = Access::ReadWrite;
        return true;
    }
    // Not proven damage: the file stays where it is, untouched.
    CloseDatabase();
    // A load that failed halfway may have left entries, which must not pass for the store's
    // content.
    cache_.clear();
    if (result == OpenResult::Unusable && PathExists(path) &&
        TryOpen(path, true) == OpenResult::Ok) {
        access_ = Access::ReadOnly;
        spdlog::error("settings: {} can only be read; changes this run are not saved",
                      path.string());
        // False means that changes will not be saved; the values that were read are in the cache
        // all the same.
        return false;
    }
    CloseDatabase();
    cache_.clear();
    spdlog::error("settings: cannot use {}; settings are kept in memory for this run only",
                  path.string());
    return false;
}

void SettingsStore::Close() {
    if (moveDepth_ > 0) {
        // Half a move is never committed; the store keeps the state before it.
        spdlog::warn("settings: closing during a move; its writes are given up");
        // This also sets the move depth to zero; otherwise the Commit below would return early.
        RollbackMove();
    }
    // Must come before CloseDatabase, because closing a connection with an open transaction rolls
    // it back.
    Commit();
    CloseDatabase();
    // The cache is left filled, so reads still answer after a close; only Open clears it.
    access_ = Access::Memory;
}

SettingsStore::OpenResult SettingsStore::TryOpen(const fs::path& path, bool readOnly) {
    const bool existed = PathExists(path);
    // Must run before SQLite opens the file: closing a descriptor drops the POSIX locks this
    // process holds on that file, including those taken through another descriptor.
    if (!readOnly) RestrictToUser(path);
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int code = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    // The error is read before CloseDatabase destroys the handle that holds it. Both codes are
    // tested because the exec and prepare steps leave theirs only in the handle, while QueryText
    // and the open also set code.
    auto fail = [&](const char* step) {
        int err = db_ != nullptr ? sqlite3_extended_errcode(db_) : code;
        if (err == SQLITE_OK) err = code;
        spdlog::warn("settings: {} failed for {}: {}", step, path.string(), sqlite3_errstr(err));
        CloseDatabase();
        return IsDamage(err) || IsDamage(code) ? OpenResult::Damaged : OpenResult::Unusable;
    };
    if (code != SQLITE_OK) return fail("open");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // SQLite opens files lazily, so this is the first real read: a file that is no database shows
    // up here and not at the open.
    std::optional<std::string> check = QueryText(db_, "PRAGMA quick_check", &code);
    if (!check) return fail("quick_check");
    if (*check != "ok") {
        // The file could be read, and what it holds is broken.
        spdlog::warn("settings: quick_check of {} reports damage", path.string());
        CloseDatabase();
        return OpenResult::Damaged;
    }
    // Returns before the journal mode, the table and the write statements, which need a writable
    // file. A missing table makes LoadAll fail with nothing cached and passes as an empty store; a
    // failure after some rows were cached does not.
    if (readOnly) {
        // A store made by this program always has its table; without one
        // there is nothing to show.
        if (!LoadAll() && !cache_.empty()) return fail("load");
        return OpenResult::Ok;
    }

    std::optional<std::string> mode = QueryText(db_, "PRAGMA journal_mode = WAL", &code);
    if (!mode) return fail("journal_mode");
    if (*mode != "wal") {
        // Some file systems cannot share memory for WAL; a rollback journal is as safe.
        spdlog::info("settings: write-ahead log unavailable ({}); using a rollback journal", *mode);
        if (!QueryText(db_, "PRAGMA journal_mode = DELETE", &code)) return fail("journal_mode");
    }
    // NORMAL in WAL mode: a commit survives a crash of the program without a
    // disk flush; only checkpoints flush.
    if (sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("synchronous");
    }
    if (sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("create table");
    }
    // Preparing needs the table to exist, so this follows its creation. The three statements are
    // reused until CloseDatabase finalizes them.
    if (sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v3(db_, kDelete, -1, SQLITE_PREPARE_PERSISTENT, &delete_, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v3(db_, kDeleteAll, -1, SQLITE_PREPARE_PERSISTENT, &delete_all_, nullptr) !=
            SQLITE_OK) {
        return fail("prepare");
    }
    if (!LoadAll()) return fail("load");
    spdlog::debug("settings: opened {} ({} keys{})", path.string(), cache_.size(),
                  existed ? "" : ", new");
    return OpenResult::Ok;
}

// Adds the stored rows to the cache without clearing it first. Rows of an unexpected shape are
// counted and left in the table, and do not make the load fail; false means that the query could
// not be prepared or broke off before its last row.
bool SettingsStore::LoadAll() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr) != SQLITE_OK) {
        sqlite3_finalize(select);
        return false;
    }
    int skipped = 0;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        // Read as bytes with a length, so that a key holding a zero byte is not cut short. SQLite
        // gives a null pointer for empty content, hence the test below.
        const char* key_chars = static_cast<const char*>(sqlite3_column_blob(select, 0));
        int key_size = sqlite3_column_bytes(select, 0);
        std::string key = key_chars != nullptr ? std::string(key_chars, key_size) : std::string();
        int type = sqlite3_column_int(select, 1);
        int stored = sqlite3_column_type(select, 2);
        if (type == kTypeInt && stored == SQLITE_INTEGER) {
            sqlite3_int64 value = sqlite3_column_int64(select, 2);
            // An integer outside 32 bits is skipped because a cast would change it: 4294967297
            // would come out as 1.
            if (value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max()) {
                ++skipped;
                continue;
            }
            cache_.insert_or_assign(std::move(key), Value(static_cast<std::int32_t>(value)));
        } else if (type == kTypeFloat &&
                   (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER || stored == SQLITE_NULL)) {
            // SQLite stores NaN as NULL, so a NULL float is the NaN that was written.
            float value = stored == SQLITE_NULL
                              ? std::numeric_limits<float>::quiet_NaN()
                              : static_cast<float>(sqlite3_column_double(select, 2));
            cache_.insert_or_assign(std::move(key), Value(value));
        } else if (type == kTypeText && (stored == SQLITE_TEXT || stored == SQLITE_BLOB)) {
            const char* chars = static_cast<const char*>(sqlite3_column_blob(select, 2));
            int size = sqlite3_column_bytes(select, 2);
            cache_.insert_or_assign(
                std::move(key), Value(chars != nullptr ? std::string(chars, size) : std::string()));
        } else {
            ++skipped;
        }
    }
    sqlite3_finalize(select);
    if (skipped > 0)
        spdlog::warn("settings: ignored {} stored values of an unknown shape", skipped);
    // The loop also ends on an error, and only SQLITE_DONE proves that the last row was reached.
    return step == SQLITE_DONE;
}

void SettingsStore::CloseDatabase() {
    inTransaction_ = false;
    // Statements go first, since sqlite3_close refuses while any are left. Finalizing a null
    // pointer does nothing, so this also works after an open that failed halfway.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(delete_all_);
    upsert_ = delete_ = delete_all_ = nullptr;
    if (db_ != nullptr) {
        if (sqlite3_close(db_) != SQLITE_OK) {
            spdlog::error("settings: closing {} failed: {}", path_.string(), sqlite3_errmsg(db_));
            // The handle is given up either way; this form lets SQLite free it once its last
            // statement is finalized.
            sqlite3_close_v2(db_);
        }
        db_ = nullptr;
    }
}

// Expects a statement that is already bound. The reset ends it so that it does not stay active
// into the commit, and clearing the bindings keeps old values out of the next use.
bool SettingsStore::RunStatement(sqlite3_stmt* statement, const char* what) {
    int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) {
        // Keys are never logged: they come from outside.
        spdlog::error("settings: {} was not saved to {}: {}", what, path_.string(),
                      sqlite3_errstr(code));
        return false;
    }
    return true;
}

bool SettingsStore::Writable() {
    if (access_ == Access::ReadWrite && db_ != nullptr) return true;
    if (!path_.empty() && !writeRefusedTold_) {
        // Set before the notice runs, so a notice that itself writes a setting does not set off
        // another. Open clears the flag, which makes this one report for each opened path.
        writeRefusedTold_ = true;
        spdlog::error("settings: {} cannot be written; changes this run are not saved",
                      path_.string());
        if (writeRefusedNotice_) writeRefusedNotice_("Progress cannot be saved on this device.");
    }
    return false;
}

// Expects an open database, which callers establish through Writable. A plain BEGIN takes no lock
// yet, so another connection's lock shows up at the first write statement.
bool SettingsStore::BeginIfNeeded() {
    if (inTransaction_) return true;
    if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        spdlog::error("settings: cannot start a transaction on {}: {}", path_.string(),
                      sqlite3_errmsg(db_));
        return false;
    }
    inTransaction_ = true;
    return true;
}

// Must be called before the cache entry changes. Only the first call for a key since the last
// commit counts: a setting going from 5 to 7 to 9 keeps 5, and a key that did not exist is kept as
// nullopt, so that a rollback erases it.
void SettingsStore::Remember(std::string_view key) {
    if (undo_.find(key) != undo_.end()) return;
    const Value* now = Find(key);
    undo_.emplace(std::string(key), now ? std::optional<Value>(*now) : std::nullopt);
}

void SettingsStore::BeginMove() {
    // The frame's writes so far are not part of the move.
    if (moveDepth_ == 0) Commit();
    // Nested moves only count: at depth 2 the first CommitMove lowers the count and the second one
    // commits.
    ++moveDepth_;
}

bool SettingsStore::CommitMove() {
    if (moveDepth_ == 0) {
        spdlog::warn("settings: a move was committed that was never begun");
        return Commit();
    }
    // True from an inner level means that the outer move goes on, not that anything has been
    // saved.
    if (--moveDepth_ > 0) return true;
    return Commit();
}

void SettingsStore::RollbackMove() {
    // A rollback at any depth gives up the whole move, the outer levels included.
    moveDepth_ = 0;
    if (inTransaction_ && db_ != nullptr &&
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK) {
        spdlog::error("settings: rolling back on {} failed: {}", path_.string(),
                      sqlite3_errmsg(db_));
    }
    inTransaction_ = false;
    // Runs even without a transaction, so a memory-only store is rolled back too.
    for (auto& [key, before] : undo_) {
        if (before) {
            cache_.insert_or_assign(key, std::move(*before));
        } else {
            cache_.erase(key);
        }
    }
    undo_.clear();
    // These actions waited for a commit that will not come.
    afterCommit_.clear();
}

bool SettingsStore::Commit() {
    // A commit in the middle of a move is held back so that half of it cannot be saved; true here
    // does not mean saved.
    if (moveDepth_ > 0) return true;
    bool ok = true;
    if (inTransaction_ && db_ != nullptr &&
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        ok = false;
        spdlog::error("settings: the latest changes were not saved to {}: {}", path_.string(),
                      sqlite3_errmsg(db_));
        // A failed commit may leave the transaction open; end it so that the
        // next frame starts clean. The values stay in memory.
        if (sqlite3_get_autocommit(db_) == 0) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    inTransaction_ = false;
    // Dropped after a failed commit as well, so the values now in memory become the state a later
    // rollback returns to.
    undo_.clear();
    std::vector<PendingAction> actions;
    // The list is taken out before it runs, so an action that queues another does not change the
    // vector being walked. After a failed commit the actions are dropped unrun.
    actions.swap(afterCommit_);
    // What copies the commit (a board file) must not get ahead of it.
    if (ok) {
        for (auto& action : actions) action.fn();
    }
    return ok;
}

void SettingsStore::Checkpoint() {
    if (db_ == nullptr || access_ != Access::ReadWrite) return;
    const int code =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // A passive checkpoint does not wait for other connections, so busy is an ordinary outcome;
    // the log stays and a later checkpoint can go on.
    if (code != SQLITE_OK && (code & 0xff) != SQLITE_BUSY) {
        spdlog::warn("settings: checkpoint of {} failed: {}", path_.string(), sqlite3_errstr(code));
    }
}

void SettingsStore::AfterCommit(std::function<void()> fn) { AfterCommit({}, std::move(fn)); }

void SettingsStore::AfterCommit(std::string_view kind, std::function<void()> fn) {
    if (!fn) return;
    // With nothing uncommitted there is nothing to wait for, so the action runs before this call
    // returns.
    if (!inTransaction_ && moveDepth_ == 0) {
        fn();
        return;
    }
    // A newer action replaces a waiting one of the same kind and goes to the back: three of one
    // kind in a transaction leave only the last. Actions without a kind all stay.
    if (!kind.empty()) {
        std::erase_if(afterCommit_, [kind](const PendingAction& a) { return a.kind == kind; });
    }
    afterCommit_.push_back({std::string(kind), std::move(fn)});
}

void SettingsStore::SetWriteRefusedNotice(std::function<void(const std::string&)> notice) {
    writeRefusedNotice_ = std::move(notice);
}

// Writes the table first and then the cache, which is updated even if the table was not. True
// means that the statement ran inside the open transaction; whether it lasts is decided by Commit.
bool SettingsStore::Put(std::string_view key, Value value) {
    bool saved = false;
    if (Writable() && BeginIfNeeded()) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, and the explicit length means that the
        // view needs no terminating zero.
        bool bound = sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_TRANSIENT,
                                         SQLITE_UTF8) == SQLITE_OK;
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            bound = bound && sqlite3_bind_int(upsert_, 2, kTypeInt) == SQLITE_OK &&
                    sqlite3_bind_int(upsert_, 3, *i) == SQLITE_OK;
        } else if (const auto* f = std::get_if<float>(&value)) {
            bound = bound && sqlite3_bind_int(upsert_, 2, kTypeFloat) == SQLITE_OK &&
                    sqlite3_bind_double(upsert_, 3, static_cast<double>(*f)) == SQLITE_OK;
        } else {
            const std::string& s = std::get<std::string>(value);
            bound = bound && sqlite3_bind_int(upsert_, 2, kTypeText) == SQLITE_OK &&
                    sqlite3_bind_text64(upsert_, 3, s.data(), s.size(), SQLITE_TRANSIENT,
                                        SQLITE_UTF8) == SQLITE_OK;
        }
        if (bound) {
            saved = RunStatement(upsert_, "a setting");
        } else {
            // Clears what was bound before the failure, so the next write starts empty.
            sqlite3_reset(upsert_);
            sqlite3_clear_bindings(upsert_);
            spdlog::error("settings: a setting could not be bound for saving (too large?)");
        }
    }
    // Comes before the cache changes and regardless of saved, because a rollback restores the
    // cache from this record alone.
    Remember(key);
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second = std::move(value);
    } else {
        cache_.emplace(std::string(key), std::move(value));
    }
    return saved;
}

// The pointer leads into the cache, so it must not be held across a write or a deletion.
const SettingsStore::Value* SettingsStore::Find(std::string_view key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
}

bool SettingsStore::SetInt(std::string_view key, std::int32_t value) { return Put(key, value); }

bool SettingsStore::SetFloat(std::string_view key, float value) { return Put(key, value); }

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    return Put(key, std::string(value));
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t default_value) const {
    const Value* value = Find(key);
    if (value == nullptr) return default_value;
    if (const auto* i = std::get_if<std::int32_t>(value)) return *i;
    if (const auto* f = std::get_if<float>(value)) {
        // Converting NaN, or a float out of range, to an integer is undefined in C++, so these
        // cases are settled before the cast.
        if (std::isnan(*f)) return default_value;
        // 2^31 is exact in float; anything at or beyond it saturates.
        if (*f >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
        if (*f <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
        // The fraction is cut off toward zero: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<std::int32_t>(*f);
    }
    // Text is not parsed: a stored "12" gives the default.
    return default_value;
}

float SettingsStore::GetFloat(std::string_view key, float default_value) const {
    const Value* value = Find(key);
    if (value == nullptr) return default_value;
    if (const auto* f = std::get_if<float>(value)) return *f;
    // Integers beyond 2^24 may be rounded: 16777217 comes back as 16777216.
    if (const auto* i = std::get_if<std::int32_t>(value)) return static_cast<float>(*i);
    return default_value;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view default_value) const {
    const Value* value = Find(key);
    if (value != nullptr) {
        // Numbers are not turned into text; a key that holds one gives the default.
        if (const auto* s = std::get_if<std::string>(value)) return *s;
    }
    return std::string(default_value);
}

bool SettingsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

SettingsStore::ValueType SettingsStore::TypeOf(std::string_view key) const {
    const Value* value = Find(key);
    if (value == nullptr) return ValueType::None;
    if (std::holds_alternative<std::int32_t>(*value)) return ValueType::Int;
    if (std::holds_alternative<float>(*value)) return ValueType::Float;
    return ValueType::Text;
}

// Deleting a key that is not stored still counts as saved, since a DELETE that matches no row
// succeeds.
bool SettingsStore::DeleteKey(std::string_view key) {
    bool saved = false;
    if (Writable() && BeginIfNeeded()) {
        if (sqlite3_bind_text64(delete_, 1, key.data(), key.size(), SQLITE_TRANSIENT,
                                SQLITE_UTF8) == SQLITE_OK) {
            saved = RunStatement(delete_, "a deletion");
        } else {
            sqlite3_reset(delete_);
            sqlite3_clear_bindings(delete_);
        }
    }
    Remember(key);
    if (auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
    return saved;
}

bool SettingsStore::DeleteAll() {
    // The table loses its rows of unknown shape too, which LoadAll had left out of the cache.
    const bool saved =
        Writable() && BeginIfNeeded() && RunStatement(delete_all_, "deleting all settings");
    std::vector<std::string> keys;
    keys.reserve(cache_.size());
    for (const auto& entry : cache_) keys.push_back(entry.first);
    // Each entry is recorded while it is still in the cache, so that a rollback can fill the cache
    // again.
    for (const std::string& key : keys) Remember(key);
    cache_.clear();
    return saved;
}

}  // namespace engine
