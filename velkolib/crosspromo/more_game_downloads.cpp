/*
 * Fetches the list document and the icons, and hands the results on through callbacks. A
 * StartDownload puts its component on a fresh object, fills in its fields and begins. The web
 * transfers then poll in Update and pass the result to their own Finished, while the cached-icon
 * loader does all its work before StartDownload returns. Both icon routes meet in SetMoreGameIcon,
 * which registers the bytes as a sprite and writes it to the shared entry.
 */
#include "velkolib/crosspromo/more_game_downloads.hpp"

#include <spdlog/spdlog.h>

#include "platform/engine/engine.hpp"
#include "platform/picture/downloaded_picture.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/crosspromo/more_game_info.hpp"
#include "velkolib/crosspromo/web_data_save.hpp"

namespace VelkoLib {

namespace {

// Call it only while an engine is current. The object survives scene changes, so it stays until
// its component destroys it.
template <class T>
T& OnFreshObject(const char* name) {
    engine::Engine& e = *engine::Engine::Current();
    engine::GameObject& object = e.CreateObject(name);
    e.DontDestroyOnLoad(object);
    return object.AddComponent<T>();
}

}  // namespace

std::string MoreGameIconSprite(const std::string& filename) { return "MoreGame/" + filename; }

// The entry's picture is set only after the registration worked, so on failure the entry keeps the
// picture it had, for a new entry the empty sprite.
bool SetMoreGameIcon(MoreGameCellInfo& entry, const std::string& filename, std::string bytes) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return false;
    const std::string sprite = MoreGameIconSprite(filename);
    const auto info = engine::RegisterDownloadedPicture(e->resources(), sprite, std::move(bytes));
    if (!info) return false;
    entry.tex = MoreGameTexture{sprite, info->width, info->height};
    return true;
}

// Callers set filename and callback first, since Update and Finished use them. started is set last
// and tells Update that www exists.
void MoreGameTransfer::Begin(const std::string& url, std::uint64_t maxBytes) {
    engine::WebOptions options;
    options.timeout_seconds = Configuration::BACKEND_TIMEOUT_SECONDS;
    options.max_bytes = maxBytes;
    options.ca_file = Configuration::BACKEND_CA_FILE;
    www = std::make_shared<engine::BufferHandler>();
    request_ = engine().web().Get(url, www, options);
    started = true;
}

void MoreGameTransfer::Update() {
    if (!started || !www->IsDone()) return;
    // Cleared before the object is destroyed: OnDestroy would otherwise cancel a request that has
    // already ended. It also keeps Finished from running twice.
    started = false;
    spdlog::info("--download {} completed!", filename);
    Finished(www->Error(), www->Body());
    engine().Destroy(gameObject());
}

void MoreGameTransfer::OnDestroy() {
    // A transfer destroyed while still waiting is cancelled and its callback is never called.
    if (started) engine().web().Cancel(request_);
}

void MoreGameConfigDownload::StartDownload(const std::string& url, const std::string& saveName,
                                           WebDownloadCallback cb) {
    auto& download = OnFreshObject<MoreGameConfigDownload>("MoreGameConfigDownload");
    download.filename = saveName;
    download.downloadCallBack = std::move(cb);
    download.Begin(url, kMaxMoreGameListBytes);
}

void MoreGameConfigDownload::Finished(const std::optional<engine::WebError>& error,
                                      const std::string& body) {
    // On failure the stored file stays as it was and the callback is not called, so the list is
    // not built and a later opening of the panel can ask again.
    if (error) {
        spdlog::warn("--download {} failed: {} {}", filename, engine::ToString(error->kind),
                     error->message);
        return;
    }
    if (body.empty()) return;
    // A body that is no list would take the place of a good copy.
    if (!ReadMoreGameInfos(body)) return;
    // Saved before the callback, because MoreGameConfigCheck gets no data from it and reads the
    // file instead.
    if (!WebDataSave::SaveJsonToLocal(filename, body)) return;
    if (downloadCallBack) downloadCallBack(nullptr);
}

void MoreGameImageDownload::StartDownload(const std::string& url, const std::string& saveName,
                                          WebDownloadCallback cb,
                                          std::shared_ptr<MoreGameCellInfo> cellInfo) {
    auto& download = OnFreshObject<MoreGameImageDownload>("MoreGameImageDownload");
    download.filename = saveName;
    download.downloadCallBack = std::move(cb);
    download._cellInfo = std::move(cellInfo);
    download.Begin(url, kMaxMoreGameIconBytes);
}

void MoreGameImageDownload::Finished(const std::optional<engine::WebError>& error,
                                     const std::string& body) {
    if (error) {
        spdlog::warn("--download {} failed: {} {}", filename, engine::ToString(error->kind),
                     error->message);
    } else if (!engine::ProbePicture(body)) {
        spdlog::warn("--download {}: the answer is not a picture; not kept", filename);
    } else {
        WebDataSave::SaveImageToLocal(filename, body);
        // The picture is made from the bytes in memory, so it does not depend on the file just
        // written.
        SetMoreGameIcon(*_cellInfo, filename, body);
    }
    // Also reached after an error or a body that is no picture; the game then joins the list
    // without an icon.
    if (downloadCallBack) downloadCallBack(_cellInfo);
}

void MoreGameImageLoader::StartDownload(const std::string& filename, WebDownloadCallback cb,
                                        std::shared_ptr<MoreGameCellInfo> cellInfo) {
    auto& loader = OnFreshObject<MoreGameImageLoader>("MoreGameImageLoader");
    loader.param = filename;
    loader.downloadCallBack = std::move(cb);
    loader.cellInfo_ = std::move(cellInfo);
    loader.started = true;
    // A local file needs no wait: done at once.
    loader.Load();
}

void MoreGameImageLoader::Load() {
    if (!started) return;
    started = false;
    spdlog::info("--download {} completed!", param);
    std::optional<std::string> bytes = WebDataSave::LoadBytes(param);
    // An unreadable file and one that is no picture end alike: the file goes, and the game is
    // listed without an icon for this run.
    if (!bytes || !SetMoreGameIcon(*cellInfo_, param, std::move(*bytes))) {
        spdlog::warn("--cached icon {} is not a picture; removed", param);
        WebDataSave::Remove(param);
    }
    // Still inside StartDownload, so a caller looping over games gets this entry added before it
    // moves to the next one.
    if (downloadCallBack) downloadCallBack(cellInfo_);
    engine().Destroy(gameObject());
}

}  // namespace VelkoLib
