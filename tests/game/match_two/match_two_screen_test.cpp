// Match Two's scene in simulated time: the first visit's teaching panel and
// the fresh board's drop-in, a restored game, the announcement of the next
// number with its picture, and the tile pictures.
#include <filesystem>
#include <map>
#include <memory>

#include "match_two_scene_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/data_folder.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"

namespace match_two_test {
namespace {

// Pairs everywhere, so that no test game ends by accident.
Numbers Playable() {
    Numbers b = Calm();
    // The last cell takes the number of the one beside it, so (4,3) and (4,4) form an equal pair
    // whatever Calm() returns. Tests that overwrite cells of this board have to leave those two
    // alone if they want to keep that pair.
    b[4][4] = b[4][3];
    return b;
}

// Nothing is stored before Enter here, unlike in the tests that call PrepareSavedGame, and that is
// what makes this a first visit. The test then follows one order: panel open and no board, panel
// closed and tiles falling, tiles landed and the game saved.
TEST_F(MatchTwoScene, FirstVisitTeachesAndDealsFiveOfEachWhenClosed) {
    Enter();
    EXPECT_TRUE(ui().scene().TeachPanel->activeInHierarchy());
    EXPECT_EQ(match_two::TwoInitManager::Instance, nullptr);  // no board behind the panel
    EXPECT_EQ(prefs().GetInt("FirstEnterModel2"), 1);
    const int announced = std::stoi(Announced());
    EXPECT_TRUE(announced == 1 || announced == 2 || announced == 4 || announced == 8 ||
                announced == 16)
        << announced;
    EXPECT_EQ(prefs().GetInt("Model2Score"), 0);
    EXPECT_EQ(prefs().GetInt("Model2PutoffCount"), 2);
    EXPECT_EQ(prefs().GetInt("Model2FreashCount"), 2);

    ui().CloseTeach();
    Frames(1);
    ASSERT_NE(match_two::TwoInitManager::Instance, nullptr);
    // Five values at five tiles each fill the 25 cells exactly. Comparing the whole map also
    // rejects a stray value, since an empty cell would add an entry for 0.
    std::map<int, int> counts;
    for (const auto& column : Board())
        for (int n : column) ++counts[n];
    EXPECT_EQ(counts, (std::map<int, int>{{1, 5}, {2, 5}, {4, 5}, {8, 5}, {16, 5}}));
    // Playable only once the drop-in has landed.
    EXPECT_FALSE(global().CanPressUI);
    // The flag must stay 0 while tiles are still falling. It turns 1 only after the landing,
    // together with the board file, so an interrupted drop-in isn't taken for a saved game.
    EXPECT_EQ(prefs().GetInt("SaveModel2Panel"), 0);
    Seconds(3.0f);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(prefs().GetInt("SaveModel2Panel"), 1);
    EXPECT_TRUE(std::filesystem::exists(*e.dataFolder().Path("panel2.json")));
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            // The comparison is exact on purpose: a landed tile has to sit on its cell's centre,
            // not merely close to it.
            EXPECT_EQ(TileAt({i, j}).position().y, CommonInitManager::StandardCellCenter(i, j).y);
        }
    }
}

TEST_F(MatchTwoScene, SavedGameIsBackAtOnceWithItsScoreAndSpentTools) {
    Numbers board = Playable();
    board[2][3] = 1024;
    PrepareSavedGame(board, 300);
    // PrepareSavedGame stores 2 for both tools, so this override has to come after it and before
    // Enter. With 0 left the first tool's button is disabled, while the other still has its 2 and
    // stays usable.
    prefs().SetInt("Model2PutoffCount", 0);
    Enter();
    EXPECT_FALSE(ui().scene().TeachPanel->activeInHierarchy());
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(Board(), board);
    // Only the two frames of Enter have passed, so a tile already at its centre shows that a
    // restored board skips the drop-in.
    EXPECT_EQ(TileAt({2, 3}).position().y, CommonInitManager::StandardCellCenter(2, 3).y);
    EXPECT_EQ(ui().scene().ScoreTxt->text, "300");
    EXPECT_FALSE(ui().scene().ScciorBtn->interactable);
    EXPECT_TRUE(ui().scene().FreashBtn->interactable);
}

