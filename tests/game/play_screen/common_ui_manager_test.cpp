// The play-screen core on a small screen of its own: texts in both
// languages, score and best, the largest number, floating points, the end
// of a game and its final score, the pop-up and the ad-break hooks.
#include "play_screen/common_ui_manager.hpp"

#include <gtest/gtest.h>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "core/play_mode.hpp"
#include "core/pool.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/pop_up_panel.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/frame/common.hpp"

namespace {

// Builds a small play screen by hand and drives CommonUIManager through it, reading the results
// from stored settings, texts and active flags. The PlayScreen fixture hands over the scene
// references while the UI object is still inactive; a test then usually calls Wake, triggers one
// action and steps frames until timed effects are over. GlobalManager, the ad timing and the
// language override outlive a single test, so they are reset around each one. The last test needs
// no such screen and checks a subclass in an engine of its own.
constexpr float kFrame = 1.0f / 60.0f;

class PlayScreen : public ::testing::Test {
  protected:
    // The engine member exists before this body runs, but the shared state is reset before the
    // first object is created, so the screen is not built on values left by an earlier test.
    PlayScreen() {
        GlobalManager::ResetInstance();
        VelkoLib::InterTiming::ResetClassState();
        engine::GameObject& canvas = e.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto text = [&](const char* name) {
            return &e.CreateObject(name, &canvas).AddComponent<engine::Text>();
        };
        engine::GameObject& uiObject = e.CreateObject("UI");
        // The object stays inactive until Wake, so the manager is not activated before SetScene
        // has given it its references.
        uiObject.SetActive(false);
        ui = &uiObject.AddComponent<CommonUIManager>();
        PlaySceneRefs refs;
        refs.ScoreTxt = text("ScoreTxt");
        refs.BestScoreTxt = text("BestScoreTxt");
        refs.ScoreLanguageTxt = text("ScoreLanguageTxt");
        refs.BestScoreLanguageTxt = text("BestScoreLanguageTxt");
        refs.NewGameTxt = text("NewGameTxt");
        refs.ReturnMainTxt = text("ReturnMainTxt");
        refs.RestartPanelTxt = text("RestartPanelTxt");
        refs.crazyTitle = text("crazyTitle");
        refs.ModeCh = &e.CreateObject("ModeCh", &canvas);
        refs.ModeEn = &e.CreateObject("ModeEn", &canvas);
        refs.SoundBtn = &e.CreateObject("PrssSoundBtn", &canvas).AddComponent<engine::Image>();
        engine::GameObject& pop = e.CreateObject("PopUp", &canvas);
        pop.AddComponent<PopUpPanel>();
        // refs.popUp is the text inside the panel, not the panel. Tests that ask whether the
        // pop-up is open therefore look at the text's parent, which starts hidden.
        refs.popUp = &e.CreateObject("popUp", &pop).AddComponent<engine::Text>();
        pop.SetActive(false);
        engine::GameObject& particle = e.CreateObject("CrazyParticle");
        refs.crazyParticle = &particle.AddComponent<engine::ParticleSystem>();
        engine::GameObject& templates = e.CreateObject("Templates");
        // PopTips keeps its own active flag, but its inactive parent keeps the template out of
        // view.
        templates.SetActive(false);
        refs.PopTips = &e.CreateObject("PopTips", &templates);
        refs.PopTips->AddComponent<engine::TextMesh>();
        engine::GameObject& board = e.CreateObject("Board");
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                engine::GameObject& tile = e.CreateObject("Tile", &board);
                // The first index is the column and the second the row: x runs from -4.2 to 4.2
                // and y from 2.2 down to -6.2, so grid[1][1] sits at (-2.1, 0.1).
                tile.SetLocalPosition({-4.2f + 2.1f * i, 2.2f - 2.1f * j, 0.0f});
                tile.AddComponent<Chess>();
                e.CreateObject("Text", &tile).AddComponent<engine::TextMesh>("", 75);
                grid[i][j] = &tile;
            }
        }
        ui->SetScene(refs);
        uiObjectPtr = &uiObject;
    }
    // This body runs before the engine member is destroyed, so the shared state is reset while the
    // screen's objects still exist. The language override is cleared here because the pop-up test
    // leaves it set.
    ~PlayScreen() override {
        GlobalManager::ResetInstance();
        VelkoLib::InterTiming::ResetClassState();
        VelkoLib::Common::instance().SetLanguageOverride("");
    }
    // What a mode's play screen does when it is created.
    void Wake() {
        uiObjectPtr->SetActive(true);
        ui->LanguageSetting("on", "off");
        Frames(1);
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) e.Step(kFrame);
    }
    // Writes only RealNum, the number that SaveNumber and GameOver work from; the tile texts stay
    // as they were.
    void Fill(const std::function<int(int, int)>& number) {
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) ChessOf(grid[i][j])->RealNum = number(i, j);
    }

    engine::Engine e;
    CommonUIManager* ui = nullptr;
    engine::GameObject* uiObjectPtr = nullptr;
    ChessGrid grid{};
};

