#pragma once
// One key of the cloud store: a saved game of the signed-in player named
// after the key, holding one value (a 32-bit integer, a float or a text).
// Every read or write opens the saved game and carries its own kind and value
// to the open's completion, so requests made close together never take each
// other's place.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/games_service/saved_games.hpp"
#include "velkolib/cloud/nrbf_value.hpp"

namespace VelkoLib {

// Whom to tell the value read from the cloud.
template <typename T>
using CloudLoadedCallBack = std::function<void(T)>;

template <typename T>
class GPGCloudSave : public std::enable_shared_from_this<GPGCloudSave<T>> {
  public:
    GPGCloudSave(std::string name, T content)
        : saveName(std::move(name)), saveContent(std::move(content)) {}

    std::string saveName;
    T saveContent{};
    // Whom the latest read answers.
    CloudLoadedCallBack<T> loadedCallback;

    // True when a player is signed in to the games service.
    static bool Authenticated();
    // Reads the key; callback gets the value when there is one.
    void LoadFromCloud(CloudLoadedCallBack<T> callback);
    // Writes saveContent under the key.
    void SaveToCloud();
    // The cloud value replaces the content (the cloud wins).
    void MergeWith(T other) { saveContent = std::move(other); }
    CloudBytes ToBytes() const { return EncodeNrbf(saveContent); }
    static std::optional<T> FromBytes(const CloudBytes& bytes) { return DecodeNrbf<T>(bytes); }

  private:
    // One read or write in flight.
    struct Request {
        bool saving = false;
        T content{};
        CloudLoadedCallBack<T> callback;
        std::uint64_t serial = 0;
    };

    void Open(Request request);
    void SavedGameOpened(const Request& request, engine::SavedGameRequestStatus status,
                         const engine::SavedGameMetadata& game);
    void SavedGameLoaded(const Request& request, engine::SavedGameRequestStatus status,
                         const std::optional<CloudBytes>& data);
    void SavedGameWritten(engine::SavedGameRequestStatus status,
                          const engine::SavedGameMetadata& game);
    void ProcessCloudData(const Request& request, const std::optional<CloudBytes>& cloudData);
    // The saved game's play time including this run's time since the last commit.
    std::int64_t PlayedTimeMs(const engine::SavedGameMetadata& game);

    std::uint64_t nextSerial_ = 1;
    std::uint64_t lastWriteSerial_ = 0;
    std::optional<double> playCountedUntil_;  // real seconds already added
};

extern template class GPGCloudSave<std::int32_t>;
extern template class GPGCloudSave<float>;
extern template class GPGCloudSave<std::string>;

}  // namespace VelkoLib