TEST_F(MatchTwoScene, SavedBoardWithAHoleStartsAFreshGame) {
    Numbers board = Playable();
    // One 0 among the 25 numbers is enough to make the whole save unusable. The stored score of
    // 300 goes with it, because a score without its board would belong to no game.
    board[1][1] = 0;
    PrepareSavedGame(board, 300);
    Enter();
    EXPECT_EQ(prefs().GetInt("Model2Score"), 0);
    EXPECT_EQ(ui().scene().ScoreTxt->text, "0");
    // The replacement board must have no empty cell, so the hole at (1,1) can't have been carried
    // over.
    for (const auto& column : Board())
        for (int n : column) EXPECT_GE(n, 1);
    Seconds(3.0f);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(prefs().GetInt("SaveModel2Panel"), 1);
}

// For a tile holding 2 to the power k, the expected picture is k mod 10, plus 1. So 16 (k = 4)
// gives 5, 512 (k = 9) gives 10, 1024 (k = 10) wraps to 1 and 2048 (k = 11) to 2.
TEST_F(MatchTwoScene, TilePicturesRepeatEveryTenDoublings) {
    struct Case {
        Cell cell;
        int number;
        const char* picture;
    };
    const std::vector<Case> cases = {{{0, 0}, 1, "1"},    {{1, 0}, 2, "2"},    {{2, 0}, 16, "5"},
                                     {{3, 0}, 512, "10"}, {{4, 0}, 1024, "1"}, {{0, 4}, 2048, "2"}};
    Numbers board = Playable();
    for (const Case& c : cases) board[c.cell.i][c.cell.j] = c.number;
    PrepareSavedGame(board);
    Enter();
    for (const Case& c : cases) {
        EXPECT_EQ(PictureOf(&TileAt(c.cell))->sprite,
                  std::string("Sprites/MyAtlas/Chessatlas/") + c.picture)
            << c.number;
    }
}

TEST_F(MatchTwoScene, AnnouncementShowsItsPictureAndPulses) {
    PrepareSavedGame(Playable());
    Enter();
    // The announcement follows the tiles' pictures only up to 512. From 1024 on the expected
    // picture fits 1 + k / 10 in whole numbers for 2 to the power k: k = 10 and k = 19 both give
    // 2, and k = 20 gives 3. A tile with 1024 shows picture 1 instead, so the two mappings can't
    // be merged.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "1"}, {16, "5"}, {512, "10"}, {1024, "2"}, {1 << 19, "2"}, {1 << 20, "3"}};
    engine::Image& image = *ui().twoScene().NextNumberImage;
    for (const auto& [n, picture] : cases) {
        ui().ShowNextNumber(n);
        EXPECT_EQ(Announced(), std::to_string(n));
        EXPECT_EQ(image.sprite, "Sprites/MyAtlas/Chessatlas/" + picture) << n;
        // Three frames in, the picture is still enlarged; after nine it must be back at exactly 1.
        // Each round therefore ends at rest, and the next number's pulse is measured from a clean
        // start.
        Frames(3);
        EXPECT_GT(image.gameObject().localScale().x, 1.0f) << n;
        Frames(6);
        EXPECT_FLOAT_EQ(image.gameObject().localScale().x, 1.0f) << n;
    }
}

TEST_F(MatchTwoScene, CaptionInBothLanguages) {
    for (const auto& [language, caption] :
         std::vector<std::pair<int, std::string>>{{0, "Next"}, {1, "下一个"}}) {
        // The language is set before Enter, so that the scene is loaded with it. Each round
        // prepares the save again and reloads the scene, which gives the second language a scene
        // of its own.
        global().Language = language;
        PrepareSavedGame(Playable());
        Enter();
        EXPECT_EQ(ui().twoScene().NextLanguageTxt->text, caption);
        EXPECT_EQ(ui().scene().TeachOnePic->sprite,
                  language == 1 ? "Sprites/Chinese/jc2_1Ch" : "Sprites/English/jc2_1En");
    }
}

