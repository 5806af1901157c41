/*
 * Keeps one bridge, built on first use, that answers the network flags itself and passes questions
 * about a showing ad on to Ading.
 */
#include "velkolib/ads/ad_bridge.hpp"

#include <memory>

#include "velkolib/ads/ading.hpp"
#include "velkolib/config/configuration.hpp"

namespace VelkoLib {

namespace {
std::unique_ptr<AdBridge>& Slot() {
    static std::unique_ptr<AdBridge> slot;
    return slot;
}
}  // namespace

AdBridge& AdBridge::instance() {
    auto& slot = Slot();
    // Plain new, because make_unique cannot reach the private constructor.
    if (!slot) slot.reset(new AdBridge());
    return *slot;
}

// References from instance() dangle after this, and the next bridge starts with default flags,
// losing what SetAdEnable had set.
void AdBridge::ResetInstance() { Slot().reset(); }

int AdBridge::IsAdEnable(int adTypeIndex) const {
    if (adTypeIndex < 0 || adTypeIndex >= static_cast<int>(adEnableAndroid.size())) return 0;
    return adEnableAndroid[static_cast<std::size_t>(adTypeIndex)];
}

void AdBridge::SetAdEnable(int adTypeIndex) {
    if (adTypeIndex < 0 || adTypeIndex >= static_cast<int>(adEnableAndroid.size())) return;
    adEnableAndroid[static_cast<std::size_t>(adTypeIndex)] = 1;
}

bool AdBridge::IsAding() { return Ading::instance().ading; }

void AdBridge::UnlockAding() { Ading::instance().Unlock(); }

std::string AdBridge::GetBuildNumber() const { return std::to_string(Configuration::VERSION_CODE); }

}  // namespace VelkoLib
