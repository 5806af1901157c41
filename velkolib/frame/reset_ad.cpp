/*
 * Returns the game to play from the welcome-back panel and switches the diagnostics. Both handlers
 * are static and look up the engine and the shared objects on each press, so they keep no state
 * between calls except the adTestRequest hook, which may be empty.
 */
#include "velkolib/frame/reset_ad.hpp"

#include <spdlog/spdlog.h>

#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_manager.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/application_monitor.hpp"
#include "velkolib/frame/build_date.hpp"
#include "velkolib/frame/common.hpp"

namespace VelkoLib {

void ResetAD::EnterForgroundShowInter() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    if (engine::GameObject* panel = Common::instance().FindObject("VelkoUI", "Continue_panel")) {
        panel->SetActive(false);
    }
    // Either callback of the link may be unset, so each is tested before it is called.
    const GameStateLink& link = ApplicationMonitor::GameLink();
    if (link.IsMergeSeven && link.IsMergeSeven() && link.Mode7ShowNewChess)
        link.Mode7ShowNewChess();
    e->time().timeScale = 1.0f;
    e->tweens().PlayAll();
    // Time scale and tweens are restored first, so play is already running when the interstitial
    // timing is asked.
    InterTiming::BreakAfter();
    InterTiming::InterShowTiming("EnterForeground");
}

void ResetAD::AdLogSwitch() {
    Common& common = Common::instance();
    common.logOpen = !common.logOpen;
    if (common.logOpen) {
        if (BuildDate* label = BuildDate::instance()) label->OnShow();
        if (common.adTestOpen && adTestRequest) adTestRequest();
    } else {
        if (BuildDate* label = BuildDate::instance()) label->NotShow();
    }
    // Stands outside the branch: the stored key goes on switching off as well as on.
    if (engine::Engine* e = engine::Engine::Current())
        e->prefs().DeleteKey(CommonConstants::COMMENTS_DONE);
}

}  // namespace VelkoLib