// The first announcement of a restored game draws from its board: with a 1024
// on it every power of two up to 64 can come, not only 1 .. 16.
TEST(MatchTwoStart, RestoredBoardAnnouncesFromItsLargestNumber) {
    Numbers board = Playable();
    board[3][2] = 1024;
    std::vector<int> announced;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        // A plain TEST is used because each seed needs its own engine, and TEST_F would supply
        // just one fixture. The local type has to override TestBody, which is pure virtual in
        // gtest, before it can be created by hand. gtest calls neither SetUp nor TearDown on such
        // an object.
        struct Seeded : MatchTwoScene {
            explicit Seeded(std::uint64_t s) : MatchTwoScene(s) {}
            void TestBody() override {}
            int Run(const Numbers& b) {
                PrepareSavedGame(b);
                Enter();
                return std::stoi(Announced());
            }
        };
        // The pointer lives for one round, so each scene and its engine are destroyed before the
        // next seed builds another. Two alive at once would compete for the same singletons.
        auto scene = std::make_unique<Seeded>(seed);
        announced.push_back(scene->Run(board));
    }
    int largest = 0;
    for (int n : announced) {
        // A power of two has a single bit set, so n & (n - 1) is 0 for it: 64 & 63 is 0, while 48
        // & 47 is 32.
        EXPECT_TRUE(n >= 1 && n <= 64 && (n & (n - 1)) == 0) << n;
        largest = std::max(largest, n);
    }
    // A single draw may well be small even when the range reaches 64. Over sixteen seeds at least
    // one has to be 32 or 64, which a range ending at 16 could never give.
    EXPECT_GT(largest, 16);
}

TEST_F(MatchTwoScene, RestartDealsAFreshGame) {
    PrepareSavedGame(Playable(), 500);
    prefs().SetInt("Model2PlayCount", 3);
    Enter();
    ui().PressReStart();
    // The restart reloads the scene, and these frames let the reload take place before the stored
    // values and the new score text are read.
    Frames(3);
    EXPECT_EQ(e.scenes().activeScene(), "Model2");
    EXPECT_EQ(prefs().GetInt("Model2PlayCount"), 4);
    EXPECT_EQ(prefs().GetInt("Model2Score"), 0);
    EXPECT_EQ(ui().scene().ScoreTxt->text, "0");
    EXPECT_FALSE(global().CanPressUI);  // the fresh board drops in
    Seconds(3.0f);
    EXPECT_TRUE(InputOn());
    // PrepareSavedGame marked the old board as saved. A restart that merely restored it would
    // still end with input on, so the board itself has to be compared.
    EXPECT_NE(Board(), Playable());
}

}  // namespace
}  // namespace match_two_test

namespace match_two_test {
namespace {

TEST_F(MatchTwoScene, PraiseByPointsWithItsSoundOnlyWhenSoundIsOn) {
    struct Case {
        int points;
        bool sound;
        const char* clip;    // "" for none
        const char* banner;  // "" when no banner shows
    };
    // The values sit on the steps: 511 is one short of the first praise, and 512, 1024 and 2048
    // each start a new one. 4096 stays on the top banner, and with sound off it must show that
    // banner without choosing a clip.
    const std::vector<Case> cases = {
        {511, true, "", ""},
        {512, true, "Audio/good", "Sprites/English/good"},
        {1024, true, "Audio/nice", "Sprites/English/cool"},
        {2048, true, "Audio/excellent", "Sprites/English/wonderful"},
        {4096, false, "", "Sprites/English/wonderful"},
    };
    PrepareSavedGame(Playable());
    Enter();
    engine::AudioSource& player = *ui().scene().ScoreMusicManager;
    for (const Case& c : cases) {
        prefs().SetInt("Sound", c.sound ? 1 : 0);
        // Player and banner are shared by all cases, so both are cleared before each call.
        // Otherwise the silent 4096 case would still find the clip left by 2048, and a banner
        // shown earlier would count as shown again.
        player.Stop();
        player.clip = "";
        ui().scene().Good->SetActive(false);
        ui().ScoreMusic(c.points);
        EXPECT_EQ(player.clip, c.clip) << c.points;
        const bool shown = ui().scene().Good->activeSelf();
        EXPECT_EQ(shown, *c.banner != '\0') << c.points;
        if (shown) {
            EXPECT_EQ(ui().scene().Good->GetComponentInChildren<engine::Image>(true)->sprite,
                      c.banner)
                << c.points;
        }
    }
}

TEST_F(MatchTwoScene, ClicksOnTouchAndOnTheMergesStart) {
    Numbers board = Playable();
    // The cells (1,1) and (2,2) touch only at a corner. Giving them the same number makes the
    // diagonal step below a valid link.
    board[2][2] = board[1][1];
    PrepareSavedGame(board);
    Enter();
    engine::AudioSource& player = *ui().scene().OprationMusicManager;
    Press({1, 1});
    EXPECT_EQ(player.clip, "Audio/select");
    // Both touches use the same clip, so it is cleared in between; otherwise the second check
    // would pass on what the press left behind.
    player.clip = "";
    MoveTo({2, 2});
    EXPECT_EQ(player.clip, "Audio/select");
    Release();
    EXPECT_EQ(player.clip, "Audio/combo1");
}

}  // namespace
}  // namespace match_two_test
