#pragma once
// A scrolling list of rows in an interface panel that keeps only the cells of
// the rows in view: a cell scrolled out goes to a reuse queue, from which the
// data source takes cells for rows coming into view. Rows are laid out top to
// bottom inside the rectangle of the view's own graphic; a row is shown only
// while it lies wholly inside it (nothing is clipped). A drag that starts on
// the view scrolls it.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/object_id.hpp"

namespace engine {

class TableView;

// Base of a list cell; the data source fills it for a row.
class TableViewCell : public Component {
  public:
    // Cells of one kind share a reuse identifier.
    std::string reuseIdentifier;
    // The row it shows; -1 while it waits for reuse.
    int row = -1;
    // The cell has come into view.
    virtual void NotifyBecameVisible() {}
};

class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;
    virtual int GetNumberOfRowsForTableView(TableView& view) = 0;
    virtual float GetHeightForRowInTableView(TableView& view, int row) = 0;
    // A cell for the row: a reusable one from the view, or a new one.
    virtual TableViewCell* GetCellForRowInTableView(TableView& view, int row) = 0;
};

class TableViewDelegate {
  public:
    virtual ~TableViewDelegate() = default;
    virtual void TableViewCellVisibilityChanged(TableView& view, int row, bool isVisible) {}
};

class TableView : public Component {
  public:
    TableViewDataSource* dataSource = nullptr;
    TableViewDelegate* delegate = nullptr;

    // Asks the data source again for the rows and lays out the cells in view.
    void ReloadData();
    // A cell waiting for reuse under that identifier, or nullptr.
    TableViewCell* GetReusableCell(const std::string& reuseIdentifier);
    // Scrolls by DY canvas units (positive moves the rows up), within the content.
    void ScrollBy(float dy);
    float scrollY() const { return scrollY_; }
    float ContentHeight() const { return rowTop_.empty() ? 0.0f : rowTop_.back(); }
    int NumberOfRows() const {
        return static_cast<int>(rowTop_.size()) - (rowTop_.empty() ? 0 : 1);
    }
    // The rows shown now: [first, last).
    int FirstVisibleRow() const { return firstVisible_; }
    int LastVisibleRow() const { return lastVisible_; }
    // The cell showing ROW, or nullptr when the row is out of view.
    TableViewCell* CellAtRow(int row) const;

    void Update() override;

  private:
    float ViewHeight() const;
    void Layout();
    void Recycle(TableViewCell& cell);

    std::vector<float> rowTop_;  // top of each row from the content's top, then the end
    float scrollY_ = 0.0f;
    int firstVisible_ = 0;
    int lastVisible_ = 0;
    std::vector<ObjectId> shown_;     // cells of the rows in view
    std::vector<ObjectId> reusable_;  // cells waiting for reuse
    bool dragging_ = false;
    float lastDragY_ = 0.0f;
};

}  // namespace engine
