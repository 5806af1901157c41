/*
 * Sends a title and text to the device bridge: OnShare supplies the fixed texts and the configured
 * web address, and ShareToAndroid adds an empty subject.
 */
#include "velkolib/cloud/gp_share.hpp"

#include <spdlog/spdlog.h>

#include "platform/device/device_bridge.hpp"
#include "velkolib/config/configuration.hpp"

namespace VelkoLib {

void GPShare::Awake() { instance_ = this; }

void GPShare::Start() {
    // The device bridge stands in for the plug-in class; it is always there.
    spdlog::info("sharePluginClass is not null");
}

void GPShare::OnDestroy() {
    // A component that woke later may own instance_ by now, and its pointer must survive this
    // one's destruction.
    if (instance_ == this) instance_ = nullptr;
}

void GPShare::OnShare() {
    ShareToAndroid("我的分享！", "快来和我一起玩吧.  " + Configuration::WEB_URL);
}

void GPShare::ShareToAndroid(const std::string& title, const std::string& msgText) {
    CallShare(title, "", msgText);
}

void GPShare::CallShare(const std::string& handline, const std::string& subject,
                        const std::string& text) {
    engine::DeviceBridge::Get().Share(handline, subject, text);
}

}  // namespace VelkoLib
