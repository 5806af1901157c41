// The settings list: every key with its strict or lenient handling and its
// effect, the strict stop, and bodies that apply nothing.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "../ads/ads_fixture.hpp"
#include "../analytics/log_capture.hpp"
#include "platform/store/settings_store.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/config/kesto_config_request.hpp"
#include "velkolib/frame/common.hpp"

namespace velkolib_test {
namespace {

using VelkoLib::Configuration;
using VelkoLib::KestoConfigRequest;

// Everything the settings list can change.
struct Settings {
    // These defaults have to match the state the table test sets up before each row. A row's
    // expectation starts as a default Settings and changes only what its body should change.
    float interPeriod = 60.0f;
    // Slots 0 to 5 belong to the keys ending in Mode_1, Mode_2, Mode_3, Mode_7, Mode_10 and
    // Mode_2N, in that order.
    std::array<float, 6> rates = {1, 1, 1, 1, 1, 1};
    float crazyWait = 3.0f;
    int crazyFirstCheck = 0;
    int bannerCnApl = 0;
    // 2 is MatchTwo, so the row that sends MatchTwo changes nothing and expects no menu refresh.
    int defaultMode = 2;
    bool adTest = false;
    std::string marketId;
    std::string shutdown;
    // Counts calls of the start-menu callback. It is compared along with the settings, so an
    // unwanted refresh fails a row too.
    int menuRefreshes = 0;

    // Compares every member, so one check shows both that a record changed its own setting and
    // that it left the others alone.
    bool operator==(const Settings&) const = default;
};

// GoogleTest finds this overload through the argument's namespace and uses it when a comparison of
// two Settings fails. A field added to Settings has to be added here and in Now() as well.
void PrintTo(const Settings& s, std::ostream* os) {
    *os << "period " << s.interPeriod << " rates " << s.rates[0] << "," << s.rates[1] << ","
        << s.rates[2] << "," << s.rates[3] << "," << s.rates[4] << "," << s.rates[5] << " wait "
        << s.crazyWait << " firstCheck " << s.crazyFirstCheck << " banner " << s.bannerCnApl
        << " mode " << s.defaultMode << " adTest " << s.adTest << " market '" << s.marketId
        << "' shutdown '" << s.shutdown << "' menu " << s.menuRefreshes;
}

class ConfigSettings : public adstest::AdsFixture {
  protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Build();
        Seconds(0.1f);
        // Both callbacks capture this fixture, so they may be called only while it lives. The
        // first reads firstPlay at the moment of the call, which lets a row change the answer
        // after SetUp.
        KestoConfigRequest::SetStartMenuLink({
            .IsFirstPlay = [this] { return firstPlay; },
            .InitModeByServerConfig = [this] { ++menuRefreshes; },
        });
    }

    // The values are matched to the members of Settings by position. Three neighbouring members
    // are int, so swapping two of them here would still compile and compare the wrong settings.
    Settings Now() const {
        return Settings{Configuration::InterShowPeriod,
                        Configuration::CrazyTimeScoreRate,
                        Configuration::CrazyAdWaitTimes,
                        Configuration::CrazyFirstCheck,
                        Configuration::Banner_CN_APL,
                        Configuration::DefaultMode,
                        VelkoLib::Common::instance().adTestOpen,
                        KestoConfigRequest::MarketId,
                        KestoConfigRequest::Shutdown,
                        menuRefreshes};
    }

