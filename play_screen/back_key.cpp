// The play screen's back key: the topmost thing on screen closes first.
#include "velkolib/frame/back_key.hpp"

#include "core/global_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "play_screen/common_ui_manager.hpp"

namespace {
bool Open(const engine::GameObject* panel) { return panel && panel->activeInHierarchy(); }
}  // namespace

void CommonUIManager::HandleBackKey() {
    if (VelkoLib::FrameTakesBackKey(engine())) return;
    if (IsSccioring()) {
        CancelScissors();
    } else if (Open(scene().RestartPanel)) {
        Continue();
    } else if (Open(scene().ToolPanel)) {
        CloseToolPanel();
    } else if (Open(scene().FreePanel)) {
        CloseFreePanel();
    } else if (Open(scene().TeachPanel)) {
        CloseTeach();
    } else if (Open(scene().crazyTimePanel)) {
        // As its close button does, and only while that button is offered.
        if (Open(scene().crazyTimePanel->Find("cancel_Btn"))) CrazyTimeCancel();
    } else if (!CloseModePanel()) {
        ReturnMainBtn();
    }
}
