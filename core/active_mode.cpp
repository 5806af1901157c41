#include "core/active_mode.hpp"

#include "core/global_manager.hpp"

ActiveModeRegistration::ActiveModeRegistration(ActiveMode& mode) { Register(mode); }

ActiveModeRegistration::~ActiveModeRegistration() { Release(); }

void ActiveModeRegistration::Register(ActiveMode& mode) {
    Release();
    mode_ = &mode;
    GlobalManager::SetActiveMode(&mode);
}

void ActiveModeRegistration::Release() {
    // A later mode may have registered meanwhile; leave it in place.
    if (mode_ && GlobalManager::activeMode() == mode_) GlobalManager::SetActiveMode(nullptr);
    mode_ = nullptr;
}
