#pragma once
// Builds the more-games list from "moregame.json": one entry per game with
// its title and subtitle in the interface language and its icon, cached or
// downloaded. The list is built at most once per run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "velkolib/crosspromo/more_game_data_source.hpp"
#include "velkolib/crosspromo/more_game_info.hpp"

namespace VelkoLib {

class ConfigDownload : public engine::Component {
  public:
    static constexpr const char* configFileName = "moregame.json";
    // The list was built.
    static inline bool isDone = false;

    // Downloads the list document from URL and builds the list when it arrives.
    static void StartConfigDownload(const std::string& url);
    // The list document's download is done: builds the list once.
    static void MoreGameConfigCheck(const std::shared_ptr<MoreGameCellInfo>& param = nullptr);
    // The games of the stored file; nothing when missing or unreadable.
    static std::optional<std::vector<MoreGameInfo>> GetConfigData(const std::string& fileName);
    // An entry whose icon is ready (or failed) joins the list.
    static void AddMoreGameCell(const std::shared_ptr<MoreGameCellInfo>& entry);

    // Forgets the list (tests).
    static void ResetForTests();
};

}  // namespace VelkoLib
