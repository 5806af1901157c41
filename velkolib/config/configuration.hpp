#pragma once
// Class-wide settings of the library. The backend may overwrite some of them
// at run time; the account identifiers (leaderboards, ad units, analytics
// keys, hosts and addresses) come from the settings file shipped with the
// game (config/settings.json) and are never logged.
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace VelkoLib {

// How the games service substitute behaves (scripted by tests and settings).
struct GamesServiceSettings {
    bool signInSucceeds = true;
    float signInDelaySeconds = 0.5f;
};

class Configuration {
  public:
    // --- constants ---
    static constexpr const char* APP_NAME = "numbloom";
    static constexpr const char* CHANNEL = "googleplay";
    static constexpr int AD_BANNER_VERSION = 6;
    static constexpr int AD_INTER_VERSION = 6;
    static constexpr int AD_VIDEO_VERSION = 6;

    // --- settings the backend may change ---
    // Seconds between interstitials ("InterPeriod").
    static inline float InterShowPeriod = 60.0f;
    // Crazy Time score-limit factor per mode, modes 1..6 at 0..5.
    static inline std::array<float, 6> CrazyTimeScoreRate = {1, 1, 1, 1, 1, 1};
    // Crazy Time video waits ("CrazyAdWaitTimes", only values > 1).
    static inline float CrazyAdWaitTimes = 3.0f;
    static inline int CrazyFirstCheck = 0;
    static inline std::string AFFirstInterTimingName = "MainStart";
    // Suffix of the ad-show analytics names; empty text when <= 0.
    static inline int TrackEventVersion = 10;
    static inline int Banner_CN_APL = 0;
    // Mode preselected on a first play, as a mode value 1..6 (2: MatchTwo).
    static inline int DefaultMode = 2;

    // --- settings from the settings file ---
    // One leaderboard identifier per mode, in mode order.
    static inline std::array<std::string, 6> LEADERBOARD_ID = {};
    // The application's package identifier.
    static inline std::string PACKAGE_ID;
    // Version code of this build.
    static inline int VERSION_CODE = 1;
    // The backend's base URL with its scheme ("https://host[:port][/prefix]";
    // plain http is taken with a warning); empty: the requests are skipped.
    static inline std::string BACKEND_HOST;
    // PEM certificates trusted for the backend instead of the system's
    // ("backendCaFile"; a self-hosted backend); empty: the system's.
    static inline std::string BACKEND_CA_FILE;
    // Time limit of one backend request, in seconds ("backendTimeoutSeconds").
    static inline float BACKEND_TIMEOUT_SECONDS = 10.0f;
    // Largest backend answer taken, in bytes ("backendMaxBytes").
    static inline int BACKEND_MAX_BYTES = 256 * 1024;
    // The store listing of this app (rating, share).
    static inline std::string STORE_URL;
    // The maker's developer page on the store (more games).
    static inline std::string DEVELOPER_PAGE_URL;
    // The maker's web site (share text, more games).
    static inline std::string WEB_URL;
    // Base address of the more-games icon server.
    static inline std::string ICON_SERVER_URL;
    // Address of the more-games list document ("moreGamesUrl"); empty: the
    // more-games button opens the developer page.
    static inline std::string MORE_GAMES_URL;
    // Analytics keys.
    static inline std::string TALKING_DATA_APP_KEY;
    static inline std::string APPSFLYER_DEV_KEY;
    static inline std::string FACEBOOK_APP_ID;
    // Ad network identifiers by constant name ("ADMOB_APP_ID", "ADMOB_INTER_ID_N1", ...).
    static inline std::map<std::string, std::string, std::less<>> AD_UNITS;
    static inline GamesServiceSettings GAMES_SERVICE;

    // The one instance, created on first use.
    static Configuration& instance();

    // Installs EnableShowInter as the app frame's foreground-interstitial gate
    // through setForegroundInter (the app frame passes its setter).
    void Init(const std::function<void(std::function<bool()>)>& setForegroundInter = {});
    // May the welcome-back interstitial step run now: false on "Start", "End"
    // and "Setting", and while a revive, restart, free, tool, crazy or teach
    // panel is shown.
    static bool EnableShowInter();
    // Plays the button click sound (through the hook the audio layer sets).
    static void PlayButtonClicked();
    static void SetButtonClickSound(std::function<void()> play);

    // The ad identifier under name; empty when the settings file has none.
    static std::string AdUnit(std::string_view name);

    // Largest settings file read; the shipped one is about 2 KB.
    static constexpr std::size_t kMaxSettingsFileBytes = 1024 * 1024;

    // Loads the settings file (a regular file of at most
    // kMaxSettingsFileBytes). On a missing or malformed file every value
    // keeps its built-in value and the problem is logged; false then. Values
    // of the wrong type are logged and skipped one by one.
    static bool LoadSettingsFile(const std::filesystem::path& path);
    // Parses settings text (as in the file); false (logged) when it is not a
    // JSON object. `origin` names the source in log lines.
    static bool LoadSettingsText(std::string_view text, std::string_view origin);
    // The shipped settings file: searched as config/settings.json beside the
    // executable and in its parent folders, then under share/numbloom of the
    // install prefix. Empty when none is found.
    static std::optional<std::filesystem::path> FindShippedSettingsFile();
    // Loads `path` when not empty, else the shipped file. False (logged) when
    // nothing could be loaded; the built-in values stay.
    static bool LoadSettings(const std::string& path);

    // Back to the built-in values (tests, and before a new load).
    static void ResetToBuiltIn();
};

}  // namespace VelkoLib
