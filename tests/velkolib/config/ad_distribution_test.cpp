// The downloaded ad distribution: its reader and what reaches the ad tables.
#include <gtest/gtest.h>

#include <string>

#include "../ads/ads_fixture.hpp"
#include "../analytics/log_capture.hpp"
#include "platform/store/settings_store.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/video_amount.hpp"
#include "velkolib/config/ad_item_reader.hpp"
#include "velkolib/config/kesto_ad_request.hpp"

namespace velkolib_test {
namespace {

using VelkoLib::AdItem;
using VelkoLib::AdsManager;
using VelkoLib::KestoAdRequest;
using VelkoLib::ReadAdItems;
using VelkoLib::VersionAd;
using VelkoLib::VideoAmount;
using VelkoLib::WrapAdBody;

// WrapAdBody puts the body inside an "Items" list and ReadAdItems parses the result, so a bare
// record in the body becomes one list entry. The input leaves out two members of the last video to
// show their defaults: a is 0 and g is 1.
TEST(AdItemReader, ReadsTheWrappedRecords) {
    const auto items = ReadAdItems(WrapAdBody(
        R"({"v":3,"g":"x","c":"y","banners":[{"i":1,"n":"admob","a":80,"g":2}],)"
        R"("inters":[],"videos":[{"i":7,"n":"facebook","a":5,"g":1},{"i":6,"n":"unity"}]})"));
    // Both checks must stop the test, as the lines below open the optional and take its first
    // record.
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 1u);
    const AdItem& item = items->front();
    EXPECT_EQ(item.v, 3);
    EXPECT_EQ(item.g, "x");
    EXPECT_EQ(item.c, "y");
    EXPECT_EQ(item.banners, (std::vector<VersionAd>{{1, "admob", 80, 2}}));
    EXPECT_TRUE(item.inters.empty());
    // Missing members keep their defaults.
    EXPECT_EQ(item.videos, (std::vector<VersionAd>{{7, "facebook", 5, 1}, {6, "unity", 0, 1}}));
}

// Reading nothing and failing to read are different results: an empty body gives an empty list,
// while malformed input gives no list at all, counted here as -1.
TEST(AdItemReader, Shapes) {
    struct Case {
        const char* name;
        std::string body;
        int records;  // -1: nothing read
    };
    // Two records separated by a comma are not JSON by themselves but become a list of two once
    // wrapped. The escaping body closes the list early and opens a second object, which leaves two
    // top-level values, so it is refused.
    const Case cases[] = {
        {"empty body", "", 0},
        {"blank body", "  \n", 0},
        {"null", "null", 0},
        {"two records", R"({"v":1},{"v":2})", 2},
        {"not JSON", "{\"v\":", -1},
        {"a text record", R"("admob")", -1},
        {"banners not a list", R"({"banners":{"i":1}})", -1},
        {"an entry not an object", R"({"inters":[3]})", -1},
        {"a weight that is a fraction", R"({"inters":[{"i":3,"n":"applovin","a":0.5}]})", -1},
        {"a name that is a number", R"({"inters":[{"i":3,"n":3}]})", -1},
        {"a body that escapes the wrapping", R"({}]}, {"Items":[)", -1},
        {"trailing text", R"({} x)", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto items = ReadAdItems(WrapAdBody(c.body));
        EXPECT_EQ(items ? static_cast<int>(items->size()) : -1, c.records);
    }
}

TEST(AdItemReader, HugeIntegersAreClamped) {
    // Whole numbers outside the int range are moved to the nearest limit, whereas a fraction makes
    // the read fail. The value of g is the largest unsigned 64-bit number; cutting it to 32 bits
    // would give -1 and not the maximum.
    const auto items = ReadAdItems(WrapAdBody(
        R"({"inters":[{"i":99999999999,"n":"admob","a":-99999999999,"g":18446744073709551615}]})"));
    ASSERT_TRUE(items.has_value());
    const VersionAd& entry = items->front().inters.front();
    EXPECT_EQ(entry.i, std::numeric_limits<int>::max());
    EXPECT_EQ(entry.a, std::numeric_limits<int>::min());
    EXPECT_EQ(entry.g, std::numeric_limits<int>::max());
}

// Starts the ads setup and takes hold of the request object that hands a downloaded body on.
// ApplyAdDistribution wraps and reads the body, then changes the entries it names in the ad
// tables. The tests call it directly with a body and compare the tables before and after.
class AdDistribution : public adstest::AdsFixture {
  protected:
    void SetUp() override {
        // The base setup comes first, then the build and a short run, since the request instance
        // is only fetched after these.
        AdsFixture::SetUp();
        Build();
        Seconds(0.1f);
        request = KestoAdRequest::instance;
        // A fatal failure during setup keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(request, nullptr);
    }
    KestoAdRequest* request = nullptr;
};

TEST_F(AdDistribution, OneInterstitialEntryChangesOnlyThatEntry) {
    AdsManager& ads = AdsManager::instance();
    // These are copies, not references, so they keep the state from before the body is applied.
    const auto banners = ads.banners_android;
    const auto videos = VideoAmount::instance().ad_videos;
    auto inters = ads.inters_android;
    // The network starts disabled, which makes the positive result further down an effect of the
    // applied entry.
    ASSERT_EQ(VelkoLib::AdBridge::instance().IsAdEnable(VelkoLib::AD_APPLOVIN), 0);

    const std::string body =
        R"({"v":1,"g":"","c":"","banners":[],"inters":[{"i":3,"n":"applovin","a":50,"g":1}],"videos":[]})";
    EXPECT_TRUE(request->ApplyAdDistribution(body));
    // The expected table is the old one with a single entry replaced, so comparing whole tables
    // also catches a change to any other network. The empty banner and video lists must leave
    // their tables alone.
    inters[VelkoLib::AD_APPLOVIN] = VersionAd{3, "applovin", 50, 1};
    EXPECT_EQ(ads.inters_android, inters);
    EXPECT_EQ(ads.banners_android, banners);
    EXPECT_EQ(VideoAmount::instance().ad_videos, videos);
    EXPECT_GT(VelkoLib::AdBridge::instance().IsAdEnable(VelkoLib::AD_APPLOVIN), 0);
    // The wrapped text is what gets stored, not the bare body.
    EXPECT_EQ(e->prefs().GetString(KestoAdRequest::AD_DIST_SAVE), "{\"Items\":[" + body + "]}");
}

TEST_F(AdDistribution, OutOfRangeNetworksAndNegativeWeightsChangeNoDraw) {
    AdsManager& ads = AdsManager::instance();
    const auto inters = ads.inters_android;
    // The number i selects the table entry, not the name: 12 and -1 are skipped although "admob"
    // and "facebook" are known names. The call still returns true.
    EXPECT_TRUE(request->ApplyAdDistribution(
        R"({"inters":[{"i":12,"n":"admob","a":50,"g":1},{"i":-1,"n":"facebook","a":50,"g":1},)"
        R"({"i":7,"n":"facebook","a":-40,"g":1}]})"));
    auto expected = inters;
    // The negative weight is stored unchanged in the table; GetInterAmount is what turns it into 0
    // for the draw.
    expected[VelkoLib::AD_FACEBOOK].a = -40;
    EXPECT_EQ(ads.inters_android, expected);
    EXPECT_EQ(ads.GetInterAmount(VelkoLib::AD_FACEBOOK), 0);
    EXPECT_EQ(ads.GetInterAmount(VelkoLib::AD_ADMOB), inters[VelkoLib::AD_ADMOB].a);
}

TEST_F(AdDistribution, OnlyTheFirstRecordIsApplied) {
    AdsManager& ads = AdsManager::instance();
    // Both records can be read, as the two-record case of the reader shows, but the second one's
    // 90 must not replace the 10.
    EXPECT_TRUE(request->ApplyAdDistribution(
        R"({"banners":[{"i":1,"n":"admob","a":10,"g":1}]},{"banners":[{"i":1,"n":"admob","a":90,"g":1}]})"));
    EXPECT_EQ(ads.banners_android[VelkoLib::AD_ADMOB].a, 10);
}

TEST_F(AdDistribution, BodiesThatApplyNothing) {
    // The last body has one weight given as text, and that alone rejects it, although its other
    // members are well formed. The empty body and null can be read but hold no record, so they
    // also return false.
    for (const char* body : {"", "null", "{\"inters\":", "[1,2]",
                             R"({"inters":[{"i":3,"n":"applovin","a":"50","g":1}]})"}) {
        SCOPED_TRACE(body);
        AdsManager& ads = AdsManager::instance();
        // The copies are taken again in each round, so every body is compared with the state right
        // before it.
        const auto banners = ads.banners_android;
        const auto inters = ads.inters_android;
        const auto videos = VideoAmount::instance().ad_videos;
        EXPECT_FALSE(request->ApplyAdDistribution(body));
        EXPECT_EQ(ads.banners_android, banners);
        EXPECT_EQ(ads.inters_android, inters);
        EXPECT_EQ(VideoAmount::instance().ad_videos, videos);
        EXPECT_EQ(VelkoLib::AdBridge::instance().IsAdEnable(VelkoLib::AD_APPLOVIN), 0);
    }
}

TEST_F(AdDistribution, TheAnswerIsLogged) {
    LogCapture log;
    // The result is not checked, as only the log matters here. The capture begins after setup, so
    // lines logged during the build cannot satisfy the checks.
    request->ApplyAdDistribution("{\"v\":2}");
    EXPECT_TRUE(log.Has("kesto request success"));
    EXPECT_TRUE(log.Has("{\"Items\":[{\"v\":2}]}"));
}

}  // namespace
}  // namespace velkolib_test
