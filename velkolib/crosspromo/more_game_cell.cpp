/*
 * Fills a list row from an entry. Bind looks the parts up by name and has to run before
 * SetCellInfo, which skips parts that are null; the cell then remembers its row so that a repeated
 * fill ends early.
 */
#include "velkolib/crosspromo/more_game_cell.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/frame/common.hpp"

namespace VelkoLib {

namespace {

// Null both when no descendant has the name and when it lacks the component, so callers test one
// pointer.
template <class T>
T* Part(const engine::GameObject& cell, const char* name) {
    engine::GameObject* object = cell.FindDescendant(name);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void MoreGameCell::Bind() {
    titleText = Part<engine::Text>(gameObject(), "TitleText");
    subTitleText = Part<engine::Text>(gameObject(), "SubTitleText");
    numberText = Part<engine::Text>(gameObject(), "NumberText");
    iconImage = Part<engine::Image>(gameObject(), "IconImage");
    enterButton = Part<engine::Button>(gameObject(), "EnterButton");
}

void MoreGameCell::SetCellInfo(int row, const MoreGameCellInfo& cellInfo) {
    // The row number alone decides: while the list only grows, entries keep their place, so the
    // same row means the same game.
    if (assigned && assignedRow == row) return;
    if (titleText) titleText->text = cellInfo.title;
    if (subTitleText) subTitleText->text = cellInfo.subTitle;
    if (enterButton) {
        engine::GameObject* label = enterButton->gameObject().FindDescendant("Text");
        auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
        if (text) text->text = Common::instance().isChineseLanguge() == 1 ? "进入" : "Enter";
    }
    appid = cellInfo.appid;
    // Rows count from 0, the shown numbers from 1.
    if (numberText) numberText->text = std::to_string(row + 1);
    if (iconImage) {
        // The whole picture, centred in the icon's place; none: the plain tile.
        iconImage->sprite = cellInfo.tex.sprite;
        iconImage->preserveAspect = !cellInfo.tex.sprite.empty();
    }
    assigned = true;
    assignedRow = row;
}

}  // namespace VelkoLib
