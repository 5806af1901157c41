#pragma once
// The more-games panel: feeds the list's entries to its table view, one cell
// per game copied from the cell template, and opens or closes the panel.
#include "platform/engine/component.hpp"
#include "platform/engine/object_id.hpp"
#include "platform/ui/table_view.hpp"

namespace VelkoLib {

class MoreGameCell;

class MoreGameTableViewController : public engine::Component,
                                    public engine::TableViewDataSource,
                                    public engine::TableViewDelegate {
  public:
    // Set when the component is created, cleared when it goes.
    static MoreGameTableViewController* instance() { return instance_; }

    engine::GameObject* cellTemplate = nullptr;  // inactive
    engine::TableView* m_tableView = nullptr;
    engine::GameObject* moreGameUI = nullptr;  // the panel
    int m_numInstancesCreated = 0;

    // Opens the maker's web site.
    void ShowMoreGame();
    void CloseMoreGame();
    // Shows the panel and, until the list is built, downloads the list
    // document from the settings' address (unless a download runs).
    void OpenMoreGameList();
    void EnterButtonOnClick(engine::GameObject& sender);

    int GetNumberOfRowsForTableView(engine::TableView& view) override;
    float GetHeightForRowInTableView(engine::TableView& view, int row) override;
    engine::TableViewCell* GetCellForRowInTableView(engine::TableView& view, int row) override;
    void TableViewCellVisibilityChanged(engine::TableView& view, int row, bool isVisible) override;

    void Awake() override;
    void Start() override;
    // The back key closes the shown panel.
    void Update() override;
    // Shows the list's entries anew (one has joined).
    void ReloadList();
    void OnDestroy() override;

  private:
    static inline MoreGameTableViewController* instance_ = nullptr;
};

}  // namespace VelkoLib
