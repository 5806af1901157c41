#include "presentation/share.hpp"

#include <spdlog/spdlog.h>

#include "platform/device/device_bridge.hpp"
#include "platform/engine/engine.hpp"

void Share::Start() {
    // The device bridge stands in for the plug-in class and is always there.
    spdlog::info("sharePluginClass is not null");
}

void Share::Update() {
    if (engine().input().GetKeyUp(engine::Key::Menu)) CallShare(title, "", content);
}

void Share::CallShare(const std::string& handline, const std::string& subject,
                      const std::string& text) {
    spdlog::info("share call start");
    engine::DeviceBridge::Get().Share(handline, subject, text);
    spdlog::info("share call end");
}
