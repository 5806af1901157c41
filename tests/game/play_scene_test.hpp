#pragma once
// A fresh engine with one play scene and empty stand-ins for the scenes it
// leads to ("End" and "Start"), the mode selected and the sound on, stepped
// in simulated time; every singleton is dropped before and after.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "core/game_singletons.hpp"
#include "core/global_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_manager.hpp"
#include "platform/store/settings_store.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/frame/application_monitor.hpp"

namespace scene_test {

constexpr float kFrame = 1.0f / 60.0f;

inline void ResetSingletons() {
    GameSingletons::Reset();
    VelkoLib::VideoAD::ResetClassState();
    VelkoLib::InterTiming::ResetClassState();
    VelkoLib::AdBridge::ResetInstance();
    VelkoLib::ApplicationMonitor::ResetClassState();
}

class PlaySceneTest : public ::testing::Test {
  protected:
    PlaySceneTest(std::uint64_t seed, const std::string& scene, engine::SceneManager::Builder build,
                  GlobalManager::Mode mode)
        : e(engine::EngineOptions{seed}) {
        ResetSingletons();
        e.scenes().Register(scene, std::move(build));
        e.scenes().Register("End", [](engine::Engine& en) { en.CreateObject("EndMarker"); });
        e.scenes().Register("Start", [](engine::Engine& en) { en.CreateObject("StartMarker"); });
        GlobalManager::Instance().SelectMode = mode;
        prefs().SetInt("Sound", 1);
    }
    ~PlaySceneTest() override { ResetSingletons(); }

    engine::SettingsStore& prefs() { return e.prefs(); }
    GlobalManager& global() { return GlobalManager::Instance(); }

    void Frames(int n) {
        for (int k = 0; k < n; ++k) e.Step(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    engine::Engine e;
};

}  // namespace scene_test
