/*
 * Turns the stored list document into list entries and decides how each one gets its icon. The
 * finished list download calls MoreGameConfigCheck, which reads the file back and sends every game
 * down one of four icon paths; all lead to AddMoreGameCell, directly or through a transfer's
 * callback. Entries therefore join as their icons settle, not in file order.
 */
#include "velkolib/crosspromo/config_download.hpp"

#include <spdlog/spdlog.h>

#include "velkolib/config/configuration.hpp"
#include "velkolib/crosspromo/icon_name.hpp"
#include "velkolib/crosspromo/more_game_downloads.hpp"
#include "velkolib/crosspromo/more_game_table_view_controller.hpp"
#include "velkolib/crosspromo/web_data_save.hpp"
#include "velkolib/frame/common.hpp"

namespace VelkoLib {

void ConfigDownload::StartConfigDownload(const std::string& url) {
    MoreGameConfigDownload::StartDownload(url, configFileName,
                                          &ConfigDownload::MoreGameConfigCheck);
}

std::optional<std::vector<MoreGameInfo>> ConfigDownload::GetConfigData(
    const std::string& fileName) {
    const std::optional<std::string> text = WebDataSave::LoadJson(fileName);
    if (!text) return std::nullopt;
    return ReadMoreGameInfos(*text);
}

void ConfigDownload::MoreGameConfigCheck(const std::shared_ptr<MoreGameCellInfo>&) {
    // isDone stays false while the file is missing or unreadable, so a later call can still build
    // the list. It is set before the first entry goes out, so a second call adds no duplicates.
    if (isDone || !WebDataSave::IsFileExists(configFileName)) return;
    const auto games = GetConfigData(configFileName);
    if (!games) return;
    isDone = true;
    const bool chinese = Common::instance().isChineseLanguge() == 1;
    for (const MoreGameInfo& game : *games) {
        auto entry = std::make_shared<MoreGameCellInfo>();
        entry->title = chinese ? game.titlecn : game.titleen;
        entry->subTitle = chinese ? game.subtitlecn : game.subtitleen;
        entry->appid = game.appid;
        const std::string& icon = game.imgcn;
        if (!IsPlainIconName(icon)) {
            spdlog::warn("--more games: icon name of '{}' refused; shown without icon", game.appid);
            AddMoreGameCell(entry);
        } else if (WebDataSave::IsFileExists(icon)) {
            spdlog::info("{} exist local", icon);
            MoreGameImageLoader::StartDownload(icon, &ConfigDownload::AddMoreGameCell, entry);
        } else if (Configuration::ICON_SERVER_URL.empty()) {
            spdlog::warn("--more games: no icon server in the settings; {} not downloaded", icon);
            AddMoreGameCell(entry);
        } else {
            spdlog::info("{} not exist local", icon);
            // Base and encoded name are joined with nothing between, so the setting has to bring
            // any separator itself. For "a b.png" the request ends in "a%20b.png" while the file
            // is saved as "a b.png".
            MoreGameImageDownload::StartDownload(
                Configuration::ICON_SERVER_URL + PercentEncode(icon), icon,
                &ConfigDownload::AddMoreGameCell, entry);
        }
    }
}

void ConfigDownload::AddMoreGameCell(const std::shared_ptr<MoreGameCellInfo>& entry) {
    if (!entry) return;
    MoreGameDataSource::instance().cellList.push_back(entry);
    // With no controller yet, the entry waits in cellList until the controller's Start loads the
    // table.
    if (auto* shown = MoreGameTableViewController::instance()) shown->ReloadList();
}

void ConfigDownload::ResetForTests() {
    isDone = false;
    MoreGameDataSource::instance().cellList.clear();
}

}  // namespace VelkoLib
