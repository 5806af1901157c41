/*
 * Runs the start-up shared by the two-mode boards: Awake asks for the atlas before Start hides the
 * sum display and hands over to the mode's InitPanel.
 */
#include "play_screen/two_mode_builder.hpp"

#include "play_screen/common_ui_manager.hpp"
#include "play_screen/two_mode_screen.hpp"

namespace play_screen {

void TwoModeBuilder::Awake() {
    CommonInitManager::Awake();
    LoadAtlas();
}

void TwoModeBuilder::Start() {
    if (auto* screen = TwoModeScreen::Instance()) screen->HideTheSumArea();
    InitPanel();
}

void TwoModeBuilder::OnRestoreFailed() {
    if (auto* screen = TwoModeScreen::Instance()) {
        screen->Shell().FreshGameAfterLostBoard();
        screen->ResetGameValues();
    }
}

}  // namespace play_screen