TEST_F(PlayScreen, TextsFollowTheInterfaceLanguage) {
    struct Case {
        int language;
        const char* score;
        const char* best;
        const char* restart;
        const char* question;
        const char* tool;
        bool chineseShown;
    };
    // Both cases run on the same screen, so the second one also proves that switching language
    // replaces the earlier texts and swaps ModeCh for ModeEn.
    for (const Case& c :
         {Case{1, "得分", "最佳", "重新开始", "确定重新开始吗？", "使用此道具剩余次数: ", true},
          Case{0, "Score", "Best", "Restart", "Are you sure to restart?",
               "Times left for this item: ", false}}) {
        GlobalManager::Instance().Language = c.language;
        // With the sound off the button takes the second sprite name passed to LanguageSetting.
        e.prefs().SetInt("Sound", 0);
        ui->LanguageSetting("on", "off");
        EXPECT_EQ(ui->scene().ScoreLanguageTxt->text, c.score);
        EXPECT_EQ(ui->scene().BestScoreLanguageTxt->text, c.best);
        EXPECT_EQ(ui->scene().NewGameTxt->text, c.restart);
        EXPECT_EQ(ui->scene().RestartPanelTxt->text, c.question);
        EXPECT_EQ(ui->_toolTxt, c.tool);
        EXPECT_EQ(ui->scene().ModeCh->activeSelf(), c.chineseShown);
        EXPECT_EQ(ui->scene().ModeEn->activeSelf(), !c.chineseShown);
        EXPECT_EQ(ui->scene().SoundBtn->sprite, "off");
    }
}

TEST_F(PlayScreen, ScoreAddsUpAndTheBestFollowsOnlyWhenPassed) {
    Wake();
    auto& p = e.prefs();
    p.SetInt("Model1BestScore", 30);
    struct Step {
        int add, score, best;
    };
    // Each step adds to the score stored by the one before. The best stays at 30 through 12 and 27
    // and moves only when 27 + 24 = 51 passes it; adding 0 changes nothing.
    for (const Step& s : {Step{12, 12, 30}, Step{15, 27, 30}, Step{24, 51, 51}, Step{0, 51, 51}}) {
        ui->SaveScore("Model1Score", "Model1BestScore", "", s.add);
        EXPECT_EQ(p.GetInt("Model1Score"), s.score);
        EXPECT_EQ(p.GetInt("Model1BestScore"), s.best);
        EXPECT_EQ(ui->scene().ScoreTxt->text, std::to_string(s.score));
    }
    EXPECT_EQ(ui->scene().BestScoreTxt->text, "51");
    // The stored 32-bit score never wraps around.
    p.SetInt("Model1Score", 2147483600);
    // Only 47 points fit below the 32-bit maximum, so adding 1000 has to stop at 2147483647.
    ui->SaveScore("Model1Score", "Model1BestScore", "", 1000);
    EXPECT_EQ(p.GetInt("Model1Score"), 2147483647);
}

TEST_F(PlayScreen, LargestNumberRisesOnlyAboveTheRecord) {
    Wake();
    auto& p = e.prefs();
    p.SetInt("Model1MaxNum", 7);
    Fill([](int, int) { return 0; });
    ui->SaveNumber(grid, "Model1MaxNum");
    EXPECT_EQ(p.GetInt("Model1MaxNum"), 7);
    // The largest value is 4 + 4 = 8 in the last corner, just above the record of 7, so the search
    // has to cover the whole grid.
    Fill([](int i, int j) { return i + j; });
    ui->SaveNumber(grid, "Model1MaxNum");
    EXPECT_EQ(p.GetInt("Model1MaxNum"), 8);
}

