#pragma once
// The saved games' SQLite file. A saved game is one row per version: two rows
// under one name are versions written apart (another device, or a commit of a
// game that was replaced meanwhile) that the next open must resolve. Every
// statement is parameterised.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

using SavedGameBytes = std::vector<std::uint8_t>;

// One version of a saved game as stored.
struct SavedGameRow {
    std::int64_t version = 0;  // row id
    std::string name;
    std::string description;
    std::int64_t playedMs = 0;
    bool hasData = false;
};

class SavedGamesStore {
  public:
    // Opens (creating) the file; a file that is not a usable database is moved
    // aside and a fresh one started. IsOpen() tells whether it worked (logged).
    explicit SavedGamesStore(const std::filesystem::path& path);
    ~SavedGamesStore();
    SavedGamesStore(const SavedGamesStore&) = delete;
    SavedGamesStore& operator=(const SavedGamesStore&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    // Keeps the version of NAME with the longest play time (the oldest of
    // equals), drops the others, and makes an empty game when there is none.
    std::optional<SavedGameRow> OpenLongestPlayed(const std::string& name);
    // The data of a version; an empty optional when nothing was ever written,
    // false in `ok` when the version is gone or the store fails.
    std::optional<SavedGameBytes> Data(std::int64_t version, bool& ok);
    // Writes data and play time into the version; a version that is gone
    // comes back as a new version beside the current one (a conflict).
    std::optional<SavedGameRow> Commit(const SavedGameRow& row, const SavedGameBytes& data);
    // Adds a version of NAME, as another device's write would.
    bool AddVersion(const std::string& name, const SavedGameBytes& data, std::int64_t playedMs);
    // Number of versions stored under NAME.
    int Versions(const std::string& name);

  private:
    int OpenAt(const std::filesystem::path& path);
    bool Exec(const char* sql);
    std::optional<SavedGameRow> Row(std::int64_t version);
    sqlite3* db_ = nullptr;
};

}  // namespace engine