    bool firstPlay = true;
    int menuRefreshes = 0;
};

// Puts key and value between quotes without escaping, so neither may contain a quote or a
// backslash. The value is sent as JSON text even when it looks like a number; rows that need
// another shape spell the record out by hand.
std::string Record(const std::string& key, const std::string& value) {
    return "{\"conKey\":\"" + key + "\",\"conValue\":\"" + value + "\"}";
}

// A length above 1 means something already follows the opening bracket, so the comma goes before
// each record except the first: two records give [a,b].
std::string List(std::initializer_list<std::string> records) {
    std::string out = "[";
    for (const std::string& r : records) out += (out.size() > 1 ? "," : "") + r;
    return out + "]";
}

struct Case {
    const char* name;
    std::string body;
    bool firstPlay;
    bool readsWhole;  // every record read and applied (no strict stop, no parse failure)
    // Turns the default Settings into the state expected after the body; an empty function means
    // that nothing may change.
    std::function<void(Settings&)> change;
};

TEST_F(ConfigSettings, EachKeyAndItsHandling) {
    // Two kinds of key show in the rows. An unreadable value for InterPeriod, CrazyFirstCheck or
    // AdTest ends the list and gives false. For CrazyAdWaitTimes, the Crazy Time rates and
    // DefaultMode a bad value is skipped, and the result stays true. Being readable is not enough
    // for CrazyAdWaitTimes: 0.5 and 1 leave the 3.0 in place, while 4.5 is stored.
    const Case cases[] = {
        {"InterPeriod 45", List({Record("InterPeriod", "45")}), true, true,
         [](Settings& s) { s.interPeriod = 45.0f; }},
        {"InterPeriod with a decimal point", List({Record("InterPeriod", "45.5")}), true, true,
         [](Settings& s) { s.interPeriod = 45.5f; }},
        {"InterPeriod with a decimal comma stops", List({Record("InterPeriod", "45,5")}), true,
         false, [](Settings&) {}},
        {"InterPeriod NaN stops", List({Record("InterPeriod", "NaN")}), true, false,
         [](Settings&) {}},
        {"CrazyAdWaitTimes 0.5 is ignored", List({Record("CrazyAdWaitTimes", "0.5")}), true, true,
         [](Settings&) {}},
        {"CrazyAdWaitTimes 1 is ignored", List({Record("CrazyAdWaitTimes", "1")}), true, true,
         [](Settings&) {}},
        {"CrazyAdWaitTimes text is ignored and the list goes on",
         List({Record("CrazyAdWaitTimes", "soon"), Record("CrazyFirstCheck", "1")}), true, true,
         [](Settings& s) { s.crazyFirstCheck = 1; }},
        {"CrazyAdWaitTimes 4.5", List({Record("CrazyAdWaitTimes", "4.5")}), true, true,
         [](Settings& s) { s.crazyWait = 4.5f; }},
        {"CrazyAdWaitTimes infinity is ignored", List({Record("CrazyAdWaitTimes", "inf")}), true,
         true, [](Settings&) {}},
        {"CrazyFirstCheck", List({Record("CrazyFirstCheck", "1")}), true, true,
         [](Settings& s) { s.crazyFirstCheck = 1; }},
        {"CrazyFirstCheck 1.5 stops", List({Record("CrazyFirstCheck", "1.5")}), true, false,
         [](Settings&) {}},
        {"CN_APL_Banner", List({Record("CN_APL_Banner", "2")}), true, true,
         [](Settings& s) { s.bannerCnApl = 2; }},
        {"AdTest on", List({Record("AdTest", "1")}), true, true,
         [](Settings& s) { s.adTest = true; }},
        {"AdTest 0 stays off", List({Record("AdTest", "0")}), true, true, [](Settings&) {}},
        {"AdTest text stops", List({Record("AdTest", "yes")}), true, false, [](Settings&) {}},
        {"DefaultMode MakeTen on a first play", List({Record("DefaultMode", "MakeTen")}), true,
         true,
         [](Settings& s) {
             // MakeTen has the value 5. It differs from the stored 2 and this is a first play, so
             // the menu is refreshed exactly once; the next row has no first play and expects the
             // new mode without a refresh.
             s.defaultMode = 5;
             s.menuRefreshes = 1;
         }},
        {"DefaultMode after a first play is only stored", List({Record("DefaultMode", "PlusOne")}),
         false, true, [](Settings& s) { s.defaultMode = 1; }},
        {"DefaultMode naming no mode", List({Record("DefaultMode", "Tetris")}), true, true,
         [](Settings&) {}},
        {"DefaultMode is case-sensitive", List({Record("DefaultMode", "maketen")}), true, true,
         [](Settings&) {}},
        {"DefaultMode unchanged refreshes nothing", List({Record("DefaultMode", "MatchTwo")}), true,
         true, [](Settings&) {}},
        {"CrazyTimeScore_Mode_2N 1.5", List({Record("CrazyTimeScore_Mode_2N", "1.5")}), true, true,
         [](Settings& s) { s.rates[5] = 1.5f; }},
        {"every Crazy Time key feeds its mode",
         List({Record("CrazyTimeScore_Mode_1", "0.5"), Record("CrazyTimeScore_Mode_2", "2"),
               Record("CrazyTimeScore_Mode_3", "3"), Record("CrazyTimeScore_Mode_7", "7"),
               Record("CrazyTimeScore_Mode_10", "10")}),
         true, true, [](Settings& s) { s.rates = {0.5f, 2, 3, 7, 10, 1}; }},
        {"Crazy Time rates of 0, below 0, NaN or text are skipped",
         List({Record("CrazyTimeScore_Mode_1", "0"), Record("CrazyTimeScore_Mode_2", "-1"),
               Record("CrazyTimeScore_Mode_3", "nan"), Record("CrazyTimeScore_Mode_7", "x"),
               Record("CrazyTimeScore_Mode_10", "1e40"), Record("InterPeriod", "30")}),
         true, true, [](Settings& s) { s.interPeriod = 30.0f; }},
        {"marketid and shutdown are kept as text",
         List({Record("marketid", "market-7"), Record("shutdown", "2027-01-01")}), true, true,
         [](Settings& s) {
             // Both values are expected back character for character, including the one that looks
             // like a date.
             s.marketId = "market-7";
             s.shutdown = "2027-01-01";
         }},
        {"a bad strict value keeps the records before it and drops those after",
         List({Record("CrazyFirstCheck", "1"), Record("InterPeriod", "soon"),
               Record("CN_APL_Banner", "1"), Record("DefaultMode", "PlusOne")}),
         true, false, [](Settings& s) { s.crazyFirstCheck = 1; }},
        {"unknown keys and keys in another case are ignored",
         List({Record("interperiod", "5"), Record("Foo", "1"), Record("InterPeriod", "50")}), true,
         true, [](Settings& s) { s.interPeriod = 50.0f; }},
        {"a later record of the same key wins",
         List({Record("InterPeriod", "20"), Record("InterPeriod", "25")}), true, true,
         [](Settings& s) { s.interPeriod = 25.0f; }},
        {"a record without a value is an empty value", List({"{\"conKey\":\"InterPeriod\"}"}), true,
         false, [](Settings&) {}},
        {"an empty list", "[]", true, true, [](Settings&) {}},
        {"null applies nothing", "null", true, true, [](Settings&) {}},
        {"an empty body applies nothing", "", true, false, [](Settings&) {}},
        {"invalid JSON applies nothing", "[{\"conKey\":\"InterPeriod\",\"conValue\":\"45\"}", true,
         false, [](Settings&) {}},
        {"a number where text belongs applies nothing",
         List({Record("CrazyFirstCheck", "1"), "{\"conKey\":\"InterPeriod\",\"conValue\":45}"}),
         true, false, [](Settings&) {}},
        {"an object instead of a list applies nothing", Record("InterPeriod", "45"), true, false,
         [](Settings&) {}},
        {"a body that escapes the wrapping applies nothing",
         List({Record("InterPeriod", "45")}) + "}, {\"x\":1", true, false, [](Settings&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings are static and outlive a row. Without this reset the 45 from the first row
        // would still be there when a later row expects 60.
        Configuration::ResetToBuiltIn();
        // These two texts and the ad test flag belong to other classes than Configuration, so they
        // are put back by hand.
        KestoConfigRequest::MarketId.clear();
        KestoConfigRequest::Shutdown.clear();
        VelkoLib::Common::instance().adTestOpen = false;
        menuRefreshes = 0;
        // Has to be set before the body is applied, because the callback reads it during that
        // call.
        firstPlay = c.firstPlay;
        Settings expected;
        c.change(expected);
        // False does not mean that nothing changed. A strict stop keeps the records before it, so
        // CrazyFirstCheck 1 survives a bad InterPeriod after it. A body that cannot be parsed,
        // such as one with a bare number as a value, loses even its good first record.
        EXPECT_EQ(KestoConfigRequest::ApplyConfigBody(c.body), c.readsWhole);
        EXPECT_EQ(Now(), expected);
    }
}

TEST_F(ConfigSettings, NewValuesAreLogged) {
    LogCapture log;
    KestoConfigRequest::ApplyConfigBody(List({Record("InterPeriod", "45"), Record("AdTest", "1")}));
    // The body is logged inside an object under Items. This wrapping is why the table has a body
    // with an extra closing brace: it would become {"Items":[...]}, {"x":1}, which is not one JSON
    // document.
    EXPECT_TRUE(
        log.Has("{\"Items\":" + List({Record("InterPeriod", "45"), Record("AdTest", "1")}) + "}"));
    EXPECT_TRUE(log.Has("--InterShowPeriod 45"));
    // The record carries the text 1, but the log shows the resulting flag.
    EXPECT_TRUE(log.Has("--AdTest true"));
}

TEST_F(ConfigSettings, AdTimeStoreCarriesTheStoredClockOver) {
    VelkoLib::InterTiming* timing = VelkoLib::InterTiming::Instance();
    ASSERT_NE(timing, nullptr);
    // The checks below are relative to this reading, so they do not depend on where the clock
    // stands after SetUp.
    const float before = timing->GetCurrTime();
    e->prefs().SetFloat(VelkoLib::InterTiming::COUNT_TIME, 50.0f);
    // 0 is a readable value, so the call succeeds, but the stored 50 seconds are not taken over.
    EXPECT_TRUE(KestoConfigRequest::ApplyConfigBody(List({Record("AdTimeStore", "0")})));
    EXPECT_FLOAT_EQ(timing->GetCurrTime(), before);
    // AdTimeStore is strict: text gives false and leaves the clock alone.
    EXPECT_FALSE(KestoConfigRequest::ApplyConfigBody(List({Record("AdTimeStore", "many")})));
    EXPECT_FLOAT_EQ(timing->GetCurrTime(), before);
    // The stored time is added to the running clock and does not replace it: a clock at 2 would
    // read 52 afterwards.
    EXPECT_TRUE(KestoConfigRequest::ApplyConfigBody(List({Record("AdTimeStore", "1")})));
    EXPECT_FLOAT_EQ(timing->GetCurrTime(), before + 50.0f);
}

TEST_F(ConfigSettings, ADefaultModeWithoutAStartMenuIsOnlyStored) {
    // An empty link replaces the callbacks from SetUp. The mode must still be stored, with no
    // callback there to ask or to call.
    KestoConfigRequest::SetStartMenuLink({});
    EXPECT_TRUE(KestoConfigRequest::ApplyConfigBody(List({Record("DefaultMode", "AddThree")})));
    EXPECT_EQ(Configuration::DefaultMode, 3);
}

}  // namespace
}  // namespace velkolib_test
