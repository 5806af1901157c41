#pragma once
// The games service's saved games: one saved game per name for the signed-in
// player, kept in SQLite in the data folder. Requests answer on a later frame,
// in the order they were made; opening resolves versions written apart by
// keeping the one with the longest play time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/games_service/saved_games_store.hpp"

namespace engine {

class Engine;

// The database file inside the data folder.
inline constexpr const char* kSavedGamesFileName = "saved_games.db";

enum class SavedGameRequestStatus {
    Success,
    TimeoutError,
    InternalError,
    AuthenticationError,
    BadInputError,
};

// The status's name, e.g. "AuthenticationError".
std::string_view ToString(SavedGameRequestStatus status);

// An opened saved game: what the service tells about it, and its handle.
struct SavedGameMetadata {
    std::string filename;
    std::string description;
    std::int64_t totalTimePlayedMs = 0;
    std::int64_t version = 0;  // the stored version this handle writes to
};

// What a commit changes besides the data; unset fields stay as they were.
struct SavedGameMetadataUpdate {
    std::optional<std::string> description;
    std::optional<std::int64_t> playedTimeMs;
};

class SavedGames {
  public:
    using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using ReadCallback =
        std::function<void(SavedGameRequestStatus, const std::optional<SavedGameBytes>&)>;

    static SavedGames& Get();
    ~SavedGames();

    // Opens (creating) the saved game NAME; on a conflict the version with the
    // longest play time is kept. AuthenticationError when nobody is signed in,
    // BadInputError for an empty name.
    void OpenWithLongestPlaytime(const std::string& name, OpenCallback done);
    // Reads the opened game's data: nothing when it was never written.
    void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done);
    // Writes DATA into the opened game with the update's metadata.
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                      SavedGameBytes data, OpenCallback done);

    // Stores a version of NAME beside the current one, as another device's
    // write would; the next open resolves the two.
    bool AddConflictingVersion(const std::string& name, const SavedGameBytes& data,
                               std::int64_t playedMs);
    // Number of versions stored under NAME (tests).
    int VersionCount(const std::string& name);

    // Runs the requests made before this frame; called by the service's runner.
    void Tick();
    // Drops pending requests and closes the store (tests).
    void Reset();

  private:
    SavedGames();
    SavedGamesStore* Store();
    void Enqueue(std::function<void()> request);

    std::vector<std::function<void()>> queue_;
    std::unique_ptr<SavedGamesStore> store_;
    std::string storePath_;
    Engine* runnerEngine_ = nullptr;
    std::uint64_t runnerId_ = 0;
};

}  // namespace engine
