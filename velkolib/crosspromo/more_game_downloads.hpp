#pragma once
// The transfers of the more-games list. Each is a component on a fresh
// persistent object (the list outlives the screen that asked for it) that
// removes its object when done.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/component.hpp"
#include "platform/web/download_handler.hpp"
#include "platform/web/web_client.hpp"
#include "velkolib/crosspromo/more_game_data_source.hpp"

namespace VelkoLib {

// Told when a transfer has done its work; the entry for icons, else null.
using WebDownloadCallback = std::function<void(const std::shared_ptr<MoreGameCellInfo>&)>;

// Largest list document and icon accepted, in bytes.
inline constexpr std::uint64_t kMaxMoreGameListBytes = 256 * 1024;
inline constexpr std::uint64_t kMaxMoreGameIconBytes = 1024 * 1024;

// Base of the two web transfers: the GET and its wait, frame by frame.
class MoreGameTransfer : public engine::Component {
  public:
    void Update() override;
    void OnDestroy() override;

  protected:
    void Begin(const std::string& url, std::uint64_t maxBytes);
    // The transfer has ended (error set when it failed); the object goes after.
    virtual void Finished(const std::optional<engine::WebError>& error,
                          const std::string& body) = 0;

    bool started = false;
    std::string filename;
    WebDownloadCallback downloadCallBack;

  private:
    std::shared_ptr<engine::BufferHandler> www;
    engine::WebRequestId request_ = engine::kNoWebRequest;
};

// The list document: saved under its name when it arrived whole and reads as
// a list; then the callback.
class MoreGameConfigDownload : public MoreGameTransfer {
  public:
    static void StartDownload(const std::string& url, const std::string& saveName,
                              WebDownloadCallback cb);

  private:
    void Finished(const std::optional<engine::WebError>& error, const std::string& body) override;
};

// One icon: made into the entry's picture and cached only when the transfer
// worked and the body is a whole picture; the entry completes either way.
class MoreGameImageDownload : public MoreGameTransfer {
  public:
    static void StartDownload(const std::string& url, const std::string& saveName,
                              WebDownloadCallback cb, std::shared_ptr<MoreGameCellInfo> cellInfo);

  private:
    void Finished(const std::optional<engine::WebError>& error, const std::string& body) override;
    std::shared_ptr<MoreGameCellInfo> _cellInfo;
};

// One cached icon read from the data folder; a cached file that is no
// picture is removed so that a later run downloads it again.
class MoreGameImageLoader : public engine::Component {
  public:
    static void StartDownload(const std::string& filename, WebDownloadCallback cb,
                              std::shared_ptr<MoreGameCellInfo> cellInfo);

  private:
    void Load();
    bool started = false;
    std::string param;
    WebDownloadCallback downloadCallBack;
    std::shared_ptr<MoreGameCellInfo> cellInfo_;
};

// The sprite path of a cached or downloaded icon.
std::string MoreGameIconSprite(const std::string& filename);
// Makes the icon bytes the entry's picture; false when they are no picture.
bool SetMoreGameIcon(MoreGameCellInfo& entry, const std::string& filename, std::string bytes);

}  // namespace VelkoLib
