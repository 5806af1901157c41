// Plus One in its scene, in simulated time: the first visit's teaching
// panel and drop-in, restoring a saved board, a tap that merges (timings,
// points, ×2 in Crazy Time, the save when calm), a tap that merges nothing,
// and a press that the game ignored.
#include <nlohmann/json.hpp>

#include "core/pool.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/ui/text.hpp"
#include "plus_one_scene_fixture.hpp"

namespace plus_one_test {
namespace {

// Column 0 reads 3, 4, 4 from the top; nothing else can merge.
Rows MergeReady() {
    Rows r = Checker();
    r[0][0] = 3;
    r[1][0] = 4;
    r[2][0] = 4;
    r[3][0] = 9;
    r[4][0] = 7;
    return r;
}

TEST_F(PlusOneScene, FirstVisitTeachesFirstAndBuildsTheBoardWhenClosed) {
    Enter();
    EXPECT_TRUE(Active("Canvas/Teach_Panel"));
    EXPECT_EQ(OneInitManager::Instance, nullptr);  // no board behind the panel
    EXPECT_EQ(prefs().GetInt("FirstEnterModel1"), 1);

    ui().CloseTeach();
    Frames(1);
    EXPECT_FALSE(Active("Canvas/Teach_Panel"));
    ASSERT_NE(OneInitManager::Instance, nullptr);
    // A fresh board: numbers 1..5, no equal neighbours, full health.
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            EXPECT_GE(Number(i, j), 1);
            EXPECT_LE(Number(i, j), 5);
            if (i < 4) {
                EXPECT_NE(Number(i, j), Number(i + 1, j));
            }
            if (j < 4) {
                EXPECT_NE(Number(i, j), Number(i, j + 1));
            }
        }
    }
    EXPECT_EQ(prefs().GetInt("Model1Health"), 5);
    // Playable only once the drop-in has landed (1.65 s).
    Seconds(1.55f);
    EXPECT_FALSE(global().CanPressUI);
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 0);
    Seconds(0.2f);
    EXPECT_TRUE(global().CanPressUI);
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 1);
    EXPECT_TRUE(ctrl().TouchEnabled());
    EXPECT_TRUE(std::filesystem::exists(*e.dataFolder().Path("panel1.json")));
}

TEST_F(PlusOneScene, SavedBoardIsRestoredAtOnceWithItsHealthAndScore) {
    Rows rows = Checker();
    rows[2][3] = 11;  // looks like a 1, reads 11
    PrepareSavedGame(rows, 3, 250);
    Enter();
    EXPECT_FALSE(Active("Canvas/Teach_Panel"));
    EXPECT_TRUE(global().CanPressUI);
    EXPECT_TRUE(ctrl().TouchEnabled());
    EXPECT_EQ(Number(3, 2), 11);
    EXPECT_EQ(Number(0, 0), 1);
    EXPECT_EQ(Number(1, 0), 5);
    EXPECT_EQ(init().ChessArray[3][2]->position().y, CommonInitManager::StandardCellCenter(3, 2).y);
    EXPECT_EQ(prefs().GetInt("Model1Health"), 3);
    EXPECT_EQ(ui().scene().ScoreTxt->text, "250");
}

TEST_F(PlusOneScene, BrokenBoardFileStartsAFreshGame) {
    PrepareSavedGame(Checker(), 2, 300);
    ASSERT_TRUE(Saving::Save("panel1.json", "{\"Items\":[{\"ChessNumber\":\"x\"}]"));
    Saving::ForgetBoardCopy("panel1.json");
    Enter();
    EXPECT_EQ(prefs().GetInt("Model1Score"), 0);
    EXPECT_EQ(ui().scene().ScoreTxt->text, "0");
    EXPECT_EQ(prefs().GetInt("Model1Health"), 5);
    EXPECT_FALSE(global().CanPressUI);  // dropping in
    Seconds(1.8f);
    EXPECT_TRUE(global().CanPressUI);
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 1);
}

struct MergeCase {
    bool crazyTime;
    int points;
    const char* floating;
};
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.points << " points"; }

class PlusOneMerge : public PlusOneScene, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(PlusOneMerge, TapGathersTheGroupInWavesScoresAndSavesWhenCalm) {
    const MergeCase c = GetParam();
    PrepareSavedGame(MergeReady());
    Enter();
    if (c.crazyTime) global().CrazyTimeTime = 20.0f;
    Tap(0, 0);
    // The tapped 3 became a 4; the other two are hidden, their copies on the way.
    EXPECT_EQ(Number(0, 0), 4);
    EXPECT_FALSE(Shown(0, 1));
    EXPECT_FALSE(Shown(0, 2));
    EXPECT_FALSE(global().CanPressUI);
    EXPECT_FALSE(ctrl().TouchEnabled());
    // Three layers: the copy next to the gathering cell arrives after 0.3 s.
    Seconds(0.25f);
    EXPECT_EQ(Number(0, 0), 4);
    EXPECT_EQ(prefs().GetInt("Model1Score"), 0);
    Seconds(0.1f);
    EXPECT_EQ(prefs().GetInt("Model1Score"), c.points);
    EXPECT_EQ(prefs().GetInt("Model1BestScore"), c.points);
    EXPECT_EQ(ui().scene().ScoreTxt->text, std::to_string(c.points));
    bool floating = false;
    for (auto* t : e.FindObjectsOfType<engine::TextMesh>()) floating |= t->text == c.floating;
    EXPECT_TRUE(floating);
    // Cells below the gathering tile were emptied: no burst where it merged.
    EXPECT_FALSE(ctrl().ParticlePool()->HaveObjectActive());
    // The merged 5 falls into the emptied cells (0.2 s) and new tiles drop in;
    // its burst shows where it lands.
    Seconds(0.25f);
    EXPECT_TRUE(Shown(0, 2));
    EXPECT_EQ(Number(0, 2), 5);
    EXPECT_FALSE(Shown(0, 0));
    engine::GameObject* burst = ctrl().ParticlePool()->GetObject();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->position().xy(), init().ChessArray[0][2]->position().xy());
    EXPECT_TRUE(burst->GetChild(0).activeSelf());
    Settle();
    ASSERT_TRUE(global().CanPressUI);
    EXPECT_TRUE(ctrl().TouchEnabled());
    EXPECT_EQ(ctrl().Combo, 0);
    // The calm board is on disk as it is on screen.
    std::vector<ChessSave> cells;
    std::string error;
    ASSERT_TRUE(Saving::ParseBoard(Saving::Load("panel1.json"), cells, error)) << error;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(cells[i * 5 + j].ChessNumber, std::to_string(Number(i, j)));
    EXPECT_GE(prefs().GetInt("Model1MaxNum"), 9);
}

