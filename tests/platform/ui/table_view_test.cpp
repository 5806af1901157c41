// The recycling table view: rows wholly in view get cells, cells scrolled
// out are reused, scrolling stays inside the content, a drag scrolls.
#include "platform/ui/table_view.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

namespace {

using engine::GameObject;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

class Cell : public engine::Cloneable<Cell, TableViewCell> {
  public:
    // Shows that the view tells a cell once when it comes into view.
    int becameVisible = 0;
    void NotifyBecameVisible() override { ++becameVisible; }
};

// Rows of 100 units; counts what the view asks for.
class Source : public engine::TableViewDataSource, public engine::TableViewDelegate {
  public:
    int rows = 10;
    // Counts created cells only. A reused one leaves it alone, which is how the tests see
    // recycling.
    int made = 0;
    std::vector<std::pair<int, bool>> visibility;
    // Left null here, so new cells start outside the list and the view has to put them under
    // itself.
    GameObject* parent = nullptr;

    int GetNumberOfRowsForTableView(TableView&) override { return rows; }
    float GetHeightForRowInTableView(TableView&, int) override { return 100.0f; }
    TableViewCell* GetCellForRowInTableView(TableView& view, int) override {
        // The pool is asked first; the key must equal the reuseIdentifier set below, or no hidden
        // cell would be found again.
        if (auto* reused = view.GetReusableCell("cell")) return reused;
        GameObject& object = view.engine().CreateObject("Cell" + std::to_string(made++), parent);
        auto& cell = object.AddComponent<Cell>();
        cell.reuseIdentifier = "cell";
        return &cell;
    }
    void TableViewCellVisibilityChanged(TableView&, int row, bool visible) override {
        visibility.emplace_back(row, visible);
    }
};

class TableViewTest : public ::testing::Test {
  protected:
    TableViewTest() {
        canvas.AddComponent<engine::Canvas>();
        // The image gives the list its size, and its height of 350 is the window the row counts
        // below are based on.
        list.AddComponent<engine::Image>("", Vec2{600.0f, 350.0f});
        view.dataSource = &source;
        view.delegate = &source;
        e.Step(kFrame);
    }
    std::vector<int> ShownRows() {
        std::vector<int> rows;
        for (int row = 0; row < source.rows; ++row) {
            // A row out of view has no cell and is skipped, so the result lists the rows in view
            // in ascending order.
            if (TableViewCell* cell = view.CellAtRow(row)) {
                EXPECT_TRUE(cell->gameObject().activeSelf());
                rows.push_back(row);
            }
        }
        return rows;
    }
    // Only for a row in view, as the cell is used without a null check.
    float CellY(int row) { return view.CellAtRow(row)->gameObject().localPosition().y; }

    // Members are initialised in this order, and the references below are made from the engine, so
    // it must come first.
    engine::Engine e;
    GameObject& canvas = e.CreateObject("Canvas");
    GameObject& list = e.CreateObject("List", &canvas);
    TableView& view = list.AddComponent<TableView>();
    Source source;
};

TEST_F(TableViewTest, OnlyRowsWhollyInViewGetCellsLaidOutFromTheTop) {
    view.ReloadData();
    EXPECT_EQ(view.NumberOfRows(), 10);
    EXPECT_FLOAT_EQ(view.ContentHeight(), 1000.0f);
    // 350 units show rows 0-2 whole; row 3 would stick out.
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(source.made, 3);
    // Positions count from the centre of the list with y upwards: the top is 350 / 2 = 175 and the
    // middle of row 0 lies 50 below it.
    EXPECT_FLOAT_EQ(CellY(0), 175.0f - 50.0f);
    EXPECT_FLOAT_EQ(CellY(2), 175.0f - 250.0f);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(view.CellAtRow(row)->gameObject().parent(), &list);
        EXPECT_EQ(static_cast<Cell*>(view.CellAtRow(row))->becameVisible, 1);
    }
}

TEST_F(TableViewTest, ScrollingReusesCellsAndStaysInsideTheContent) {
    view.ReloadData();
    // The steps add up. At 120 the window covers 120 to 470, which holds only rows 2 and 3 whole;
    // the furthest scroll is 1000 - 350 = 650.
    const struct {
        float by;
        float scroll;
        std::vector<int> rows;
    } steps[] = {
        {120.0f, 120.0f, {2, 3}},  // rows 1 and 4 stick out
        {80.0f, 200.0f, {2, 3, 4}},
        {10000.0f, 650.0f, {7, 8, 9}},
        {-10000.0f, 0.0f, {0, 1, 2}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.by);
        view.ScrollBy(step.by);
        EXPECT_FLOAT_EQ(view.scrollY(), step.scroll);
        EXPECT_EQ(ShownRows(), step.rows);
    }
    // Never more cells than rows in view at once.
    EXPECT_EQ(source.made, 3);
    EXPECT_FLOAT_EQ(CellY(0), 125.0f);
}

TEST_F(TableViewTest, VisibilityChangesAreToldPerRow) {
    view.ReloadData();
    // Drops what the reload reported, so only the scroll is compared.
    source.visibility.clear();
    view.ScrollBy(100.0f);
    // Rows 1 and 2 stay in view and are not reported; the row that leaves comes before the one
    // that enters.
    EXPECT_EQ(source.visibility, (std::vector<std::pair<int, bool>>{{0, false}, {3, true}}));
}

TEST_F(TableViewTest, ReloadTakesNewRowCountsAndShortContentDoesNotScroll) {
    source.rows = 2;
    view.ReloadData();
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1}));
    // Two rows fill 200 of 350 units, so there is nothing to scroll.
    view.ScrollBy(80.0f);
    EXPECT_FLOAT_EQ(view.scrollY(), 0.0f);
    source.rows = 0;
    view.ReloadData();
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_EQ(view.FirstVisibleRow(), view.LastVisibleRow());
    source.rows = 5;
    view.ReloadData();
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(source.made, 3);  // the hidden cells came back
}

TEST_F(TableViewTest, ADragThatStartsOnTheViewScrollsIt) {
    view.ReloadData();
    const auto& c = *canvas.GetComponent<engine::Canvas>();
    // Press, move and release each get a frame of their own, so the engine handles them one after
    // another.
    auto drag = [&](Vec2 from, Vec2 to) {
        e.input().PointerDown(c.CanvasToScreen(from));
        e.Step(kFrame);
        e.input().PointerMove(c.CanvasToScreen(to));
        e.Step(kFrame);
        e.input().PointerUp();
        e.Step(kFrame);
    };
    drag({0.0f, -100.0f}, {0.0f, 20.0f});  // finger up by 120: the rows follow
    EXPECT_NEAR(view.scrollY(), 120.0f, 0.5f);
    drag({0.0f, 500.0f}, {0.0f, 700.0f});  // begun outside the view
    EXPECT_NEAR(view.scrollY(), 120.0f, 0.5f);
    // Down by 400 from a scroll of 120 would give -280, which is held at 0.
    drag({0.0f, 100.0f}, {0.0f, -300.0f});
    EXPECT_NEAR(view.scrollY(), 0.0f, 0.5f);
}

TEST_F(TableViewTest, ADestroyedCellIsReplaced) {
    view.ReloadData();
    e.Destroy(view.CellAtRow(1)->gameObject());
    // Lets the destruction take effect before the reload asks for cells again.
    e.Step(kFrame);
    view.ReloadData();
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2}));
    // Three cells from the first load and one to replace the destroyed one.
    EXPECT_EQ(source.made, 4);
}

}  // namespace
