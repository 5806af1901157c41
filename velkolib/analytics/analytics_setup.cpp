/*
 * Starts each analytics client from its own key in Configuration and leaves a client alone when
 * that key is empty. The settings must be loaded before these components wake: Statistics reads
 * its key in Awake and AppsFlyerSetup in Start, while FacebookAnalytics looks again at each
 * resume.
 */
#include "velkolib/analytics/analytics_setup.hpp"

#include <spdlog/spdlog.h>

#include "platform/analytics/analytics_clients.hpp"
#include "velkolib/config/configuration.hpp"

namespace VelkoLib {

void Statistics::Awake() {
    instance_ = this;
    // The flag is shared by the class, so a second Statistics takes over instance_ without opening
    // another session.
    if (started) return;
    if (Configuration::TALKING_DATA_APP_KEY.empty()) {
        spdlog::info("--talking data not started: no app key in the settings");
        return;
    }
    spdlog::info("talking data start...!!!!!!!!!!");
    auto& talkingData = engine::TalkingDataClient::Get();
    talkingData.SetLogEnabled(true);
    talkingData.SessionStarted(Configuration::TALKING_DATA_APP_KEY, Configuration::CHANNEL);
    started = true;
}

void Statistics::OnDestroy() {
    // The flag stays set after the stop, which keeps a later Statistics from starting a session
    // again.
    if (started) engine::TalkingDataClient::Get().SessionStoped();
    spdlog::info("onDestroy");
    if (instance_ == this) instance_ = nullptr;
}

void FacebookAnalytics::Awake() { Activate(); }

void FacebookAnalytics::OnApplicationPause(bool paused) {
    if (!paused) Activate();
}

void FacebookAnalytics::Activate() {
    if (Configuration::FACEBOOK_APP_ID.empty()) {
        if (!noKeyLogged_)
            spdlog::info("--facebook analytics not started: no app id in the settings");
        noKeyLogged_ = true;
        return;
    }
    auto& facebook = engine::FacebookAppEventsClient::Get();
    if (facebook.IsInitialized()) {
        facebook.ActivateApp();
        return;
    }
    // On the first run activation has to wait for Init, so it is reported from the completion
    // callback.
    facebook.Init(Configuration::FACEBOOK_APP_ID,
                  [] { engine::FacebookAppEventsClient::Get().ActivateApp(); });
}

void AppsFlyerSetup::Start() {
    const std::string& key = Configuration::APPSFLYER_DEV_KEY;
    if (key.empty() || key == "unused" || key == "none") {
        spdlog::info("--appsflyer not started: no developer key in the settings");
        return;
    }
    auto& appsFlyer = engine::AppsFlyerClient::Get();
    appsFlyer.setAppsFlyerKey(key);
    appsFlyer.setAppID(Configuration::PACKAGE_ID);
    appsFlyer.init(key, kCallbackObject);
}

}  // namespace VelkoLib
