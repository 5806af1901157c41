// With the ad banner showing at the bottom of the screen, a click at the
// centre of every button of the start menu, the Plus One screen, the
// settings and the end screen still reaches that button, in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_singletons.hpp"
#include "core/global_manager.hpp"
#include "modes/plus_one/plus_one_scene.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_raycast.hpp"
#include "scenes/end_scene.hpp"
#include "scenes/setting_scene.hpp"
#include "scenes/start_scene.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/common.hpp"
#include "velkolib/frame/velko_ui_builder.hpp"

namespace {

// Compares where clicks land without and with the ad banner, on real scenes in one engine. For
// each scene and language it gathers the canvas's buttons, records which button a click at each
// centre reaches, shows the banner and asks again. The two answers must agree, and the named
// buttons must also be reached themselves. Engine, settings and sandbox ads are shared by all the
// cases, so a case sets what it needs and hides the banner before the next one begins.
class BannerClearance : public ::testing::Test {
  protected:
    BannerClearance() {
        GameSingletons::Reset();
        VelkoLib::ResetVelkoLibAdsState();
        VelkoLib::Configuration::ResetToBuiltIn();
        e.scenes().Register("Start", scenes::BuildStartScene);
        e.scenes().Register("End", scenes::BuildEndScene);
        e.scenes().Register("Setting", scenes::BuildSettingScene);
        e.scenes().Register("Model1", plus_one::BuildModel1Scene);
        VelkoLib::BuildVelkoUI(e);
    }
    ~BannerClearance() override {
        // The library's Common object outlives the fixture, so the override is cleared or later
        // tests would run in the last case's language.
        VelkoLib::Common::instance().SetLanguageOverride("");
        VelkoLib::ResetVelkoLibAdsState();
        GameSingletons::Reset();
    }

    // The library and the game keep the language separately, so both are set: "zh" gives the game
    // 1, and other values give 0.
    void SetLanguage(const std::string& lang) {
        VelkoLib::Common::instance().SetLanguageOverride(lang);
        GlobalManager::Instance().Language = lang == "zh" ? 1 : 0;
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) e.Step(1.0f / 60.0f);
    }

    // The picture of every active button of the scene's canvas (not the banner's).
    std::vector<engine::Graphic*> SceneButtons() {
        std::vector<engine::Graphic*> buttons;
        e.ForEachObject(
            [&](engine::GameObject& o) {
                // A button needs a picture here because the click point is worked out from the
                // picture's rectangle. The canvas name keeps out buttons that belong to other
                // canvases, such as the banner's.
                auto* g = o.GetComponent<engine::Graphic>();
                if (g && o.GetComponent<engine::Button>() && o.activeInHierarchy() && g->canvas() &&
                    g->canvas()->gameObject().name() == "Canvas")
                    buttons.push_back(g);
            },
            false);
        return buttons;
    }

    engine::Engine e;
};

// The button that a click at the centre of picture gets, or nullptr.
engine::Button* ClickTarget(const engine::Engine& e, engine::Graphic& picture) {
    // The centre is found in canvas units and then converted to the screen point that the raycast
    // takes: corners (100, 40) and (300, 100) give (200, 70). Nothing hit, or a hit that belongs
    // to no button, gives nullptr.
    engine::Vec2 min, max;
    picture.CanvasRect(min, max);
    const engine::Vec2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
    engine::Graphic* hit = engine::RaycastUi(e, picture.canvas()->CanvasToScreen(centre));
    return hit ? engine::ButtonFor(*hit) : nullptr;
}

TEST_F(BannerClearance, EveryButtonTakesAClickAtItsCentreWhileTheBannerShows) {
    struct Case {
        const char* scene;
        const char* lang;
        bool teaching;  // Plus One's first visit opens the teaching panel
        // Names of the buttons that must be reached while the banner shows; other buttons only
        // have to behave as they do without it.
        std::vector<std::string> bottom;
    };
    const std::vector<std::string> startRow = {"ShowLeaderboard", "SkipSettingScene", "RateStar",
                                               "MoreGameLink"};
    const std::vector<std::string> playRow = {"ReStartBtn", "PressScciorBtn", "PressFreashBtn",
                                              "ReturnMainBtn"};
    const std::vector<std::string> endRow = {"PressAgain", "PressHome"};
    const std::vector<Case> cases = {
        {"Start", "en", false, startRow},
        {"Start", "zh", false, startRow},
        {"Model1", "en", false, playRow},
        {"Model1", "zh", false, playRow},
        {"Model1", "en", true, {"CloseTeach"}},
        {"Model1", "zh", true, {"CloseTeach"}},
        {"Setting", "en", false, {"ReturnMain"}},
        {"Setting", "zh", false, {"ReturnMain"}},
        {"End", "en", false, endRow},
        {"End", "zh", false, endRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.lang + (c.teaching ? " teaching" : ""));
        SetLanguage(c.lang);
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::PlusOne;
        // Settings carry over from case to case, so the key is written or deleted each time; a 1
        // left by an earlier case would keep the teaching panel shut.
        if (c.teaching) {
            e.prefs().DeleteKey(GlobalManager::ModeOneFirst);
        } else {
            e.prefs().SetInt(GlobalManager::ModeOneFirst, 1);
        }
        ASSERT_TRUE(e.scenes().LoadScene(c.scene));
        Frames(120);  // the start menu's entrance has landed
        ASSERT_EQ(e.scenes().activeScene(), c.scene);

        // Gathered once and used for both rounds, so index k means the same button in each. The
        // pointers hold because no scene is loaded between the rounds.
        const std::vector<engine::Graphic*> buttons = SceneButtons();
        // What a click reaches before the banner is up. It need not be the button itself: with the
        // teaching panel open, a button underneath may be covered, and that must not count against
        // the banner.
        std::vector<engine::Button*> bare;
        for (engine::Graphic* button : buttons) bare.push_back(ClickTarget(e, *button));

        adsdk::SandboxAds* ads = adsdk::SandboxAds::Instance();
        ASSERT_NE(ads, nullptr);
        ads->ShowBanner("admob", "AdMob");
        Frames(1);
        // Makes sure the banner is really up; otherwise both rounds would match without testing
        // anything.
        ASSERT_TRUE(ads->BannerShown("admob"));

        std::vector<std::string> reached;
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            engine::GameObject& object = buttons[k]->gameObject();
            engine::Button* target = ClickTarget(e, *buttons[k]);
            // The banner takes no click that the screen would get without it.
            EXPECT_EQ(target, bare[k]) << object.name();
            if (target == object.GetComponent<engine::Button>()) reached.push_back(object.name());
        }
        // Equal answers alone would also pass for a button that was blocked in both rounds, so the
        // buttons listed for the case must be found among those really reached.
        for (const std::string& name : c.bottom) {
            EXPECT_NE(std::find(reached.begin(), reached.end(), name), reached.end()) << name;
        }
        // The next case takes its first round of clicks in the same engine and needs a screen
        // without the banner.
        ads->HideBanner("admob");
        Frames(1);
    }
}

}  // namespace
