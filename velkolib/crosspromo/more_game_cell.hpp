#pragma once
// One row of the more-games list: number, title, subtitle, icon and an enter
// button. Its parts are found by name among its children, so a copy of the
// template finds its own.
#include <string>

#include "platform/ui/table_view.hpp"
#include "velkolib/crosspromo/more_game_data_source.hpp"

namespace engine {
class Text;
class Image;
class Button;
}  // namespace engine

namespace VelkoLib {

class MoreGameCell : public engine::Cloneable<MoreGameCell, engine::TableViewCell> {
  public:
    static constexpr const char* kReuseIdentifier = "MoreGameCell";
    MoreGameCell() { reuseIdentifier = kReuseIdentifier; }

    engine::Text* titleText = nullptr;
    engine::Text* subTitleText = nullptr;
    engine::Text* numberText = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Button* enterButton = nullptr;
    std::string appid;
    // Filled, and for which row.
    bool assigned = false;
    int assignedRow = -1;

    // Fills the cell for ROW (again when it now shows another row).
    void SetCellInfo(int row, const MoreGameCellInfo& cellInfo);
    void NotifyBecameVisible() override {}
    // Finds the parts among the children.
    void Bind();

    // A copy points at its own children, found by Bind.
    MoreGameCell(const MoreGameCell& other)
        : engine::Cloneable<MoreGameCell, engine::TableViewCell>(other) {
        reuseIdentifier = other.reuseIdentifier;
    }
};

}  // namespace VelkoLib
