/*
 * Reads and writes one saved game in asynchronous steps. Both kinds of request pass through Open
 * to SavedGameOpened, which either commits the request's content or reads the bytes that
 * SavedGameLoaded and ProcessCloudData turn into a value. A failed step ends the request with a
 * log line, and a read's callback is then not called. Objects must be owned by a shared_ptr,
 * because the completions are built from shared_from_this.
 */
#include "velkolib/cloud/gpg_cloud_save.hpp"

#include <spdlog/spdlog.h>

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/games_service/games_service.hpp"

namespace VelkoLib {

using engine::SavedGameRequestStatus;

template <typename T>
bool GPGCloudSave<T>::Authenticated() {
    return engine::GamesService::Get().IsAuthenticated();
}

template <typename T>
void GPGCloudSave<T>::SaveToCloud() {
    if (!Authenticated()) {
        spdlog::info("Not authenticated!");
        return;
    }
    spdlog::info("Saving progress to the cloud... filename: {}", saveName);
    // The request takes a copy of the content, so changing saveContent before the open completes
    // does not alter this write. The serial lets an earlier read see that a write was asked for
    // after it.
    Request request{true, saveContent, {}, nextSerial_++};
    lastWriteSerial_ = request.serial;
    Open(std::move(request));
}

template <typename T>
void GPGCloudSave<T>::LoadFromCloud(CloudLoadedCallBack<T> callback) {
    spdlog::info("Loading game progress from the cloud.");
    // Copied here because the request below takes the callback by move. Answers use the request's
    // own copy, so overlapping reads each reach their own caller.
    loadedCallback = callback;
    if (!Authenticated()) {
        spdlog::info("Not authenticated!");
        return;
    }
    Open(Request{false, {}, std::move(callback), nextSerial_++});
}

template <typename T>
void GPGCloudSave<T>::Open(Request request) {
    // Held weakly, so a pending request does not keep this object alive; if it is gone by then,
    // the result is dropped.
    std::weak_ptr<GPGCloudSave> self = this->shared_from_this();
    engine::SavedGames::Get().OpenWithLongestPlaytime(
        saveName, [self, request = std::move(request)](SavedGameRequestStatus status,
                                                       const engine::SavedGameMetadata& game) {
            if (auto alive = self.lock()) alive->SavedGameOpened(request, status, game);
        });
}

template <typename T>
void GPGCloudSave<T>::SavedGameOpened(const Request& request, SavedGameRequestStatus status,
                                      const engine::SavedGameMetadata& game) {
    if (status != SavedGameRequestStatus::Success) {
        spdlog::warn("Error opening game: {}", engine::ToString(status));
        return;
    }
    std::weak_ptr<GPGCloudSave> self = this->shared_from_this();
    if (request.saving) {
        engine::SavedGameMetadataUpdate update;
        // Conflicts are opened by longest play time, so each commit carries the time played since
        // the last one to rank above older copies.
        update.playedTimeMs = PlayedTimeMs(game);
        engine::SavedGames::Get().CommitUpdate(
            game, update, EncodeNrbf(request.content),
            [self](SavedGameRequestStatus written, const engine::SavedGameMetadata& saved) {
                if (auto alive = self.lock()) alive->SavedGameWritten(written, saved);
            });
        return;
    }
    engine::SavedGames::Get().ReadBinaryData(
        game, [self, request](SavedGameRequestStatus read, const std::optional<CloudBytes>& data) {
            if (auto alive = self.lock()) alive->SavedGameLoaded(request, read, data);
        });
}

template <typename T>
void GPGCloudSave<T>::SavedGameLoaded(const Request& request, SavedGameRequestStatus status,
                                      const std::optional<CloudBytes>& data) {
    if (status != SavedGameRequestStatus::Success) {
        spdlog::warn("Error reading game: {}", engine::ToString(status));
        return;
    }
    spdlog::info("SaveGameLoaded, success={}", engine::ToString(status));
    ProcessCloudData(request, data);
}

template <typename T>
void GPGCloudSave<T>::ProcessCloudData(const Request& request,
                                       const std::optional<CloudBytes>& cloudData) {
    if (!cloudData) {
        spdlog::info("No data saved to the cloud yet...");
        return;
    }
    spdlog::info("Decoding cloud data from bytes.");
    std::optional<T> value = FromBytes(*cloudData);
    // Bytes of another kind change neither saveContent nor reach the callback.
    if (!value) {
        spdlog::warn("-- cloud data of '{}' is not a value of the expected kind; ignored",
                     saveName);
        return;
    }
    spdlog::info("Merging with existing game progress.");
    // A write asked for after this read started is newer than what was read.
    if (lastWriteSerial_ < request.serial) MergeWith(*value);
    // The caller gets the value read even if it was not merged. With a read of serial 1 and a
    // write of serial 2, the check 2 < 1 fails, so the written content stays while the callback
    // receives the older cloud value.
    if (request.callback) request.callback(*value);
}

template <typename T>
void GPGCloudSave<T>::SavedGameWritten(SavedGameRequestStatus status,
                                       const engine::SavedGameMetadata& game) {
    if (status == SavedGameRequestStatus::Success) {
        spdlog::info("Game {} written", game.description);
    } else {
        spdlog::warn("Error saving game: {}", engine::ToString(status));
    }
}

// Adds only the time not yet counted by this object. With 5000 ms stored, a first commit at 10 s
// gives 15000; a second at 12.5 s adds 2500 to the total it finds.
template <typename T>
std::int64_t GPGCloudSave<T>::PlayedTimeMs(const engine::SavedGameMetadata& game) {
    engine::Engine* e = engine::Engine::Current();
    const double now = e ? e->time().realtimeSinceStartup : 0.0;
    const double counted = playCountedUntil_.value_or(0.0);
    playCountedUntil_ = now;
    const auto added = static_cast<std::int64_t>(std::llround((now - counted) * 1000.0));
    return game.totalTimePlayedMs + (added > 0 ? added : 0);
}

// The member bodies live in this source file and the header declares these instantiations extern,
// so a further value type needs a line in both places.
template class GPGCloudSave<std::int32_t>;
template class GPGCloudSave<float>;
template class GPGCloudSave<std::string>;

}  // namespace VelkoLib
