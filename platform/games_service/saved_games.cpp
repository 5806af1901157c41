/*
 * Turns saved-game requests into closures that run from the frame loop and answer through
 * callbacks. Open, read and commit hand their work to Enqueue, which queues it, wakes the engine
 * and sees that a runner object exists; the runner's Update drains the queue through Tick. Sign-in
 * and the store are checked when a closure runs, not when the request is made. An open returns
 * metadata whose version number is the handle that later reads and commits use.
 * AddConflictingVersion and VersionCount skip the queue and use the store at once.
 */
#include "platform/games_service/saved_games.hpp"

#include <spdlog/spdlog.h>

#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"
#include "platform/games_service/games_service.hpp"

namespace engine {

namespace {

constexpr const char* kRunnerName = "SavedGames";

// Answers the saved-game requests from the frame loop.
class SavedGamesRunner : public Component {
  public:
    void Update() override { SavedGames::Get().Tick(); }
};

// hasData is left behind here, so a caller learns whether anything was written only from the
// optional that ReadBinaryData delivers.
SavedGameMetadata MetadataOf(const SavedGameRow& row) {
    return SavedGameMetadata{row.name, row.description, row.playedMs, row.version};
}

}  // namespace

std::string_view ToString(SavedGameRequestStatus status) {
    switch (status) {
        case SavedGameRequestStatus::Success:
            return "Success";
        case SavedGameRequestStatus::TimeoutError:
            return "TimeoutError";
        case SavedGameRequestStatus::InternalError:
            return "InternalError";
        case SavedGameRequestStatus::AuthenticationError:
            return "AuthenticationError";
        case SavedGameRequestStatus::BadInputError:
            return "BadInputError";
    }
    return "InternalError";
}

SavedGames& SavedGames::Get() {
    static SavedGames service;
    return service;
}

SavedGames::SavedGames() = default;
SavedGames::~SavedGames() = default;

// Looks the path up again on each call and returns null without an engine, a path or an open
// database. The pointer stays owned by store_, so a Reset or a changed path ends its life.
SavedGamesStore* SavedGames::Store() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    const auto path = e->dataFolder().Path(kSavedGamesFileName);
    if (!path) return nullptr;
    // A store that failed to open is kept too, so the same path is not tried again until Reset or
    // a change of path.
    if (!store_ || storePath_ != path->string()) {
        store_ = std::make_unique<SavedGamesStore>(*path);
        storePath_ = path->string();
    }
    return store_->IsOpen() ? store_.get() : nullptr;
}

void SavedGames::Enqueue(std::function<void()> request) {
    queue_.push_back(std::move(request));
    Engine* e = Engine::Current();
    // The request stays queued without an engine; the next Enqueue that finds one creates the
    // runner, which then answers both.
    if (!e) return;
    e->WakeWithin(0.0);  // answered on the next frame, however still the screen
    // The id means something only in the engine that issued it, hence the engine comparison; the
    // lookup notices a runner that has since been destroyed.
    if (runnerEngine_ == e && e->FindObject(runnerId_)) return;
    GameObject& runner = e->CreateObject(kRunnerName);
    // If a scene change took the runner away, requests already queued would wait until another
    // Enqueue made a new one.
    e->DontDestroyOnLoad(runner);
    runner.AddComponent<SavedGamesRunner>();
    runnerEngine_ = e;
    runnerId_ = runner.id();
}

void SavedGames::OpenWithLongestPlaytime(const std::string& name, OpenCallback done) {
    Enqueue([this, name, done = std::move(done)] {
        SavedGameMetadata none;
        none.filename = name;
        // The empty name is tested before sign-in, so it gives BadInputError even when nobody is
        // signed in.
        if (name.empty()) return done(SavedGameRequestStatus::BadInputError, none);
        if (!GamesService::Get().IsAuthenticated()) {
            return done(SavedGameRequestStatus::AuthenticationError, none);
        }
        SavedGamesStore* store = Store();
        const auto row = store ? store->OpenLongestPlayed(name) : std::nullopt;
        if (!row) return done(SavedGameRequestStatus::InternalError, none);
        done(SavedGameRequestStatus::Success, MetadataOf(*row));
    });
}

void SavedGames::ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) {
    Enqueue([this, game, done = std::move(done)] {
        if (!GamesService::Get().IsAuthenticated()) {
            return done(SavedGameRequestStatus::AuthenticationError, std::nullopt);
        }
        SavedGamesStore* store = Store();
        bool ok = false;
        // The ok flag separates two empty results: a version that was never written is a Success
        // without data, while a missing version or store is an InternalError.
        const auto data = store ? store->Data(game.version, ok) : std::nullopt;
        done(ok ? SavedGameRequestStatus::Success : SavedGameRequestStatus::InternalError, data);
    });
}

void SavedGames::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                              SavedGameBytes data, OpenCallback done) {
    Enqueue([this, game, update, data = std::move(data), done = std::move(done)] {
        if (!GamesService::Get().IsAuthenticated()) {
            return done(SavedGameRequestStatus::AuthenticationError, game);
        }
        // Unset fields fall back to the handle, not to the stored row: with a handle at 60000 ms
        // and an update that sets only the description, 60000 is written as the play time.
        SavedGameRow row{game.version, game.filename, update.description.value_or(game.description),
                         update.playedTimeMs.value_or(game.totalTimePlayedMs), true};
        SavedGamesStore* store = Store();
        // The name must be known because the store inserts a new row under it when the version is
        // gone.
        const auto written =
            store && !game.filename.empty() ? store->Commit(row, data) : std::nullopt;
        if (!written) return done(SavedGameRequestStatus::InternalError, game);
        // The version here can differ from the one passed in, so further commits should go through
        // this returned metadata.
        done(SavedGameRequestStatus::Success, MetadataOf(*written));
    });
}

bool SavedGames::AddConflictingVersion(const std::string& name, const SavedGameBytes& data,
                                       std::int64_t playedMs) {
    SavedGamesStore* store = Store();
    return store && store->AddVersion(name, data, playedMs);
}

int SavedGames::VersionCount(const std::string& name) {
    SavedGamesStore* store = Store();
    return store ? store->Versions(name) : 0;
}

void SavedGames::Tick() {
    // Requests made while these run wait for the next frame.
    auto due = std::move(queue_);
    queue_.clear();
    // Walking a local list lets a callback queue another request without disturbing the loop. A
    // Reset made from a callback does not stop the rest of this batch.
    for (auto& request : due) request();
}

// The callbacks of dropped requests are never called. Forgetting the runner makes the next Enqueue
// create one again.
void SavedGames::Reset() {
    queue_.clear();
    store_.reset();
    storePath_.clear();
    runnerEngine_ = nullptr;
    runnerId_ = 0;
}

}  // namespace engine
