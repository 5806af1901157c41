/*
 * Takes input away from the buttons and the board together; nothing here gives it back, so that is
 * left to whoever ends the offer.
 */
#include "play_screen/crazy_time/crazy_offer_guard.hpp"

#include "core/global_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "play_screen/common_ui_manager.hpp"

void CrazyOfferGuard::Hold() {
    GlobalManager::Instance().CanPressUI = false;
    if (screen_->scene().CtrlManager) {
        if (auto* area = screen_->scene().CtrlManager->GetComponent<engine::TouchArea>()) {
            area->SetEnabled(false);
        }
    }
}

void CrazyOfferGuard::LateUpdate() {
    // Repeated each frame, since input may have been switched on again meanwhile.
    if (GlobalManager::Instance().crazyTimeOfferPending) Hold();
}
