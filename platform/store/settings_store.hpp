#pragma once
// Typed key-value settings (the player's preferences) on SQLite, durable
// after every write.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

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
// Every Set/Delete is its own committed transaction (WAL, synchronous=FULL),
// so it survives the process being killed right after the call returns.
// Reads come from an in-memory copy loaded at Open() and written through, so
// they never touch the disk; another process writing the same file at the
// same time is not seen until the next Open().
//
// A file that cannot be opened or fails `PRAGMA quick_check` is renamed aside
// as `<name>.corrupt-YYYYMMDD-HHMMSS` and a fresh store is started (warning).
// Should that fail too, or should the file be locked by another process, the
// store keeps its values in memory only for this run (error logged).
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

    // Opens (or creates) the store at PATH, closing any open one, and loads
    // its values. True when the store is on disk, false when it fell back to
    // memory only. Never throws.
    bool Open(const std::filesystem::path& path);
    // Opens `settings.db` in the data folder (creating the folder on demand).
    bool Open(const DataFolder& folder);
    // Closes the database; the store keeps working in memory only.
    void Close();
    // True when writes go to a database file.
    bool IsPersistent() const { return db_ != nullptr; }

    // Stores an int under KEY. True when it is durably written (the value is
    // kept in memory either way).
    bool SetInt(std::string_view key, std::int32_t value);
    // The int under KEY, converted as described above, or DEFAULT_VALUE.
    std::int32_t GetInt(std::string_view key, std::int32_t default_value = 0) const;
    // Stores a float under KEY (NaN too). True when it is durably written.
    bool SetFloat(std::string_view key, float value);
    // The float under KEY, converted as described above, or DEFAULT_VALUE.
    float GetFloat(std::string_view key, float default_value = 0.0f) const;
    // Stores text under KEY. True when it is durably written.
    bool SetString(std::string_view key, std::string_view value);
    // The text under KEY, or DEFAULT_VALUE when absent or a number.
    std::string GetString(std::string_view key, std::string_view default_value = "") const;

    // True when KEY holds a value of any type.
    bool HasKey(std::string_view key) const;
    // The type of the value under KEY, or None when absent.
    ValueType TypeOf(std::string_view key) const;
    // Removes KEY (absent is fine). True when durably written.
    bool DeleteKey(std::string_view key);
    // Removes every key. True when durably written.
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

    enum class OpenResult { Ok, Busy, Failed };

    OpenResult TryOpen(const std::filesystem::path& path);
    bool LoadAll();
    bool Put(std::string_view key, Value value);
    bool RunStatement(sqlite3_stmt* statement, const char* what);
    void CloseDatabase();
    const Value* Find(std::string_view key) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* delete_all_ = nullptr;
    std::filesystem::path path_;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> cache_;
};

}  // namespace engine
