#include "velkolib/config/configuration.hpp"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/data_folder.hpp"
#include "platform/device/device_bridge.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace VelkoLib {

namespace {

std::function<void()>& ClickSound() {
    static std::function<void()> play;
    return play;
}

using Json = nlohmann::json;

// Reads one member into target when it has the right type; logs (by name,
// never by value) and skips it otherwise.
template <class T>
void Read(const Json& object, const char* member, T& target, std::string_view origin) {
    const auto it = object.find(member);
    if (it == object.end()) return;
    try {
        target = it->get<T>();
    } catch (const Json::exception&) {
        spdlog::warn("settings {}: '{}' has the wrong type; built-in value kept", origin, member);
    }
}

void ReadSection(const Json& root, const char* section, std::string_view origin,
                 const std::function<void(const Json&)>& read) {
    const auto it = root.find(section);
    if (it == root.end()) return;
    if (!it->is_object()) {
        spdlog::warn("settings {}: '{}' is not an object; built-in values kept", origin, section);
        return;
    }
    read(*it);
}

}  // namespace

Configuration& Configuration::instance() {
    static Configuration configuration;
    return configuration;
}

void Configuration::Init(const std::function<void(std::function<bool()>)>& setForegroundInter) {
    if (setForegroundInter) setForegroundInter(&Configuration::EnableShowInter);
}

bool Configuration::EnableShowInter() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return false;
    const std::string& scene = e->scenes().activeScene();
    if (scene == "Start" || scene == "End" || scene == "Setting") return false;
    struct Panel {
        const char* name;
        const char* line;
    };
    static constexpr Panel kPanels[] = {
        {"Watch_panel", "--relive panel,not show fg inter"},
        {"Restart_panel", "--restart panel,not show fg inter"},
        {"Free_panel", "--free panel,not show fg inter"},
        {"Tool_panel", "--tool panel,not show fg inter"},
        {"Crazy_panel", "--crazy panel,not show fg inter"},
        {"Teach_Panel", "--teach panel,not show fg inter"},
    };
    for (const Panel& panel : kPanels) {
        // Find only sees objects that are shown.
        if (e->Find(panel.name) != nullptr) {
            spdlog::info(panel.line);
            return false;
        }
    }
    return true;
}

void Configuration::PlayButtonClicked() {
    if (ClickSound()) ClickSound()();
}

void Configuration::SetButtonClickSound(std::function<void()> play) {
    ClickSound() = std::move(play);
}

std::string Configuration::AdUnit(std::string_view name) {
    const auto it = AD_UNITS.find(name);
    return it == AD_UNITS.end() ? std::string() : it->second;
}

void Configuration::ResetToBuiltIn() {
    InterShowPeriod = 60.0f;
    CrazyTimeScoreRate = {1, 1, 1, 1, 1, 1};
    CrazyAdWaitTimes = 3.0f;
    CrazyFirstCheck = 0;
    AFFirstInterTimingName = "MainStart";
    TrackEventVersion = 10;
    Banner_CN_APL = 0;
    DefaultMode = 2;
    LEADERBOARD_ID = {};
    PACKAGE_ID.clear();
    VERSION_CODE = 1;
    BACKEND_HOST.clear();
    BACKEND_CA_FILE.clear();
    BACKEND_TIMEOUT_SECONDS = 10.0f;
    BACKEND_MAX_BYTES = 256 * 1024;
    STORE_URL.clear();
    DEVELOPER_PAGE_URL.clear();
    WEB_URL.clear();
    ICON_SERVER_URL.clear();
    MORE_GAMES_URL.clear();
    TALKING_DATA_APP_KEY.clear();
    APPSFLYER_DEV_KEY.clear();
    FACEBOOK_APP_ID.clear();
    AD_UNITS.clear();
    GAMES_SERVICE = {};
}

