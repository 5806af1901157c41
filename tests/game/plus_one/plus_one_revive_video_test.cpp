// The revive offer with the library's rewarded videos on sandbox networks
// that always fill: a fatal tap opens the offer, the video's reward restores
// the game on the same board.
#include "platform/ui/text.hpp"
#include "plus_one_ads_fixture.hpp"

namespace plus_one_test {
namespace {

using PlusOneReviveVideo = PlusOneWithAds;

TEST_F(PlusOneReviveVideo, FatalTapOpensTheOfferAndTheRewardRevives) {
    ASSERT_TRUE(VelkoLib::VideoAD::VideoReady());
    PrepareSavedGame(Checker(), 1, 30);
    Enter();
    Tap(1, 0);
    Frames(1);
    EXPECT_TRUE(Active("Canvas/Watch_panel"));
    EXPECT_EQ(prefs().GetInt("StayRevive"), 1);
    EXPECT_EQ(prefs().GetInt("WatchCount"), 0);
    EXPECT_FALSE(Active("OneInitManager"));
    EXPECT_TRUE(ui().IsInvoking("CountWatchTime"));
    Seconds(1.05f);
    EXPECT_EQ(ui().oneScene().RevivalTimeTxt->text,
              std::to_string(plus_one::kReviveCountdownSeconds - 1));

    ui().WatchVideoForRevival();
    EXPECT_FALSE(ui().IsInvoking("CountWatchTime"));
    // The offer stays up, without its countdown, until the video reports.
    for (int k = 0; k < 60 * 30 && prefs().GetInt("RealEnd") == 0; ++k) e.Step(kFrame);
    ASSERT_EQ(prefs().GetInt("RealEnd"), 1);
    EXPECT_EQ(prefs().GetInt("Model1Health"), 5);
    EXPECT_EQ(prefs().GetInt("StayRevive"), 0);
    EXPECT_FALSE(Active("Canvas/Watch_panel"));
    EXPECT_TRUE(global().CanPressUI);
    EXPECT_TRUE(ctrl().TouchEnabled());
    EXPECT_EQ(Number(1, 0), 6);  // the same board, the fatal tap's number kept
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 1);
    EXPECT_EQ(SceneName(), "Model1");
}

}  // namespace
}  // namespace plus_one_test
