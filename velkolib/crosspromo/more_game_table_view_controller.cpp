/*
 * Runs the more-games panel: opens and closes it, starts the list download when needed and feeds
 * the table from the shared cellList. ReloadList makes this object the table's source and
 * delegate, and the table then asks it for row count, height and cells. ConfigDownload reaches it
 * through instance() after each new entry, so rows appear while the panel is open.
 */
#include "velkolib/crosspromo/more_game_table_view_controller.hpp"

#include <spdlog/spdlog.h>

#include "platform/device/device_bridge.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/graphic.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/crosspromo/config_download.hpp"
#include "velkolib/crosspromo/more_game_cell.hpp"
#include "velkolib/crosspromo/more_game_data_source.hpp"
#include "velkolib/crosspromo/more_game_downloads.hpp"

namespace VelkoLib {

void MoreGameTableViewController::Awake() { instance_ = this; }

void MoreGameTableViewController::OnDestroy() {
    // Only the current controller clears the pointer, so an older one destroyed late does not
    // unregister its successor.
    if (instance_ == this) instance_ = nullptr;
}

// Picks up entries that joined the list before this controller existed.
void MoreGameTableViewController::Start() { ReloadList(); }

void MoreGameTableViewController::Update() {
    if (moreGameUI && moreGameUI->activeSelf() &&
        engine().input().GetKeyDown(engine::Key::Escape)) {
        CloseMoreGame();
    }
}

void MoreGameTableViewController::ReloadList() {
    if (!m_tableView) return;
    // Both are set before ReloadData, since the table gets its rows from them.
    m_tableView->dataSource = this;
    m_tableView->delegate = this;
    m_tableView->ReloadData();
}

void MoreGameTableViewController::ShowMoreGame() {
    if (Configuration::WEB_URL.empty()) {
        spdlog::warn("--more games: no web site in the settings");
        return;
    }
    engine::DeviceBridge::Get().OpenURL(Configuration::WEB_URL);
}

void MoreGameTableViewController::CloseMoreGame() {
    if (moreGameUI) moreGameUI->SetActive(false);
}

void MoreGameTableViewController::OpenMoreGameList() {
    if (moreGameUI) moreGameUI->SetActive(true);
    // Nothing is fetched once the list is built, or while a transfer object still exists, so quick
    // reopening starts no second download. A failed transfer has removed its object and left
    // isDone false, so the next opening tries again.
    if (ConfigDownload::isDone || engine().FindObjectOfType<MoreGameConfigDownload>()) return;
    ConfigDownload::StartConfigDownload(Configuration::MORE_GAMES_URL);
}

void MoreGameTableViewController::EnterButtonOnClick(engine::GameObject& sender) {
    engine::GameObject* parent = sender.parent();
    auto* cell = parent ? parent->GetComponent<MoreGameCell>() : nullptr;
    if (cell) spdlog::info("--on clicked {}", cell->appid);
}

int MoreGameTableViewController::GetNumberOfRowsForTableView(engine::TableView&) {
    return static_cast<int>(MoreGameDataSource::instance().cellList.size());
}

float MoreGameTableViewController::GetHeightForRowInTableView(engine::TableView&, int) {
    // The template's own graphic sets the height, 168 for the panel's template; without one the
    // height is 0.
    const auto* frame = cellTemplate ? cellTemplate->GetComponent<engine::Graphic>() : nullptr;
    return frame ? frame->size.y : 0.0f;
}

engine::TableViewCell* MoreGameTableViewController::GetCellForRowInTableView(
    engine::TableView& view, int row) {
    // A cell handed back for reuse keeps its parts, its listener and its old row; SetCellInfo
    // refills it if the row differs.
    auto* cell = dynamic_cast<MoreGameCell*>(view.GetReusableCell(MoreGameCell::kReuseIdentifier));
    if (!cell) {
        if (!cellTemplate) return nullptr;
        engine::GameObject& copy = engine().Instantiate(*cellTemplate, &view.gameObject());
        copy.SetName("MoreGameCellInstance_" + std::to_string(m_numInstancesCreated++));
        cell = copy.GetComponent<MoreGameCell>();
        if (!cell) return nullptr;
        // A copied cell starts with null part pointers, so it has to be bound before its button is
        // wired or its texts are filled.
        cell->Bind();
        if (cell->enterButton) {
            engine::GameObject& button = cell->enterButton->gameObject();
            const engine::ObjectId id = button.id();
            // Added only when a cell is made, so reuse does not stack up listeners. The button is
            // looked up by id on each click, and a button that no longer exists is ignored.
            cell->enterButton->AddListener([this, id] {
                if (engine::GameObject* sender = engine().FindObject(id))
                    EnterButtonOnClick(*sender);
            });
        }
    }
    const auto& list = MoreGameDataSource::instance().cellList;
    // Entries can be dereferenced because AddMoreGameCell drops null ones. For a row outside the
    // list the cell is returned unfilled.
    if (row >= 0 && row < static_cast<int>(list.size())) cell->SetCellInfo(row, *list[row]);
    return cell;
}

void MoreGameTableViewController::TableViewCellVisibilityChanged(engine::TableView&, int, bool) {}

}  // namespace VelkoLib
