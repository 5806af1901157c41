#include "velkolib/ads/ading.hpp"

#include <spdlog/spdlog.h>

#include <memory>

#include "platform/engine/engine.hpp"
#include "velkolib/frame/timer.hpp"

namespace VelkoLib {

namespace {
std::unique_ptr<Ading>& Slot() {
    static std::unique_ptr<Ading> slot;
    return slot;
}
}  // namespace

Ading& Ading::instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new Ading());
    return *slot;
}

void Ading::ResetInstance() { Slot().reset(); }

void Ading::Lock() {
    spdlog::info("--ading lock...");
    ading = true;
}

void Ading::Unlock() {
    spdlog::info("--ading try unlock...");
    if (!engine::Engine::Current()) {
        DelayUnlock();
        return;
    }
    // The timer lives on the persistent root, so a scene load does not lose the release.
    Timer& timer = Timer::createLibraryTimer("AdUnlockTimer");
    timer.startTiming(
        0.5f, [] { Ading::instance().DelayUnlock(); }, nullptr, true, false, true);
}

void Ading::DelayUnlock() {
    spdlog::info("--ading unlock...");
    ading = false;
}

}  // namespace VelkoLib