TEST_F(PlayScreen, FloatingPointsShowTheCrazyTimeFactor) {
    Wake();
    struct Case {
        int points, times;
        const char* text;
        engine::Color color;
    };
    // The points passed in already include the factor: 24 with a factor of 2 is shown as 12×2.
    // With a factor of 1 the plain number appears in half-transparent white.
    for (const Case& c :
         {Case{24, 2, "12×2", engine::Color(232 / 255.0f, 194 / 255.0f, 67 / 255.0f, 1.0f)},
          Case{12, 1, "12", engine::Color(1.0f, 1.0f, 1.0f, 0.5f)}}) {
        ui->MovePoptips(*grid[1][1], c.points, c.times);
        ASSERT_NE(ui->poptipPool(), nullptr);
        // The pool is expected to hand back the object MovePoptips has just filled, which is why
        // its text and colour can be checked at once.
        engine::GameObject* pop = ui->poptipPool()->GetObject();
        ASSERT_NE(pop, nullptr);
        const auto* text = pop->GetComponent<engine::TextMesh>();
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(text->color, c.color);
        EXPECT_EQ(text->fontSize, 75);
        // The height has to be read before any frame is stepped, because the text then rises by
        // one unit. 31 frames are just over half a second, enough for the rise to end and the
        // object to be switched off.
        const float start = pop->position().y;
        Frames(31);
        EXPECT_FALSE(pop->activeSelf());  // back in the pool
        EXPECT_NEAR(pop->position().y, start + 1.0f, 1e-4f);
    }
}

TEST_F(PlayScreen, GameOverAddsTheBoardToTheScoreAndClosesTheGame) {
    Wake();
    auto& p = e.prefs();
    p.SetInt("SaveModel1Panel", 1);
    p.SetInt("Model1Score", 100);
    p.SetInt("Model1BestScore", 110);
    p.SetInt("Model1MaxNum", 4);
    // Set to true first, so that the false expected below can only come from GameOver.
    GlobalManager::Instance().CanPressUI = true;
    Fill([](int i, int) { return i == 4 ? 6 : 2; });  // sum 20 × 2 + 5 × 6 = 70
    // The 70 points on the board go on top of 100, and the resulting 170 passes the best of 110.
    // The largest tile, 6, likewise replaces the record of 4.
    ui->GameOver("SaveModel1Panel", "Model1MaxNum", "Model1Score", "Model1BestScore", grid, "");
    EXPECT_EQ(p.GetInt("SaveModel1Panel"), 0);
    EXPECT_EQ(p.GetInt("Model1Score"), 170);
    EXPECT_EQ(p.GetInt("Model1BestScore"), 170);
    EXPECT_EQ(p.GetInt("Model1MaxNum"), 6);
    EXPECT_FALSE(GlobalManager::Instance().CanPressUI);
    EXPECT_TRUE(GlobalManager::Instance().gameOver4CrazyTime);
}

TEST_F(PlayScreen, ClosingAnimationWithoutTilesStillReachesTheEndScreen) {
    bool ended = false;
    e.scenes().Register("End", [&ended](engine::Engine&) { ended = true; });
    Wake();
    // A value-initialised grid holds only null pointers, so the animation has no tile to wait for
    // and must still load the end scene within 40 frames, about 0.67 s.
    ChessGrid empty{};
    ui->OverAnimation(empty);
    Frames(40);
    EXPECT_TRUE(ended);
}

TEST_F(PlayScreen, PopUpSpeaksTheSystemLanguageAndHidesItself) {
    Wake();
    auto& common = VelkoLib::Common::instance();
    // PopTip follows the language reported by Common, not GlobalManager's Language, which this
    // test leaves alone.
    common.SetLanguageOverride("zh");
    ui->PopTip("No resources", "暂无资源");
    EXPECT_EQ(ui->scene().popUp->text, "暂无资源");
    EXPECT_TRUE(ui->scene().popUp->gameObject().parent()->activeSelf());
    common.SetLanguageOverride("en");
    // No frame has passed since the first message, so the second one replaces the text while the
    // panel is still open.
    ui->PopTip("No resources", "暂无资源");
    EXPECT_EQ(ui->scene().popUp->text, "No resources");
    // The panel has to close by itself within 180 frames, which is three seconds.
    Frames(60 * 3);
    EXPECT_FALSE(ui->scene().popUp->gameObject().parent()->activeSelf());
}

TEST_F(PlayScreen, AdBreakHidesTheCrazyParticlesAndRestoresOnlyWhatWasShown) {
    Wake();
    engine::GameObject& particle = ui->scene().crazyParticle->gameObject();
    ui->AdBreakBefore();
    EXPECT_FALSE(particle.activeSelf());
    ui->AdBreakAfter();
    EXPECT_TRUE(particle.activeSelf());
    particle.SetActive(false);  // a panel covers the board
    // The particles are already hidden when this break starts. AdBreakBefore has to remember that,
    // since switching them on regardless in AdBreakAfter would show them over the panel.
    ui->AdBreakBefore();
    ui->AdBreakAfter();
    EXPECT_FALSE(particle.activeSelf());
}

