// Settings: built-in values, the shipped settings file, bad settings files,
// and the foreground-interstitial gate.
#include "velkolib/config/configuration.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "../analytics/log_capture.hpp"
#include "platform/engine/engine.hpp"
#include "velkolib/config/ad_type.hpp"
#include "velkolib/config/mode_names.hpp"

namespace velkolib_test {
namespace {

using VelkoLib::Configuration;

class ConfigurationTest : public ::testing::Test {
  protected:
    // Configuration is static, so it is reset before each test and again afterwards; neither the
    // next test here nor one in another fixture sees values loaded by this one.
    ConfigurationTest() { Configuration::ResetToBuiltIn(); }
    ~ConfigurationTest() override {
        Configuration::ResetToBuiltIn();
        // Does nothing when the test never created the folder.
        std::filesystem::remove_all(dir_);
    }
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned. A second call overwrites the first file.
    std::filesystem::path WriteFile(const std::string& text) {
        std::filesystem::create_directories(dir_);
        const auto path = dir_ / "settings.json";
        std::ofstream(path) << text;
        return path;
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    // Tests within one process share the name, which is why the destructor removes the folder.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("nb-settings-" + std::to_string(::getpid()));
};

TEST_F(ConfigurationTest, BuiltInValues) {
    EXPECT_STREQ(Configuration::APP_NAME, "numbloom");
    EXPECT_STREQ(Configuration::CHANNEL, "googleplay");
    // Raising one of the three versions alone changes the sum, so this number has to be updated
    // with it.
    EXPECT_EQ(Configuration::AD_BANNER_VERSION + Configuration::AD_INTER_VERSION +
                  Configuration::AD_VIDEO_VERSION,
              18);
    // This value, the rates and the wait below also stand as defaults in the Settings struct of
    // config_settings_test.cpp; change them together.
    EXPECT_EQ(Configuration::InterShowPeriod, 60.0f);
    EXPECT_EQ(Configuration::CrazyTimeScoreRate, (std::array<float, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Configuration::CrazyAdWaitTimes, 3.0f);
    EXPECT_EQ(Configuration::AFFirstInterTimingName, "MainStart");
    EXPECT_EQ(Configuration::TrackEventVersion, 10);
    EXPECT_EQ(VelkoLib::ModeNameOf(Configuration::DefaultMode), "MatchTwo");
    EXPECT_TRUE(Configuration::BACKEND_HOST.empty());
    EXPECT_EQ(VelkoLib::AdTypeName(VelkoLib::AD_FACEBOOK), "AD_FACEBOOK");
    EXPECT_EQ(VelkoLib::AdTypeName(-1), "AD_NONE");
    EXPECT_EQ(VelkoLib::ModeValueOf("MakeTen"), 5);
    // The lookup is case-sensitive and answers nullopt instead of falling back to some mode.
    EXPECT_EQ(VelkoLib::ModeValueOf("maketen"), std::nullopt);
}

TEST_F(ConfigurationTest, ShippedSettingsFileLoads) {
    // Opened before the load, so the checks at the end cover what loading writes to the log.
    LogCapture log;
    ASSERT_TRUE(Configuration::LoadSettingsFile(std::string(NUMBLOOM_SOURCE_DIR) +
                                                "/config/settings.json"));
    for (const std::string& id : Configuration::LEADERBOARD_ID) EXPECT_FALSE(id.empty());
    // The two keys are checked by length, so their text is not repeated here.
    EXPECT_EQ(Configuration::TALKING_DATA_APP_KEY.size(), 32u);
    EXPECT_EQ(Configuration::APPSFLYER_DEV_KEY.size(), 22u);
    // A search from the back that starts at position 0 can match only at the very beginning, so
    // the result 0 means that the text starts with this prefix.
    EXPECT_EQ(Configuration::STORE_URL.rfind("https://", 0), 0u);
    EXPECT_FALSE(Configuration::AdUnit("ADMOB_INTER_ID_N2").empty());
    // An unknown unit name gives an empty text, not an error.
    EXPECT_EQ(Configuration::AdUnit("NO_SUCH_UNIT"), "");
    EXPECT_EQ(Configuration::BACKEND_MAX_BYTES, 256 * 1024);
    // Identifiers never reach the log.
    EXPECT_FALSE(log.Mentions(Configuration::TALKING_DATA_APP_KEY));
    EXPECT_FALSE(log.Mentions(Configuration::LEADERBOARD_ID[0]));
}

TEST_F(ConfigurationTest, BackendSettings) {
    struct Case {
        const char* text;
        const char* host;
        const char* caFile;
        float timeout;
        int maxBytes;
    };
    // Each row gives the text and then the four values expected after loading it. A zero, a
    // negative number or a wrong type leaves that one setting at its built-in value: a timeout of
    // 0 or -1 stays 10, and a size of 0 or -5 stays 262144.
    const Case cases[] = {
        {R"({})", "", "", 10.0f, 256 * 1024},
        {R"({"backendHost":"https://cfg.example.com/api","backendCaFile":"/etc/nb/ca.pem",)"
         R"("backendTimeoutSeconds":2.5,"backendMaxBytes":4096})",
         "https://cfg.example.com/api", "/etc/nb/ca.pem", 2.5f, 4096},
        // Limits that would stop every answer, or none, keep the built-in values.
        {R"({"backendTimeoutSeconds":0,"backendMaxBytes":0})", "", "", 10.0f, 256 * 1024},
        {R"({"backendTimeoutSeconds":-1,"backendMaxBytes":-5})", "", "", 10.0f, 256 * 1024},
        {R"({"backendHost":7,"backendTimeoutSeconds":"soon"})", "", "", 10.0f, 256 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without the reset the 2.5 seconds and 4096 bytes of the second row would still be set
        // when the third row expects the built-in limits.
        Configuration::ResetToBuiltIn();
        // Loading succeeds for each row, because a refused value does not fail the whole text.
        ASSERT_TRUE(Configuration::LoadSettingsText(c.text, "test"));
        EXPECT_EQ(Configuration::BACKEND_HOST, c.host);
        EXPECT_EQ(Configuration::BACKEND_CA_FILE, c.caFile);
        EXPECT_EQ(Configuration::BACKEND_TIMEOUT_SECONDS, c.timeout);
        EXPECT_EQ(Configuration::BACKEND_MAX_BYTES, c.maxBytes);
    }
}

TEST_F(ConfigurationTest, ShippedFileIsFoundFromABuildTreeInsideTheSources) {
    // Made canonical because the link read below gives the resolved path of the test program; a
    // source path through a symlink would not match as its prefix.
    const std::filesystem::path source = std::filesystem::canonical(NUMBLOOM_SOURCE_DIR);
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    // The same starts-with test as above. In a build tree elsewhere the test is skipped, since it
    // covers only the search from inside the sources.
    if (exe.string().rfind(source.string(), 0) != 0)
        GTEST_SKIP() << "build tree outside the sources";
    EXPECT_EQ(Configuration::FindShippedSettingsFile(), source / "config" / "settings.json");
    // An empty path still loads settings, with a store address filled in.
    EXPECT_TRUE(Configuration::LoadSettings(""));
    EXPECT_FALSE(Configuration::STORE_URL.empty());
    // Clears the address just loaded, so that the last check speaks only for the failing call.
    Configuration::ResetToBuiltIn();
    // A path that is given but does not exist fails without falling back to the shipped file; the
    // store address stays empty.
    EXPECT_FALSE(Configuration::LoadSettings((dir_ / "nothing.json").string()));
    EXPECT_TRUE(Configuration::STORE_URL.empty());
}

TEST_F(ConfigurationTest, MissingOrMalformedFilesKeepBuiltInValues) {
    struct Case {
        std::string what;
        std::optional<std::string> text;
        std::string logged;
    };
    // No text means that no file is written; the last column is a part of the message that has to
    // be logged.
    const std::vector<Case> cases = {
        {"missing", std::nullopt, "does not exist"},
        {"not JSON", "{ \"storeUrl\": ", "is not JSON"},
        {"not an object", "[1, 2]", "is not a JSON object"},
    };
    for (const Case& c : cases) {
        Configuration::ResetToBuiltIn();
        // Removes the file of the row before, so each row starts without a folder.
        std::filesystem::remove_all(dir_);
        const auto path = c.text ? WriteFile(*c.text) : dir_ / "absent.json";
        // A new capture for each row, so a message from an earlier row cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(Configuration::LoadSettingsFile(path)) << c.what;
        EXPECT_TRUE(log.Mentions(c.logged)) << c.what;
        EXPECT_TRUE(Configuration::STORE_URL.empty()) << c.what;
    }
}

// Only a regular file of settings size is read: a link to /dev/zero, a FIFO
// without a writer or a huge file neither hangs nor floods start-up.
TEST_F(ConfigurationTest, OnlySmallRegularFilesAreRead) {
    struct Case {
        const char* what;
        // Puts something other than a small regular file at the given path, which must still be
        // free.
        std::function<void(const std::filesystem::path&)> make;
    };
    // Reading /dev/zero never reaches an end, and opening a FIFO for reading normally waits for a
    // writer.
    const Case cases[] = {
        {"a link to /dev/zero",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"a file past the cap",
         [](const std::filesystem::path& p) {
             // Valid JSON followed by as many spaces as the cap allows bytes, so the file is 25
             // bytes too long. Trailing spaces are legal in JSON, which leaves the size as the
             // only ground for refusal.
             std::ofstream(p) << "{\"storeUrl\": \"https://x\"}"
                              << std::string(Configuration::kMaxSettingsFileBytes, ' ');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Configuration::ResetToBuiltIn();
        // Deletes the link itself and not its target. The path has to be free again, because
        // creating a link or a FIFO fails where something already exists.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        const auto path = dir_ / "settings.json";
        c.make(path);
        LogCapture log;
        // That this call returns at all is part of the check.
        EXPECT_FALSE(Configuration::LoadSettingsFile(path));
        EXPECT_TRUE(log.Mentions("cannot be read"));
        EXPECT_TRUE(Configuration::STORE_URL.empty());
    }
}

TEST_F(ConfigurationTest, WrongTypedValuesAreSkippedOneByOne) {
    LogCapture log;
    const auto path = WriteFile(R"({
        "storeUrl": 5,
        "webUrl": "https://example.com",
        "leaderboards": ["a", "b"],
        "analytics": {"talkingDataAppKey": "secret-key-value", "appsFlyerDevKey": 7},
        "adUnits": {"ADMOB_APP_ID": "x", "BAD": 1},
        "gamesService": {"signInSucceeds": false, "signInDelaySeconds": -3}
    })");
    // Wrong types inside a valid object do not fail the load; the checks below show which values
    // were taken.
    ASSERT_TRUE(Configuration::LoadSettingsFile(path));
    EXPECT_TRUE(Configuration::STORE_URL.empty());
    EXPECT_EQ(Configuration::WEB_URL, "https://example.com");
    // The list of two ids is not taken in part: the first slot stays empty although its entry is
    // text.
    EXPECT_TRUE(Configuration::LEADERBOARD_ID[0].empty());
    // Taken although its neighbour in the same object is a number, so skipping works value by
    // value inside nested objects too.
    EXPECT_EQ(Configuration::TALKING_DATA_APP_KEY, "secret-key-value");
    EXPECT_TRUE(Configuration::APPSFLYER_DEV_KEY.empty());
    EXPECT_EQ(Configuration::AdUnit("ADMOB_APP_ID"), "x");
    EXPECT_EQ(Configuration::AdUnit("BAD"), "");
    EXPECT_FALSE(Configuration::GAMES_SERVICE.signInSucceeds);
    // The -3 from the file does not get through as a negative delay.
    EXPECT_EQ(Configuration::GAMES_SERVICE.signInDelaySeconds, 0.0f);
    EXPECT_TRUE(log.Mentions("'storeUrl' has the wrong type"));
    EXPECT_FALSE(log.Mentions("secret-key-value"));
}

TEST_F(ConfigurationTest, ForegroundGate) {
    engine::Engine e;
    std::function<bool()> gate;
    // Init passes its gate to the function it is given. The test keeps that gate and calls it
    // directly, with no need for an app that returns to the foreground.
    Configuration::instance().Init([&](std::function<bool()> g) { gate = std::move(g); });
    // Calling an empty std::function throws, so the test stops here if no gate arrived.
    ASSERT_TRUE(gate);
    for (const char* scene : {"Start", "End", "Setting", "Model1"}) {
        e.scenes().Register(scene, [](engine::Engine&) {});
    }
    e.scenes().LoadScene("Start");
    e.Step(1.0f / 60.0f);
    // The Start scene alone closes the gate; Model1 opens it as long as neither panel is active.
    EXPECT_FALSE(gate());
    e.scenes().LoadScene("Model1");
    e.Step(1.0f / 60.0f);
    EXPECT_TRUE(gate());

    engine::GameObject& tool = e.CreateObject("Tool_panel");
    engine::GameObject& watch = e.CreateObject("Watch_panel");
    // Switched off so that the tool panel alone decides the next answer.
    watch.SetActive(false);
    LogCapture log;
    EXPECT_FALSE(gate());
    EXPECT_TRUE(log.Has("--tool panel,not show fg inter"));
    watch.SetActive(true);
    // A second capture, so the line logged for the tool panel does not mix with this check. Both
    // panels are active now, and the message shows which one is looked at first.
    LogCapture first;
    EXPECT_FALSE(gate());
    EXPECT_TRUE(first.Has("--relive panel,not show fg inter"));  // tested first
    tool.SetActive(false);
    watch.SetActive(false);
    // Both panels still exist, so the gate depends on their being active and not on their
    // presence.
    EXPECT_TRUE(gate());
}

TEST_F(ConfigurationTest, ButtonClickGoesThroughTheAudioHook) {
    int clicks = 0;
    Configuration::PlayButtonClicked();  // no hook: nothing
    Configuration::SetButtonClickSound([&] { ++clicks; });
    Configuration::PlayButtonClicked();
    // One and not two: the click made before the hook was set is not delivered later.
    EXPECT_EQ(clicks, 1);
    // The hook refers to the local counter, so it has to be removed before the test ends.
    Configuration::SetButtonClickSound({});
}

}  // namespace
}  // namespace velkolib_test
