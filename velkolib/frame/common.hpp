#pragma once
// Shared lookups of the library: finding scene objects by name, the device
// language, and two diagnostics switches.
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace VelkoLib {

struct CommonConstants {
    // Stored-settings key of the rating prompt; the diagnostics switch deletes it.
    static constexpr const char* COMMENTS_DONE = "CommentDone";
};

class Common {
public:
    // The one instance, created on first use.
    static Common& instance();

    bool logOpen = false;
    bool adTestOpen = false;

    void Init() {}
    void InitStore() {}
    // First object named name under a shown object named parentName (hidden
    // descendants included); nullptr when the parent is hidden or missing.
    engine::GameObject* FindObject(std::string_view parentName, std::string_view name) const;
    // 1 when the interface language is Chinese, else 0.
    int isChineseLanguge() const;

    // Forces the language ("zh" or "en"); empty returns to the system locale.
    void SetLanguageOverride(std::string language) { languageOverride_ = std::move(language); }
    // Language from the environment: LC_ALL, then LC_MESSAGES, then LANG.
    static bool SystemLocaleIsChinese();

private:
    std::string languageOverride_;
};

}  // namespace VelkoLib
