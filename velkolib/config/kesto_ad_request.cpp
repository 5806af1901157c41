/*
 * Requests the ad table at start and passes the records read from the answer to AdsManager. A
 * second, on-demand request goes through the same apply step; its tag decides that a toast reports
 * the outcome. The ResetAD hook reaches the component through the static instance, so both are set
 * and withdrawn together.
 */
#include "velkolib/config/kesto_ad_request.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/device/device_bridge.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/config/ad_item_reader.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/reset_ad.hpp"

namespace VelkoLib {

namespace {
enum Tag { kDistribution = 0, kTest = 1 };
}  // namespace

KestoAdRequest* KestoAdRequest::instance = nullptr;

std::string KestoAdRequest::AdPath() {
    return fmt::format("/client/versionitem/v2/{0}/{1}/{2}-{3}-{4}", Configuration::APP_NAME,
                       Configuration::CHANNEL, Configuration::AD_BANNER_VERSION,
                       Configuration::AD_INTER_VERSION, Configuration::AD_VIDEO_VERSION);
}

std::string KestoAdRequest::AdTestPath() {
    return fmt::format("/client/versionitemTest/{0}/{1}", Configuration::APP_NAME,
                       Configuration::CHANNEL);
}

void KestoAdRequest::Start() {
    instance = this;
    // Captures nothing and looks the instance up at call time, so it never holds a pointer to a
    // destroyed component.
    ResetAD::adTestRequest = [] {
        if (instance) instance->GetAdConfigTest();
    };
    Send(AdPath(), kDistribution, /*report=*/true);
}

void KestoAdRequest::OnDestroy() {
    KestoRequest::OnDestroy();
    // A newer instance may have taken over the pointer and the hook; destroying the older one must
    // leave them in place.
    if (instance == this) {
        instance = nullptr;
        ResetAD::adTestRequest = {};
    }
}

void KestoAdRequest::GetAdConfigTest() {
    adTestGet = true;
    // When Send refuses, no call is queued and neither OnAnswer nor OnFailed will follow, so the
    // tip has to be shown here.
    if (!Send(AdTestPath(), kTest, /*report=*/true)) {
        spdlog::error("kesto request error no backend host ({})", AdTestPath());
        ShowTestTip(false);
    }
}

bool KestoAdRequest::ApplyAdDistribution(std::string_view body) {
    spdlog::info("kesto request success");
    const std::string wrapped = WrapAdBody(body);
    spdlog::info("{}", wrapped);
    engine().prefs().SetString(AD_DIST_SAVE, wrapped);
    const auto items = ReadAdItems(wrapped);
    if (!items) return false;
    AdsManager::instance().SetAdValue(*items);
    // An empty list is still handed over but counts as not applied, so a test request then shows
    // "fail".
    return !items->empty();
}

void KestoAdRequest::OnAnswer(const Call& call, const std::string& body) {
    const bool applied = ApplyAdDistribution(body);
    if (call.tag == kTest) ShowTestTip(applied);
}

void KestoAdRequest::OnFailed(const Call& call) {
    if (call.tag == kTest) ShowTestTip(false);
}

void KestoAdRequest::ShowTestTip(bool success) { engine::ShowToast(success ? "success" : "fail"); }

}  // namespace VelkoLib
