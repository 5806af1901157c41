// Cascades in the scene (combo sound, health back, the group's first cell),
// and the praise when the board comes to rest: banner and sound by combo
// count, the banner hiding itself once its animation has played.
#include "platform/audio/audio_source.hpp"
#include "platform/ui/image.hpp"
#include "play_screen/praise_banner.hpp"
#include "plus_one_scene_fixture.hpp"

namespace plus_one_test {
namespace {

// Numbers 10..16 that never equal a neighbour (they differ by 2 across and
// 3 down, modulo 7), with column 0 reading 3, 4, 4, 5 and a 5 beside the
// last: the tap's merge falls onto a pair and makes a cascade.
Rows CascadeReady() {
    Rows r{};
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) r[j][i] = 10 + (2 * i + 3 * j) % 7;
    r[0][0] = 3;
    r[1][0] = 4;
    r[2][0] = 4;
    r[3][0] = 5;
    r[3][1] = 5;
    return r;
}

TEST_F(PlusOneScene, MergeFallingOntoAPairCascadesWithComboSoundAndHealthBack) {
    PrepareSavedGame(CascadeReady(), 3);
    Enter();
    engine::AudioSource* moves = ui().scene().OprationMusicManager;
    Tap(0, 0);
    EXPECT_EQ(moves->clip, "Audio/combo1");  // the tap's merge
    // merge 0.3 s, refill 0.3 s later for 0.2 s, scan 0.15 s after landing.
    Seconds(0.9f);
    EXPECT_EQ(ctrl().Combo, 0);
    EXPECT_EQ(prefs().GetInt("Model1Health"), 3);
    Seconds(0.1f);
    EXPECT_EQ(ctrl().Combo, 1);
    EXPECT_EQ(moves->clip, "Audio/combo2");
    EXPECT_EQ(prefs().GetInt("Model1Health"), 4);
    const Chess* gathering = ChessOf(init().ChessArray[0][2]);
    const Chess* right = ChessOf(init().ChessArray[1][3]);
    EXPECT_TRUE(gathering->Step == 0 || ChessOf(init().ChessArray[0][1])->Step == 0);
    EXPECT_GE(right->Step, 1);
    Settle();
    EXPECT_GE(prefs().GetInt("Model1Score"), 12 + 15);
    EXPECT_EQ(ctrl().Combo, 0);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) EXPECT_EQ(ChessOf(init().ChessArray[i][j])->Step, -1);
}

TEST_F(PlusOneScene, PraiseByComboCount) {
    PrepareSavedGame(Checker());
    Enter();
    struct Case {
        int combo;
        bool shown;
        const char* banner;
        const char* sound;
    };
    for (const Case& c :
         {Case{2, false, "", ""}, Case{3, true, "Sprites/English/good", "Audio/good"},
          Case{4, true, "Sprites/English/good", "Audio/good"},
          Case{6, true, "Sprites/English/cool", "Audio/nice"},
          Case{7, true, "Sprites/English/wonderful", "Audio/excellent"},
          Case{9, true, "Sprites/English/wonderful", "Audio/excellent"}}) {
        ui().scene().Good->SetActive(false);
        ui().scene().ScoreMusicManager->clip.clear();
        ui().ShowScoreMusic(c.combo);
        EXPECT_EQ(ui().scene().Good->activeSelf(), c.shown) << c.combo;
        EXPECT_EQ(ui().scene().ScoreMusicManager->clip, c.sound) << c.combo;
        if (c.shown) {
            EXPECT_EQ(ui().scene().Good->GetComponentInChildren<engine::Image>(true)->sprite,
                      c.banner);
        }
    }
    // The ninth cascade merge plays the last combo sound.
    ui().ComboPlusMusic(9);
    EXPECT_EQ(ui().scene().OprationMusicManager->clip, "Audio/combo9");
    // The banner hides itself once its animation has played.
    const float length = ui().scene().Good->GetComponent<PraiseBanner>()->length;
    Seconds(length - 0.1f);
    EXPECT_TRUE(ui().scene().Good->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(ui().scene().Good->activeSelf());
}

TEST_F(PlusOneScene, SoundOffSilencesTheMoveSounds) {
    PrepareSavedGame(Checker());
    prefs().SetInt("Sound", 0);
    Enter();
    Tap(1, 0);
    EXPECT_FALSE(ui().scene().OprationMusicManager->isPlaying());
    ui().ShowScoreMusic(5);
    EXPECT_FALSE(ui().scene().ScoreMusicManager->isPlaying());
}

}  // namespace
}  // namespace plus_one_test
