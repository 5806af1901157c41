#include "core/common_init_manager.hpp"

void CommonInitManager::Awake() { current_ = this; }

void CommonInitManager::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}
