// A saved game whose board file is missing or broken gives way to a fresh
// game that starts from what a restart leaves: no round flags of the old
// game, every tool button on, and the game counted as played.
#include <filesystem>
#include <string>
#include <vector>

#include "core/round_state.hpp"
#include "platform/data_folder.hpp"
#include "platform/ui/button.hpp"
#include "plus_one_scene_fixture.hpp"

namespace plus_one_test {
namespace {

TEST_F(PlusOneScene, ALostBoardStartsACountedFreshGameWithAReviveAndEveryTool) {
    struct Case {
        const char* what;
        const char* contents;  // nullptr: no file at all
    };
    const std::vector<Case> cases = {
        {"missing file", nullptr},
        {"not JSON", "{\"Items\":[{\"ChessNumber\":\"x\"}]"},
        {"too few cells", "{\"Items\":[]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrepareSavedGame(Checker(), 2, 300);
        // The old game had used its revive, was ending, and had used up both tools.
        RoundState old;
        old.End = 1;
        old.RealEnd = 1;
        old.StayRevive = 0;
        old.Store(prefs(), RoundState::kEnd | RoundState::kRealEnd | RoundState::kStayRevive);
        prefs().SetInt(GlobalManager::ModeOneSccior, 0);
        prefs().SetInt(GlobalManager::ModeOneFreash, 0);
        prefs().SetInt(GlobalManager::ModeOneCount, 4);
        prefs().SetInt(GlobalManager::Count, 9);
        // Lost for good: the game's own copy of the board is gone too.
        Saving::ForgetBoardCopy("panel1.json");
        if (c.contents) {
            ASSERT_TRUE(Saving::Save("panel1.json", c.contents));
        } else {
            const auto path = e.dataFolder().Path("panel1.json");
            ASSERT_TRUE(path);
            std::filesystem::remove(*path);
        }
        Enter();
        Settle();

        EXPECT_EQ(prefs().GetInt(GlobalManager::ModeOneCount), 5);
        EXPECT_EQ(prefs().GetInt(GlobalManager::Count), 10);
        EXPECT_EQ(RoundState::Load(prefs()), RoundState{});  // its own revive still to come
        EXPECT_TRUE(ui().scene().ScciorBtn->interactable);
        EXPECT_TRUE(ui().scene().FreashBtn->interactable);
        EXPECT_EQ(prefs().GetInt(GlobalManager::ModeOneSccior), 2);
        EXPECT_EQ(prefs().GetInt(GlobalManager::ModeOneFreash), 2);
        EXPECT_EQ(prefs().GetInt("Model1Score"), 0);
        EXPECT_EQ(prefs().GetInt("Model1Health"), 5);
        EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 1);  // the fresh board is on disk

        // A second visit restores the fresh game and counts nothing more.
        e.scenes().LoadScene("Start");
        Frames(2);
        Enter();
        EXPECT_EQ(prefs().GetInt(GlobalManager::ModeOneCount), 5);
        e.scenes().LoadScene("Start");
        Frames(2);
    }
}

}  // namespace
}  // namespace plus_one_test
