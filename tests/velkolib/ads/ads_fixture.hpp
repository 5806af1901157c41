/*
 * Gives each test a clean ad library and its own engine, steps simulated time and collects
 * analytics events. SetUp only resets state and creates the engine; a test that needs the networks
 * calls Build next, then Seconds to let loads finish. Recorded events gather in one shared list,
 * which Events and Params filter.
 */
#pragma once
// A fresh engine with the library's persistent tree and sandbox networks
// that load in exactly one second and always fill.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/sandbox_ads.hpp"
#include "platform/analytics/analytics_clients.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/engine/engine.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/velko_ui_builder.hpp"

namespace adstest {

constexpr float kFrame = 1.0f / 60.0f;

class AdsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        VelkoLib::ResetVelkoLibAdsState();
        VelkoLib::Configuration::ResetToBuiltIn();
        engine::ResetAnalyticsClients();
        engine::AppsFlyerClient::Get().init("test-key", "AppsFlyerTrackerCallbacks");
        events.clear();
        e = std::make_unique<engine::Engine>(engine::EngineOptions{7});
    }
    void TearDown() override {
        // The engine goes first, so anything it does while shutting down is still covered by the
        // resets that follow.
        e.reset();
        VelkoLib::ResetVelkoLibAdsState();
        engine::ResetAnalyticsClients();
    }

    // The persistent tree; every network loads in `latency` seconds.
    void Build(float latency = 1.0f) {
        // No frame is stepped in here, so the behaviour set below is in place before the caller's
        // first frame.
        VelkoLib::BuildVelkoUI(*e);
        auto* ads = adsdk::SandboxAds::Instance();
        for (const char* net : {"admob", "facebook", "applovin", "unity"}) {
            ads->networkDefaults[net] =
                adsdk::NetworkBehaviour{latency, latency, 100, false, false};
        }
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so float error cannot drop one: 1.1 s gives 66
        // frames.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) e->Step(kFrame);
    }
    // Event names recorded by one analytics service since the fixture started.
    std::vector<std::string> Events(const std::string& service) const {
        std::vector<std::string> out;
        for (const auto& ev : events) {
            if (ev.service == service) out.push_back(ev.event);
        }
        return out;
    }
    std::vector<std::string> Params(const std::string& service, const std::string& eventId,
                                    const std::string& key) const {
        std::vector<std::string> out;
        for (const auto& ev : events) {
            if (ev.service != service || ev.event != eventId) continue;
            auto it = ev.parameters.find(key);
            // A missing key adds an empty string, which keeps one entry per matching event, in
            // recording order.
            out.push_back(it == ev.parameters.end() ? "" : it->second);
        }
        return out;
    }

    std::unique_ptr<engine::Engine> e;
    std::vector<engine::AnalyticsEvent> events;
    // Declared after events, so it is destroyed before the list its callback writes to.
    engine::AnalyticsObserver observer{
        [this](const engine::AnalyticsEvent& ev) { events.push_back(ev); }};
};

}  // namespace adstest
