#pragma once
// Handlers of the library's hidden and welcome-back buttons.
#include <functional>

namespace VelkoLib {

struct ResetAD {
    // Starts the test ad request of the remote configuration (set by its owner).
    static inline std::function<void()> adTestRequest;

    // Continue button of the welcome-back panel: resume play, then ask the
    // interstitial timing for "EnterForeground".
    static void EnterForgroundShowInter();
    // Hidden button: toggles the diagnostics overlay.
    static void AdLogSwitch();
};

}  // namespace VelkoLib