INSTANTIATE_TEST_SUITE_P(Scoring, PlusOneMerge,
                         ::testing::Values(MergeCase{false, 12, "12"}, MergeCase{true, 24, "12×2"}),
                         [](const ::testing::TestParamInfo<MergeCase>& info) {
                             return std::string(info.param.crazyTime ? "CrazyTime" : "Normal");
                         });

TEST_F(PlusOneScene, TapWithoutMergeCostsHealthKeepsTheNumberAndSaves) {
    PrepareSavedGame(Checker(), 4);
    Enter();
    Tap(1, 0);  // a 5 becomes 6 among 1s
    EXPECT_EQ(Number(1, 0), 6);
    EXPECT_EQ(prefs().GetInt("Model1Health"), 3);
    EXPECT_TRUE(global().CanPressUI);
    EXPECT_TRUE(ctrl().TouchEnabled());
    std::vector<ChessSave> cells;
    std::string error;
    ASSERT_TRUE(Saving::ParseBoard(Saving::Load("panel1.json"), cells, error)) << error;
    EXPECT_EQ(cells[1 * 5 + 0].ChessNumber, "6");
}

TEST_F(PlusOneScene, PressInASeamChangesNothing) {
    PrepareSavedGame(Checker(), 4);
    Enter();
    const engine::Vec3 a = CommonInitManager::StandardCellCenter(0, 0);
    e.input().PointerDown(e.mainCamera()->WorldToScreenPoint({a.x + 1.05f, a.y, 0.0f}));
    Frames(1);
    EXPECT_FALSE(global().CanPressUI);
    Release();
    EXPECT_TRUE(global().CanPressUI);
    EXPECT_EQ(prefs().GetInt("Model1Health"), 4);
}

TEST_F(PlusOneScene, IgnoredPressLeavesNoPositionForTheNextRelease) {
    PrepareSavedGame(Checker(), 5);
    Enter();
    Tap(2, 2);  // a plain tap: [2, 2] goes from 1 to 2
    ASSERT_EQ(Number(2, 2), 2);
    // The welcome-back panel is up when the next press goes down on [0, 0].
    engine::GameObject& velko = e.CreateObject("VelkoUI");
    engine::GameObject& panel = e.CreateObject("Continue_panel", &velko);
    Press(0, 0);
    panel.SetActive(false);
    Release();
    EXPECT_EQ(Number(2, 2), 2);  // not tapped again through the old press
    EXPECT_EQ(Number(0, 0), 1);
    EXPECT_EQ(prefs().GetInt("Model1Health"), 4);
    EXPECT_EQ(init().ChessArray[0][0]->localScale().x, 1.0f);
}

TEST_F(PlusOneScene, TwoFingerPressIsIgnored) {
    PrepareSavedGame(Checker(), 5);
    Enter();
    e.input().PointerDown(ScreenOf(0, 0), 0);
    e.input().PointerDown(ScreenOf(4, 4), 1);
    Frames(1);
    e.input().PointerUp(1);
    e.input().PointerUp(0);
    Frames(2);
    EXPECT_EQ(Number(0, 0), 1);
    EXPECT_EQ(Number(4, 4), 1);
    EXPECT_EQ(prefs().GetInt("Model1Health"), 5);
}

}  // namespace
}  // namespace plus_one_test

namespace plus_one_test {
namespace {

TEST_F(PlusOneScene, BackKeyClosesThePanelFirstThenReturnsToTheMenu) {
    PrepareSavedGame(Checker());
    Enter();
    auto back = [this] {
        e.input().KeyDown(engine::Key::Escape);
        Frames(1);
        e.input().KeyUp(engine::Key::Escape);
        Frames(1);
    };
    ui().ReStartBtn();
    back();
    EXPECT_FALSE(Active("Canvas/Restart_panel"));
    EXPECT_TRUE(Active("OneInitManager"));
    EXPECT_EQ(SceneName(), "Model1");
    back();
    EXPECT_EQ(SceneName(), "Start");
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 1);  // the game waits for the next visit
}

}  // namespace
}  // namespace plus_one_test
