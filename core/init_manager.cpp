#include "core/init_manager.hpp"

#include <spdlog/spdlog.h>

#include "platform/engine/engine.hpp"

void InitManager::SetBuilder(GlobalManager::Mode mode, ModeBuilder builder) {
    builders_[mode] = std::move(builder);
}

void InitManager::Start() {
    if (dispatched_) return;
    dispatched_ = true;
    const GlobalManager::Mode mode = GlobalManager::Instance().SelectMode;
    const char* name = nullptr;
    if (mode == GlobalManager::Mode::MakeTen) {
        name = TenInitName;
    } else if (mode == GlobalManager::Mode::TwoN) {
        name = TwNInitName;
    } else {
        return;
    }
    _initTran = &engine().CreateObject(name);
    const auto it = builders_.find(mode);
    if (it == builders_.end() || !it->second) {
        spdlog::error("no board builder registered for {}", GlobalManager::ModeName(mode));
        return;
    }
    if (!PlayGround) {
        spdlog::error("{} has no play ground for its controller", name);
        return;
    }
    it->second(*_initTran, *PlayGround);
}
