#pragma once
// Typed key-value settings (the player's preferences) on SQLite; the writes
// of one move (or one frame) are committed together.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DataFolder;

// The settings file's name inside the data folder.
inline constexpr const char* kSettingsFileName = "settings.db";

// A key holds one value of one type: int (32-bit), float, or text.
//
// Reading with another type than the one stored:
// - int read as float gives the int converted to float;
// - float read as int gives the float truncated toward zero, clamped to the
//   int32 range (NaN gives the default);
// - text read as a number, and a number read as text, give the default.
// An absent key reads as the default, which is 0 / 0.0 / "" unless given.
//
// Reads come from an in-memory copy loaded at Open() and written through, so
// they see every write at once and never touch the disk.
//
// Writes go into one open transaction that Commit() ends. The engine commits
// at the end of every frame; a move opens a scope (BeginMove/CommitMove,
// nestable) so that all of its writes, however many frames it lasts, are
// committed together or not at all. The file is in WAL mode with
// synchronous=NORMAL: a commit is in the operating system's hands when it
// returns, so a crash or kill of the program loses nothing committed and
// costs no disk flush; a power cut can lose the commits since the last
// checkpoint (Checkpoint(), also done by SQLite every 1000 pages), never the
// file's consistency.
//
// Only proven damage (the file is not a database, SQLite reports it corrupt,
// or `PRAGMA quick_check` on a readable file finds faults) renames it aside as
// `<name>.corrupt-YYYYMMDD-HHMMSS` and starts a fresh store. Any other failure
// (full disk, read-only folder, unreadable companion files, a lock held by
// another process) never moves the file: the store opens it read-only when it
// can (values shown, writes refused with a log line and one notice) or keeps
// the values in memory for this run.
class SettingsStore {
  public:
    // The type of the value a key holds; None for an absent key.
    enum class ValueType { None, Int, Float, Text };

    // A store in memory only, until Open() is called.
    SettingsStore();
    // Opens (or creates) the store at PATH; see Open().
    explicit SettingsStore(const std::filesystem::path& path);
    // Closes the database; everything written is already on disk.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // How the store reaches its file.
    enum class Access { Memory, ReadOnly, ReadWrite };

    // Opens (or creates) the store at PATH, closing any open one, and loads
    // its values. True when writes reach the file, false when it is read-only
    // or in memory only. Never throws.
    bool Open(const std::filesystem::path& path);
    // Opens `settings.db` in the data folder (creating the folder on demand).
    bool Open(const DataFolder& folder);
    // Commits what is pending and closes the database; the store keeps
    // working in memory only.
    void Close();
    // True when writes go to a database file.
    bool IsPersistent() const { return access_ == Access::ReadWrite; }
    // Whether the file is open for writing, for reading only, or not at all.
    Access access() const { return access_; }

    // Opens a move scope: writes until the matching CommitMove() are
    // committed together. Scopes nest; only the outermost one commits.
    void BeginMove();
    // Closes a move scope; the outermost one commits (see Commit()).
    bool CommitMove();
    // Gives up the open move: every write since the outermost BeginMove()
    // is undone in memory and on disk, and the scope closes.
    void RollbackMove();
    // True while a move scope is open.
    bool InMove() const { return moveDepth_ > 0; }
    // Commits the pending writes unless a move scope is open. True when
    // nothing was pending or everything reached the file.
    bool Commit();
    // Copies the write-ahead log into the main file and flushes it, so that
    // a power cut cannot cost what was committed (going to the background).
    void Checkpoint();
    // Runs FN once the pending writes are committed (at once when nothing is
    // pending and no move is open); dropped when they are rolled back.
    void AfterCommit(std::function<void()> fn);
    // The same, for work that copies a value out (a file written from it): a
    // pending FN of the same KIND is dropped, and FN runs after the others,
    // so that only the latest copy is made and no older one reaches the
    // disk after the commit.
    void AfterCommit(std::string_view kind, std::function<void()> fn);
    // Called once, with a message for the player, when the first write is
    // refused because the file could not be opened for writing.
    void SetWriteRefusedNotice(std::function<void(const std::string&)> notice);

    // Stores an int under KEY. True when it reached the pending transaction
    // of the file (the value is kept in memory either way).
    bool SetInt(std::string_view key, std::int32_t value);
    // The int under KEY, converted as described above, or DEFAULT_VALUE.
    std::int32_t GetInt(std::string_view key, std::int32_t default_value = 0) const;
    // Stores a float under KEY (NaN too). True when it reached the file.
    bool SetFloat(std::string_view key, float value);
    // The float under KEY, converted as described above, or DEFAULT_VALUE.
    float GetFloat(std::string_view key, float default_value = 0.0f) const;
    // Stores text under KEY. True when it reached the file.
    bool SetString(std::string_view key, std::string_view value);
    // The text under KEY, or DEFAULT_VALUE when absent or a number.
    std::string GetString(std::string_view key, std::string_view default_value = "") const;

    // True when KEY holds a value of any type.
    bool HasKey(std::string_view key) const;
    // The type of the value under KEY, or None when absent.
    ValueType TypeOf(std::string_view key) const;
    // Removes KEY (absent is fine). True when it reached the file.
    bool DeleteKey(std::string_view key);
    // Removes every key. True when it reached the file.
    bool DeleteAll();

  private:
    using Value = std::variant<std::int32_t, float, std::string>;

    // Transparent hashing so that lookups by string_view do not allocate.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };

    // Damaged: only proven damage; Unusable: anything else.
    enum class OpenResult { Ok, Damaged, Unusable };

    OpenResult TryOpen(const std::filesystem::path& path, bool readOnly);
    bool LoadAll();
    bool Put(std::string_view key, Value value);
    bool Writable();
    bool BeginIfNeeded();
    bool RunStatement(sqlite3_stmt* statement, const char* what);
    void Remember(std::string_view key);
    void CloseDatabase();
    const Value* Find(std::string_view key) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* delete_all_ = nullptr;
    std::filesystem::path path_;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> cache_;
    Access access_ = Access::Memory;
    bool inTransaction_ = false;
    int moveDepth_ = 0;
    // Values before the open transaction's first write of each key, so that
    // a rollback restores the copy in memory too; empty after a DeleteAll
    // (then the whole copy is kept in undoAll_).
    std::unordered_map<std::string, std::optional<Value>, KeyHash, std::equal_to<>> undo_;
    std::optional<std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>> undoAll_;
    struct PendingAction {
        std::string kind;  // empty: never replaced
        std::function<void()> fn;
    };
    std::vector<PendingAction> afterCommit_;
    std::function<void(const std::string&)> writeRefusedNotice_;
    bool writeRefusedTold_ = false;
};

}  // namespace engine
