/*
 * Shows a window of rows by recycling cell objects. ReloadData caches the row offsets, and
 * ScrollBy clamps the scroll position; both end in Layout, which retires cells that left the view
 * and asks the data source for the missing ones. Update turns a drag into ScrollBy calls. Cells
 * are held by object id and looked up on each use, so a destroyed cell is skipped rather than
 * dereferenced.
 */
#include "platform/ui/table_view.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"

namespace engine {

namespace {

TableViewCell* CellOf(const Engine& e, ObjectId id) {
    GameObject* object = e.FindObject(id);
    return object && !object->isDestroyed() ? object->GetComponent<TableViewCell>() : nullptr;
}

}  // namespace

// Without a Graphic the height is 0, so no row of noticeable height fits.
float TableView::ViewHeight() const {
    const auto* frame = gameObject().GetComponent<Graphic>();
    return frame ? frame->size.y : 0.0f;
}

void TableView::ReloadData() {
    rowTop_.clear();
    if (dataSource) {
        const int rows = std::max(0, dataSource->GetNumberOfRowsForTableView(*this));
        float top = 0.0f;
        rowTop_.reserve(static_cast<std::size_t>(rows) + 1);
        for (int row = 0; row < rows; ++row) {
            rowTop_.push_back(top);
            top += std::max(0.0f, dataSource->GetHeightForRowInTableView(*this, row));
        }
        // The extra entry is the content's end: heights 80 and 60 give 0, 80, 140, so any row's
        // height is the difference of two neighbours.
        rowTop_.push_back(top);
    }
    // Every shown cell goes back to the queue; rows in view take cells anew.
    for (ObjectId id : std::vector<ObjectId>(shown_)) {
        if (TableViewCell* cell = CellOf(engine(), id)) Recycle(*cell);
    }
    // With nothing shown, Layout treats the rows in view as fresh and requests them again.
    shown_.clear();
    firstVisible_ = lastVisible_ = 0;
    // A zero scroll still clamps the old position to the new content height before laying out.
    ScrollBy(0.0f);
}

TableViewCell* TableView::GetReusableCell(const std::string& reuseIdentifier) {
    for (auto it = reusable_.begin(); it != reusable_.end(); ++it) {
        TableViewCell* cell = CellOf(engine(), *it);
        if (cell && cell->reuseIdentifier == reuseIdentifier) {
            // Leaving the queue here keeps the cell from being handed out twice; it stays inactive
            // until Layout places it.
            reusable_.erase(it);
            return cell;
        }
    }
    return nullptr;
}

void TableView::ScrollBy(float dy) {
    // Content shorter than the view gives 0, which pins the list to its top.
    const float most = std::max(0.0f, ContentHeight() - ViewHeight());
    scrollY_ = std::clamp(scrollY_ + dy, 0.0f, most);
    Layout();
}

TableViewCell* TableView::CellAtRow(int row) const {
    for (ObjectId id : shown_) {
        TableViewCell* cell = CellOf(engine(), id);
        if (cell && cell->row == row) return cell;
    }
    return nullptr;
}

// Does not touch shown_; callers drop the id themselves. The row is saved first because the
// delegate is told about it after the cell has been reset.
void TableView::Recycle(TableViewCell& cell) {
    const int row = cell.row;
    cell.row = -1;
    cell.gameObject().SetActive(false);
    reusable_.push_back(cell.gameObject().id());
    if (delegate && row >= 0) delegate->TableViewCellVisibilityChanged(*this, row, false);
}

void TableView::Layout() {
    const int rows = NumberOfRows();
    const float top = scrollY_;
    const float bottom = scrollY_ + ViewHeight();
    // Rows wholly inside the view.
    int first = 0;
    while (first < rows && rowTop_[static_cast<std::size_t>(first)] < top - 0.5f) ++first;
    // With 80-unit rows, a 400-unit view and a scroll of 100, first is 2 (top 160) and last
    // becomes 6, as row 5 ends at 480 but row 6 at 560. The half unit of slack absorbs rounding at
    // the edges.
    int last = first;
    while (last < rows && rowTop_[static_cast<std::size_t>(last) + 1] <= bottom + 0.5f) ++last;

    std::vector<ObjectId> keep;
    for (ObjectId id : shown_) {
        TableViewCell* cell = CellOf(engine(), id);
        if (!cell) continue;
        if (cell->row >= first && cell->row < last) {
            keep.push_back(id);
        } else {
            Recycle(*cell);
        }
    }
    shown_ = std::move(keep);
    firstVisible_ = first;
    lastVisible_ = last;
    if (!dataSource) return;
    const float viewTop = ViewHeight() * 0.5f;
    for (int row = first; row < last; ++row) {
        TableViewCell* cell = CellAtRow(row);
        const bool fresh = cell == nullptr;
        if (fresh) {
            cell = dataSource->GetCellForRowInTableView(*this, row);
            // A row without a cell stays blank but still lies within the visible range.
            if (!cell) continue;
            // Covers a data source that returns a queued cell without going through
            // GetReusableCell.
            reusable_.erase(
                std::remove(reusable_.begin(), reusable_.end(), cell->gameObject().id()),
                reusable_.end());
            if (cell->gameObject().parent() != &gameObject()) {
                cell->gameObject().SetParent(&gameObject(), false);
            }
            cell->row = row;
            shown_.push_back(cell->gameObject().id());
        }
        const float rowTop = rowTop_[static_cast<std::size_t>(row)];
        const float height = rowTop_[static_cast<std::size_t>(row) + 1] - rowTop;
        // Canvas y points up, so rows further down get smaller values. In a 400-unit view scrolled
        // by 100, an 80-unit row with its top at 160 is centred at 200 - 60 - 40 = 100.
        cell->gameObject().SetLocalPosition(
            {0.0f, viewTop - (rowTop - scrollY_) - height * 0.5f, 0.0f});
        // Cells that were already shown are only moved; new ones are activated and announced once
        // in position.
        if (fresh) {
            cell->gameObject().SetActive(true);
            cell->NotifyBecameVisible();
            if (delegate) delegate->TableViewCellVisibilityChanged(*this, row, true);
        }
    }
}

void TableView::Update() {
    const Input& input = engine().input();
    if (input.touchCount() == 0) {
        dragging_ = false;
        return;
    }
    const Touch& touch = input.GetTouch(0);
    const auto* frame = gameObject().GetComponent<Graphic>();
    const Canvas* canvas = frame ? frame->canvas() : nullptr;
    if (!canvas) return;
    const Vec2 at = canvas->ScreenToCanvas(touch.position);
    if (touch.phase == TouchPhase::Began) {
        // A touch that begins outside the view never scrolls it, even if it moves inside later.
        dragging_ = frame->ContainsCanvasPoint(at);
        lastDragY_ = at.y;
        return;
    }
    if (!dragging_) return;
    // An upward drag raises y and gives a positive step, so the rows follow the finger.
    ScrollBy(at.y - lastDragY_);
    lastDragY_ = at.y;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) dragging_ = false;
}

}  // namespace engine