bool Configuration::LoadSettingsText(std::string_view text, std::string_view origin) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        spdlog::error("settings {} is not JSON ({}); built-in values kept", origin, e.what());
        return false;
    }
    if (!root.is_object()) {
        spdlog::error("settings {} is not a JSON object; built-in values kept", origin);
        return false;
    }
    Read(root, "packageId", PACKAGE_ID, origin);
    Read(root, "versionCode", VERSION_CODE, origin);
    Read(root, "backendHost", BACKEND_HOST, origin);
    Read(root, "backendCaFile", BACKEND_CA_FILE, origin);
    float timeout = BACKEND_TIMEOUT_SECONDS;
    Read(root, "backendTimeoutSeconds", timeout, origin);
    if (std::isfinite(timeout) && timeout > 0.0f) {
        BACKEND_TIMEOUT_SECONDS = timeout;
    } else {
        spdlog::warn("settings {}: 'backendTimeoutSeconds' must be above 0; built-in value kept",
                     origin);
    }
    int maxBytes = BACKEND_MAX_BYTES;
    Read(root, "backendMaxBytes", maxBytes, origin);
    if (maxBytes > 0) {
        BACKEND_MAX_BYTES = maxBytes;
    } else {
        spdlog::warn("settings {}: 'backendMaxBytes' must be above 0; built-in value kept", origin);
    }
    Read(root, "storeUrl", STORE_URL, origin);
    Read(root, "developerPageUrl", DEVELOPER_PAGE_URL, origin);
    Read(root, "webUrl", WEB_URL, origin);
    Read(root, "iconServerUrl", ICON_SERVER_URL, origin);
    Read(root, "moreGamesUrl", MORE_GAMES_URL, origin);
    if (const auto it = root.find("leaderboards"); it != root.end()) {
        if (it->is_array() && it->size() == LEADERBOARD_ID.size() &&
            std::all_of(it->begin(), it->end(), [](const Json& v) { return v.is_string(); })) {
            for (std::size_t k = 0; k < LEADERBOARD_ID.size(); ++k) {
                LEADERBOARD_ID[k] = (*it)[k].get<std::string>();
            }
        } else {
            spdlog::warn("settings {}: 'leaderboards' must be six texts; built-in values kept",
                         origin);
        }
    }
    ReadSection(root, "analytics", origin, [&](const Json& a) {
        Read(a, "talkingDataAppKey", TALKING_DATA_APP_KEY, origin);
        Read(a, "appsFlyerDevKey", APPSFLYER_DEV_KEY, origin);
        Read(a, "facebookAppId", FACEBOOK_APP_ID, origin);
    });
    ReadSection(root, "adUnits", origin, [&](const Json& units) {
        for (const auto& [name, value] : units.items()) {
            if (value.is_string()) {
                AD_UNITS[name] = value.get<std::string>();
            } else {
                spdlog::warn("settings {}: ad unit '{}' is not a text; skipped", origin, name);
            }
        }
    });
    ReadSection(root, "gamesService", origin, [&](const Json& g) {
        Read(g, "signInSucceeds", GAMES_SERVICE.signInSucceeds, origin);
        Read(g, "signInDelaySeconds", GAMES_SERVICE.signInDelaySeconds, origin);
        if (GAMES_SERVICE.signInDelaySeconds < 0.0f) GAMES_SERVICE.signInDelaySeconds = 0.0f;
    });
    // The device bridge answers the build's version code.
    engine::DeviceBridge::Get().SetVersionCode(VERSION_CODE);
    return true;
}

bool Configuration::LoadSettingsFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        spdlog::error("settings file '{}' does not exist; built-in values kept", path.string());
        return false;
    }
    // A regular file of settings-file size only: a FIFO, a device or a huge
    // file is never read (it could hang or flood start-up).
    engine::FileRead read = engine::ReadRegularFile(path, kMaxSettingsFileBytes);
    if (read.status != engine::ReadStatus::Ok) {
        spdlog::error("settings file '{}' cannot be read ({}); built-in values kept", path.string(),
                      read.reason);
        return false;
    }
    const std::optional<std::string> text = std::move(read.contents);
    if (!LoadSettingsText(*text, path.string())) return false;
    spdlog::info("settings loaded from '{}'", path.string());
    return true;
}

std::optional<std::filesystem::path> Configuration::FindShippedSettingsFile() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    // Up from the executable: a build tree sits inside the source tree.
    std::filesystem::path dir = exe.parent_path();
    for (int up = 0; up < 6 && !dir.empty(); ++up) {
        const auto candidate = dir / "config" / "settings.json";
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        const auto installed = dir / "share" / "numbloom" / "settings.json";
        if (std::filesystem::is_regular_file(installed, ec)) return installed;
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    return std::nullopt;
}

bool Configuration::LoadSettings(const std::string& path) {
    if (!path.empty()) return LoadSettingsFile(path);
    const auto shipped = FindShippedSettingsFile();
    if (!shipped) {
        spdlog::error("no settings file found beside the program; built-in values kept");
        return false;
    }
    return LoadSettingsFile(*shipped);
}

}  // namespace VelkoLib