TEST_F(PlayScreen, RestartOpensTheModesSceneWithItsOwnFreshValues) {
    // Every mode scene holds a bare screen to restart from.
    auto withScreen = [](engine::Engine& en) {
        en.CreateObject("UI").AddComponent<CommonUIManager>();
    };
    e.scenes().Register("Play", withScreen);
    for (const mode_table::ModeEntry& entry : mode_table::kModes) {
        e.scenes().Register(std::string(entry.scene), withScreen);
    }
    auto& prefs = e.prefs();
    for (const mode_table::ModeEntry& entry : mode_table::kModes) {
        SCOPED_TRACE(entry.keys.Name);
        // Each round starts again from a neutral scene, so the active scene can match the mode's
        // own only if PressRestart loaded it.
        e.scenes().LoadScene("Play");
        Frames(1);
        for (const char* key : {entry.keys.Score, entry.keys.Sccior, entry.keys.Freash}) {
            // 7 is a marker that differs from the fresh values 0 and 2, so a key that was left
            // alone can be told from one that was rewritten.
            prefs.SetInt(key, 7);
        }
        prefs.SetInt(entry.keys.Init, 1);
        prefs.SetInt("End", 1);
        prefs.SetInt("RealEnd", 1);
        GlobalManager::Instance().SelectMode = entry.mode;
        // Loading a scene brings a new screen, so it is looked up in every round instead of
        // keeping a pointer from an earlier scene.
        auto* screen = e.FindObjectOfType<CommonUIManager>();
        ASSERT_NE(screen, nullptr);
        screen->PressRestart();
        Frames(1);
        EXPECT_EQ(e.scenes().activeScene(), entry.scene);
        EXPECT_EQ(prefs.GetInt(entry.keys.Init), 0);
        // End and RealEnd are cleared for Plus One alone; the other modes must find them still at
        // 1.
        const bool plusOne = entry.mode == GlobalManager::Mode::PlusOne;
        EXPECT_EQ(prefs.GetInt("End"), plusOne ? 0 : 1);
        EXPECT_EQ(prefs.GetInt("RealEnd"), plusOne ? 0 : 1);
        // Only Add Three's board needs its next game's values written for it.
        const bool addThree = entry.mode == GlobalManager::Mode::AddThree;
        EXPECT_EQ(prefs.GetInt(entry.keys.Score), addThree ? 0 : 7);
        EXPECT_EQ(prefs.GetInt(entry.keys.Sccior), addThree ? 2 : 7);
        EXPECT_EQ(prefs.GetInt(entry.keys.Freash), addThree ? 2 : 7);
    }
}

// A screen with extras of its own (a waiting piece) that records what the
// shell asks of it.
class ExtrasScreen : public CommonUIManager {
  public:
    // Keeps the calls in order, so the test can compare the whole sequence and not just the last
    // state.
    void SetExtrasShown(bool shown) override { asked.push_back(shown); }
    std::vector<bool> asked;
};

TEST(PlayScreenMode, TheScreenIsItsScenesPlayModeAndHidesItsExtrasOverBreaks) {
    GlobalManager::ResetInstance();
    VelkoLib::InterTiming::ResetClassState();
    {
        // The inner block destroys the engine and its objects before the shared state is reset at
        // the end.
        engine::Engine e;
        engine::GameObject& object = e.CreateObject("Screen");
        auto& screen = object.AddComponent<ExtrasScreen>();
        // Adding the component to an active object is enough to register the screen as the play
        // mode; no frame has to pass.
        EXPECT_EQ(ActivePlayMode(), &screen);
        screen.AdBreakBefore();
        screen.AdBreakAfter();
        screen.CloseFreePanel();
        // The break hides the extras and then shows them, and closing the free panel asks to show
        // them once more, even though they are already shown.
        EXPECT_EQ(screen.asked, (std::vector<bool>{false, true, true}));
        e.Destroy(object);
        // The destroyed screen must have withdrawn itself after one step, otherwise ActivePlayMode
        // would return a dangling pointer.
        e.Step(kFrame);
        EXPECT_EQ(ActivePlayMode(), nullptr);
    }
    GlobalManager::ResetInstance();
    VelkoLib::InterTiming::ResetClassState();
}

}  // namespace
