#pragma once
// The games service's SQLite file: the signed-in player and one best score
// per leaderboard. Every statement is parameterised.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

class GamesServiceStore {
  public:
    // Opens (creating) the file. Only a damaged file (not a database, corrupt,
    // or failing quick_check) is moved aside and a fresh one started; on any
    // other failure the file stays and is opened read-only when it can be.
    // IsOpen() tells whether it can be read (logged).
    explicit GamesServiceStore(const std::filesystem::path& path);
    ~GamesServiceStore();
    GamesServiceStore(const GamesServiceStore&) = delete;
    GamesServiceStore& operator=(const GamesServiceStore&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    std::optional<std::string> Player();
    bool SetPlayer(const std::string& player);
    bool ClearPlayer();
    std::optional<std::int64_t> Best(const std::string& leaderboardId);
    // Keeps score when it is above the stored best; true when stored or not better.
    bool OfferScore(const std::string& leaderboardId, std::int64_t score);

  private:
    // Opens the file and makes its tables; the SQLite result code (logged and
    // closed unless SQLITE_OK).
    int OpenAt(const std::filesystem::path& path, bool readOnly);
    static bool IsDamage(int code);
    bool Exec(const char* sql);
    sqlite3* db_ = nullptr;
};

}  // namespace engine
