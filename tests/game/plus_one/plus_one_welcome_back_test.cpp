// A press on the board whose release the welcome-back panel swallows ends
// cleanly: after Continue the buttons answer and the pressed tile is let go.
#include <string>
#include <vector>

#include "plus_one_scene_fixture.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/common.hpp"
#include "velkolib/frame/reset_ad.hpp"
#include "velkolib/frame/velko_ui_builder.hpp"

namespace plus_one_test {
namespace {

class PlusOneWelcomeBack : public PlusOneScene {
  protected:
    PlusOneWelcomeBack() {
        VelkoLib::ResetVelkoLibAdsState();
        VelkoLib::Configuration::ResetToBuiltIn();
        VelkoLib::BuildVelkoUI(e);
        Frames(2);
    }
    ~PlusOneWelcomeBack() override { VelkoLib::ResetVelkoLibAdsState(); }

    bool PanelShown() {
        engine::GameObject* panel =
            VelkoLib::Common::instance().FindObject("VelkoUI", "Continue_panel");
        return panel && panel->activeSelf();
    }
};

TEST_F(PlusOneWelcomeBack, ASwallowedReleaseGivesTheButtonsBack) {
    struct Case {
        const char* what;
        bool releaseUnderPanel;  // else the finger comes up after Continue
    };
    const std::vector<Case> cases = {{"release under the panel", true},
                                     {"release after continue", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrepareSavedGame(Checker());
        Enter();
        Settle();
        const int before = Number(1, 1);
        const int health = prefs().GetInt("Model1Health");
        Press(1, 1);
        ASSERT_FALSE(global().CanPressUI);
        e.SetApplicationPaused(true);
        Frames(1);
        e.SetApplicationPaused(false);
        Frames(1);
        ASSERT_TRUE(PanelShown());
        if (c.releaseUnderPanel) Release();
        VelkoLib::ResetAD::EnterForgroundShowInter();
        Frames(1);
        if (!c.releaseUnderPanel) Release();
        Settle();
        EXPECT_FALSE(PanelShown());
        EXPECT_TRUE(global().CanPressUI);
        EXPECT_EQ(init().ChessArray[1][1]->localScale().x, 1.0f);
        if (c.releaseUnderPanel) {
            // The swallowed gesture did not tap.
            EXPECT_EQ(Number(1, 1), before);
            EXPECT_EQ(prefs().GetInt("Model1Health"), health);
        }
        // The buttons answer without a tap on the board first.
        ui().ReStartBtn();
        EXPECT_TRUE(Active("Canvas/Restart_panel"));
        ui().Continue();
        Frames(1);
    }
}

}  // namespace
}  // namespace plus_one_test
