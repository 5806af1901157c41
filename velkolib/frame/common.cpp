#include "velkolib/frame/common.hpp"

#include <cstdlib>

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
    // The first variable that is set and not empty decides, as for messages.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) {
            const std::string_view v(value);
            return v.substr(0, 2) == "zh";
        }
    }
    return false;
}

int Common::isChineseLanguge() const {
    if (!languageOverride_.empty()) return languageOverride_.rfind("zh", 0) == 0 ? 1 : 0;
    return SystemLocaleIsChinese() ? 1 : 0;
}

}  // namespace VelkoLib
