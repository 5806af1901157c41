/*
 * Gives menu tests an engine of their own and clears the global state the menus read, so that no
 * test sees what another left. The constructor registers the real menu scenes; a test then stores
 * its settings, loads a scene and works its buttons by object name. Load and Click step two frames
 * afterwards, so a scene change or callback has taken effect before the test looks. Settings must
 * be stored before Load, since scenes read them while they are built.
 */
#pragma once
// A fresh engine with the three menu scenes and stand-in mode scenes, the
// game's singletons reset, and helpers to load scenes and press buttons.
#include <gtest/gtest.h>

#include <string>

#include "core/global_manager.hpp"
#include "platform/device/device_bridge.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "scenes/end_scene.hpp"
#include "scenes/setting_scene.hpp"
#include "scenes/start_scene.hpp"
#include "velkolib/cloud/leaderboard.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/common.hpp"

class MenuFixture : public ::testing::Test {
  protected:
    MenuFixture() {
        GlobalManager::ResetInstance();
        VelkoLib::Configuration::ResetToBuiltIn();
        VelkoLib::Leaderboard::ResetForTests();
        engine::DeviceBridge::Get().Reset();
        // Records addresses instead of opening them. The callback holds this fixture, while the
        // bridge is global and outlives it, which is why the destructor resets the bridge again.
        engine::DeviceBridge::Get().SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        SetLanguage("en");
        e.scenes().Register("Start", scenes::BuildStartScene);
        e.scenes().Register("End", scenes::BuildEndScene);
        e.scenes().Register("Setting", scenes::BuildSettingScene);
    }
    ~MenuFixture() override {
        VelkoLib::Common::instance().SetLanguageOverride("");
        engine::DeviceBridge::Get().Reset();
        GlobalManager::ResetInstance();
    }

    static void SetLanguage(const std::string& lang) {
        VelkoLib::Common::instance().SetLanguageOverride(lang);
    }
    // A stand-in play scene that holds nothing.
    void RegisterModeScene(const std::string& name) {
        e.scenes().Register(name, [](engine::Engine&) {});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Step(1.0f / 60.0f);
    }
    void Load(const std::string& scene) {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(e.scenes().LoadScene(scene)) << scene;
        Frames(2);
        ASSERT_EQ(e.scenes().activeScene(), scene);
    }
    engine::SettingsStore& prefs() { return e.prefs(); }
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* found = nullptr;
        // Visits inactive objects too, which Shown needs in order to report a hidden one. The
        // visit can't be stopped early, so the check on found keeps the first match when a name
        // occurs more than once.
        e.ForEachObject(
            [&](engine::GameObject& o) {
                if (!found && o.name() == name) found = &o;
            },
            true);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    engine::Button& ButtonNamed(const std::string& name) {
        auto* b = Object(name).GetComponent<engine::Button>();
        EXPECT_NE(b, nullptr) << name;
        return *b;
    }
    // Clicks as a press would: nothing for a hidden or disabled button.
    void Click(const std::string& name) {
        ButtonNamed(name).Click();
        Frames(2);
    }
    std::string TextOf(const std::string& name) {
        auto* t = Object(name).GetComponent<engine::Text>();
        return t ? t->text : "<no text>";
    }
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }

    engine::Engine e;
    std::vector<std::string> opened;
};
