// Leaderboard and share bridge over the games service and device substitutes.
#include "velkolib/cloud/leaderboard.hpp"

#include <gtest/gtest.h>

#include "../analytics/log_capture.hpp"
#include "platform/device/device_bridge.hpp"
#include "platform/engine/engine.hpp"
#include "platform/games_service/games_service.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/cloud/gp_share.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/common.hpp"

namespace velkolib_test {
namespace {

using VelkoLib::Configuration;
using VelkoLib::Leaderboard;

// Length in seconds of one simulated frame, at 60 frames a second.
constexpr float kFrame = 1.0f / 60.0f;

// Holds an engine for the scene objects and puts the shared state back to its defaults around each
// test. Configuration, the games service, the device bridge and the leaderboard's own statics are
// global, so a changed setting or a finished sign-in would otherwise reach the next test. The
// engine is a member, so it still exists while the destructor body resets them.
class LeaderboardTest : public ::testing::Test {
  protected:
    LeaderboardTest() { Reset(); }
    ~LeaderboardTest() override { Reset(); }
    static void Reset() {
        Configuration::ResetToBuiltIn();
        engine::GamesService::Get().Reset();
        engine::DeviceBridge::Get().Reset();
        Leaderboard::ResetForTests();
    }
    // Every call makes a new object, so a second call in one test stands for the copy that a later
    // scene brings.
    Leaderboard& AddLeaderboard() {
        return e.CreateObject("Leaderboard").AddComponent<Leaderboard>();
    }
    void Step(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.4 s gives 24 frames. Without it, a
        // quotient just under 24 would be cut to 23.
        for (int k = 0; k < static_cast<int>(seconds / kFrame + 0.5f); ++k) e.Step(kFrame);
    }
    std::string TextOf(const std::string& path) {
        engine::GameObject* object = e.Find(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }

    engine::Engine e;
};

TEST_F(LeaderboardTest, SignsInOnceAndDropsScoresReportedBefore) {
    LogCapture log;
    Leaderboard& board = AddLeaderboard();
    EXPECT_EQ(Leaderboard::instance(), &board);
    EXPECT_TRUE(log.Has("--AuthenticateToGameCenter"));
    // Reported while the sign-in is still running. The call is logged, but the score is neither
    // sent nor kept for later, as the empty best score after the login shows.
    Leaderboard::ReportScore(100, "lb_one");
    EXPECT_TRUE(log.Has("--report score"));
    // After 0.4 s the sign-in is still open, and 0.2 s later, at 0.6 s in all, it has finished.
    Step(0.4f);
    EXPECT_FALSE(Leaderboard::autherticated);
    Step(0.2f);
    EXPECT_TRUE(Leaderboard::autherticated);
    EXPECT_TRUE(log.Has("Login Sucess"));
    EXPECT_EQ(engine::GamesService::Get().BestScore("lb_one"), std::nullopt);

    Leaderboard::ReportScore(120, "lb_one");
    // The lower score is reported second, so a service that kept the latest value would answer 90
    // and not 120.
    Leaderboard::ReportScore(90, "lb_one");
    EXPECT_TRUE(log.Has("report score success!"));
    EXPECT_EQ(engine::GamesService::Get().BestScore("lb_one"), 120);

    // A later scene's copy does not sign in again.
    LogCapture later;
    // This uses a fresh capture because the first one already holds the sign-in line from the
    // first leaderboard.
    AddLeaderboard();
    EXPECT_FALSE(later.Has("--AuthenticateToGameCenter"));
}

TEST_F(LeaderboardTest, FailedSignInIsMarkedAndShowLeaderboardRetries) {
    // Sign-in is set to fail after 0.2 s, so the 0.3 s step below goes past the answer.
    Configuration::GAMES_SERVICE = {false, 0.2f};
    LogCapture log;
    AddLeaderboard();
    Step(0.3f);
    EXPECT_TRUE(log.Has("Login failed"));
    // The flag is set after a failed sign-in as well, so it tells that the attempt has ended, not
    // that it succeeded. The games service itself has to be asked for that, as the last check
    // does.
    EXPECT_TRUE(Leaderboard::autherticated);
    Leaderboard::ReportScore(5, "lb");
    EXPECT_FALSE(log.Has("report score success!"));

    int clicks = 0;
    Configuration::SetButtonClickSound([&] { ++clicks; });
    // From here a sign-in succeeds after 0.2 s, so the retry made by showing the leaderboard can
    // work.
    engine::GamesService::Get().SetBehaviour(true, 0.2f);
    Leaderboard::instance()->ShowLeaderboard();
    // The hook captures a local variable by reference, so it is removed before that variable goes
    // out of scope.
    Configuration::SetButtonClickSound({});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Has("--show leaderboard"));
    EXPECT_NE(e.Find(engine::kLeaderboardsOverlayName), nullptr);  // shown at once
    Step(0.3f);
    EXPECT_TRUE(engine::GamesService::Get().IsAuthenticated());
}

TEST_F(LeaderboardTest, OverlaysListBestScoresAndCloseOnTheirButton) {
    // The position in this list decides the row: "s7" is at index 3, so its score of 4321 appears
    // in Row3Value. Row 0 belongs to "p1", which has no score and shows a dash.
    Configuration::LEADERBOARD_ID = {"p1", "m2", "a3", "s7", "t10", "n2"};
    Configuration::GAMES_SERVICE = {true, 0.0f};
    VelkoLib::Common::instance().SetLanguageOverride("en");
    Leaderboard& board = AddLeaderboard();
    Step(2 * kFrame);
    Leaderboard::ReportScore(4321, "s7");
    board.ShowLeaderboard();
    e.Step(kFrame);
    const std::string panel = std::string(engine::kLeaderboardsOverlayName) + "/Panel/";
    EXPECT_EQ(TextOf(panel + "Row3Name"), "Merge Seven");
    EXPECT_EQ(TextOf(panel + "Row3Value"), "4321");
    EXPECT_EQ(TextOf(panel + "Row0Value"), "-");

    engine::GameObject* close = e.Find(panel + engine::kCloseOverlayButtonName);
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->Click();
    // The overlay is looked up one frame after the click, once the close has been carried out.
    e.Step(kFrame);
    EXPECT_EQ(e.Find(engine::kLeaderboardsOverlayName), nullptr);

    VelkoLib::Common::instance().SetLanguageOverride("zh");
    // The overlay is opened anew after the language change, and its row names follow the new
    // language.
    board.ShowLeaderboard();
    EXPECT_EQ(TextOf(panel + "Row3Name"), "融七");
    VelkoLib::Common::instance().SetLanguageOverride("");

    board.ShowAchievement();
    EXPECT_EQ(TextOf(std::string(engine::kAchievementsOverlayName) + "/Panel/Note"),
              "No achievements yet");
}

TEST_F(LeaderboardTest, ShareHandsTitleAndTextOnWithAnEmptySubject) {
    std::vector<std::string> clips;
    engine::DeviceBridge::Get().SetClipboardSink([&](const std::string& t) { clips.push_back(t); });
    Configuration::WEB_URL = "https://example.com/game";
    auto& share = e.CreateObject("Share").AddComponent<VelkoLib::GPShare>();
    EXPECT_EQ(VelkoLib::GPShare::instance(), &share);
    share.ShareToAndroid("My Share", "come and play");
    share.OnShare();
    // Stops the test before the indexing below if either share did not reach the clipboard.
    ASSERT_EQ(clips.size(), 2u);
    // Title and text are joined by one line break, with nothing between them for the empty
    // subject. OnShare uses its own title and text and puts the configured web address at the end.
    EXPECT_EQ(clips[0], "My Share\ncome and play");
    EXPECT_EQ(clips[1], "我的分享！\n快来和我一起玩吧.  https://example.com/game");
    EXPECT_NE(e.Find(engine::kToastName), nullptr);
    // The toast shown by sharing must be gone after 2.5 s, which is 150 frames.
    Step(2.5f);
    EXPECT_EQ(e.Find(engine::kToastName), nullptr);
}

}  // namespace
}  // namespace velkolib_test
