/*
 * Holds the library's shared switches and language choice in one object, finds scene objects by
 * parent and name, and answers whether to show Chinese.
 */
#include "velkolib/frame/common.hpp"

#include "platform/device/device_bridge.hpp"
#include "platform/engine/engine.hpp"

namespace VelkoLib {

Common& Common::instance() {
    static Common common;
    return common;
}

engine::GameObject* Common::FindObject(std::string_view parentName, std::string_view name) const {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::GameObject* parent = e->Find(parentName);
    if (!parent) return nullptr;
    return parent->FindDescendant(name, true);
}

bool Common::SystemLocaleIsChinese() {
    // The device language comes through the platform bridge, as on a phone.
    return engine::DeviceBridge::Get().DisplayLanguage() == "Chinese";
}

int Common::isChineseLanguge() const {
    // An override wins over the device language, and only its start counts: "zh-TW" gives 1, "en"
    // gives 0.
    if (!languageOverride_.empty()) return languageOverride_.rfind("zh", 0) == 0 ? 1 : 0;
    return SystemLocaleIsChinese() ? 1 : 0;
}

}  // namespace VelkoLib
