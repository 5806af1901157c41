// Add Three in its scene, in simulated time: swipes by key and by touch
// played back to the resolver's board, their timings and saves, the guard
// against a second swipe while tiles move, scores and praise, the first
// visit, restoring, the scissors, the refresh and the end of a game.
#include <functional>
#include <nlohmann/json.hpp>

#include "add_three_scene_fixture.hpp"
#include "core/pool.hpp"
#include "modes/add_three/add_three_bot.hpp"
#include "modes/add_three/add_three_move.hpp"
#include "modes/add_three/add_three_tools.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace add_three_test {
namespace {

using add_three::MoveDir;
using engine::Key;

// The board a swipe must leave: the slides and merges, then the announced
// number on exactly one cell the slides left empty.
void ExpectPlayedBack(const Numbers& before, MoveDir dir, int announced, const Numbers& after) {
    // The expected slides come from the resolver itself, so this checks that the scene plays back
    // what was resolved. The rule behind it is tested with the move tests.
    const Numbers slid = add_three::SlideBoard(before, dir, false).board;
    int added = 0;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            // A cell that differs from the slid board can only be the new tile. It must have been
            // empty after the slides and must hold the announced number, and there must be exactly
            // one such cell.
            if (after[i][j] == slid[i][j]) continue;
            ++added;
            EXPECT_EQ(slid[i][j], 0) << "cell " << i << "," << j;
            EXPECT_EQ(after[i][j], announced) << "cell " << i << "," << j;
        }
    }
    EXPECT_EQ(added, 1);
}

// A full board whose only fitting pair is the 1 and 2 at the top left.
Numbers FullWithOnePair() {
    // Column 1 of the top row holds a 3 in the stuck board. As a 2 it stands next to a 1, so the
    // board stays full but still has a swipe left.
    Numbers n = Stuck();
    n[1][0] = 2;
    return n;
}

// The numbers of the board file on disk.
Numbers SavedBoard(engine::Engine& e) {
    const auto json = nlohmann::json::parse(Saving::Load("panel3.json"));
    Numbers n{};
    // The file lists the cells column by column: item k is column k / 5, row k % 5, so item 7 is
    // column 1, row 2. An empty text stands for an empty cell.
    for (int k = 0; k < 25; ++k) {
        const std::string text = json["Items"][k]["ChessNumber"];
        n[k / 5][k % 5] = text.empty() ? 0 : std::stoi(text);
    }
    (void)e;
    return n;
}

struct SwipeCase {
    const char* name;
    std::array<int, 5> row;  // row 2, left to right
    Key key;
    // The resolver's names for sideways moves are the reverse of the keys: a swipe to the right is
    // Left, and a swipe to the left is Right. Up and Down agree.
    MoveDir dir;
    std::array<int, 5> slidRow;  // row 2 once the steps have landed
    int points;
};

// Each case is resolved once by the rules and once played in the scene. Board, sounds, score and
// saved file must then all tell the same story.
TEST_F(AddThreeScene, SwipesPlayBackTheResolvedMove) {
    const SwipeCase cases[] = {
        {"3+3 to the right edge", {3, 3, 0, 0, 0}, Key::Right, MoveDir::Left, {0, 0, 0, 0, 6}, 6},
        {"only the second 1 pairs", {1, 1, 2, 0, 0}, Key::A, MoveDir::Right, {1, 3, 0, 0, 0}, 0},
        {"2+2 never merge", {2, 2, 0, 0, 0}, Key::D, MoveDir::Left, {0, 0, 0, 2, 2}, 0},
        {"3,3,3 merges once at the front",
         {3, 3, 3, 0, 0},
         Key::Left,
         MoveDir::Right,
         {6, 3, 0, 0, 0},
         6},
        {"1,2,1,2 makes two 3s", {1, 2, 1, 2, 0}, Key::Left, MoveDir::Right, {3, 3, 0, 0, 0}, 0},
        {"gaps close up", {0, 3, 0, 3, 0}, Key::Left, MoveDir::Right, {6, 0, 0, 0, 0}, 6},
        {"6+6 and 12 behind", {12, 6, 6, 0, 0}, Key::Right, MoveDir::Left, {0, 0, 0, 12, 12}, 12},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from reset singletons, so the mode has to be chosen again before the
        // board is set up.
        ResetSingletons();
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::AddThree;
        const Numbers before = RowBoard(2, c.row);
        Play(before, 3, 100);
        // The counters are read after the board is set up, so only sounds started by this swipe
        // raise them.
        const int slideSounds = ui().scene().OprationMusicManager->playSerial();
        const int addSounds = ui().threeScene().AddMusicManager->playSerial();
        PressKey(c.key);
        Settle();
        ASSERT_TRUE(Idle());
        const Numbers after = Board();
        ExpectPlayedBack(before, c.dir, 3, after);
        // A slide sounds on the move player, a merge on the add player.
        bool slides = false;
        bool merges = false;
        // The expected sounds follow from the kinds of steps. 3 3 3 has a merge and a slide and
        // sounds on both players, while 1 1 2 swiped left has only a merge and must leave the move
        // player silent.
        for (const add_three::Step& step : add_three::SlideBoard(before, c.dir, false).steps) {
            (step.merge ? merges : slides) = true;
        }
        EXPECT_EQ(ui().scene().OprationMusicManager->playSerial() > slideSounds, slides);
        EXPECT_EQ(ui().threeScene().AddMusicManager->playSerial() > addSounds, merges);
        for (int i = 0; i < 5; ++i) {
            // The new tile lands on an empty cell of the whole board, which may or may not lie in
            // row 2, so a difference here is allowed only where the slid row is empty.
            const int shown = after[i][2];
            // Row 2 shows the slid row, but for a new tile that may have landed there.
            if (shown != c.slidRow[i]) {
                EXPECT_EQ(c.slidRow[i], 0);
            }
        }
        // The game starts at 100 points so that the swipe is seen to add to the score and not to
        // replace it.
        EXPECT_EQ(prefs().GetInt("Model3Score"), 100 + c.points);
        EXPECT_EQ(SavedBoard(e), after);
    }
}

// Follows one swipe through its stages: tiles in flight, landing, new tile, check and save. Input
// must come back only after the check, because a swipe taken earlier would work on a board that is
// still changing.
TEST_F(AddThreeScene, ASwipeTakesItsTimeAndGivesInputBackOnlyAfterItsCheck) {
    const Numbers before = RowBoard(0, {3, 3, 0, 0, 0});
    Play(before);
    PressKey(Key::Right);  // two frames: the copies are on their way
    EXPECT_FALSE(global().CanPressUI);
    EXPECT_FALSE(ctrl().TouchEnabled());
    EXPECT_EQ(add_three::NumberedCount(Board()), 0);  // both tiles are in flight
    Seconds(0.15f);
    EXPECT_EQ(Board()[4][0], 6);  // landed
    Seconds(0.25f);               // the check is still 0.3 s after the new tile
    EXPECT_FALSE(global().CanPressUI);
    // The file still holds the board from before the swipe, so leaving the game at this moment
    // would bring back a whole position and not one with tiles missing.
    EXPECT_EQ(SavedBoard(e), before);  // nothing saved mid-swipe
    Seconds(0.1f);
    EXPECT_TRUE(global().CanPressUI);
    EXPECT_TRUE(ctrl().TouchEnabled());
    EXPECT_EQ(SavedBoard(e), Board());
    // The two 3s have become one 6, and the announced tile makes the second number on the board.
    EXPECT_EQ(add_three::NumberedCount(Board()), 2);
}

struct SecondSwipe {
    const char* name;
    bool byTouch;
};

// Runs the same attempt by key and by touch, since both ways in must be closed while the tiles of
// the first swipe are moving.
TEST_F(AddThreeScene, ASecondSwipeWhileTilesMoveIsRefused) {
    // Swipes right, then down before the first one has settled.
    for (const SecondSwipe c : {SecondSwipe{"key", false}, SecondSwipe{"touch", true}}) {
        SCOPED_TRACE(c.name);
        ResetSingletons();
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::AddThree;
        const Numbers before = FromRows({{
            {3, 3, 0, 0, 0},
            {1, 0, 0, 0, 0},
            {0, 0, 2, 0, 0},
            {0, 0, 0, 0, 2},  // stays put, so a swipe down mid-slide would move it
            {6, 0, 0, 6, 0},
        }});
        Play(before);
        PressKey(Key::Right);
        Frames(2);  // the slides are half way
        if (c.byTouch) {
            Drag(0.0f, -120.0f);
        } else {
            PressKey(Key::Down);
        }
        Settle();
        const Numbers once = Board();
        // Had the second swipe been taken, tiles would stand in other cells or a second new tile
        // would have appeared, and either breaks the comparison with a single resolved swipe.
        ExpectPlayedBack(before, MoveDir::Left, 3, once);
        EXPECT_EQ(SavedBoard(e), once);
        // Once settled the same swipe is taken: two swipes one after the other.
        ui().ShowNextValue(1);
        // The announcement was just set to 1 so that the expected tile is known. The swipe has an
        // effect wherever the 3 landed, because column 4 now reads 6 1 2 2 12 and its 1 and upper
        // 2 merge on the way down.
        PressKey(Key::Down);
        Settle();
        ExpectPlayedBack(once, MoveDir::Down, 1, Board());
    }
}

TEST_F(AddThreeScene, ASwipeThatMovesNothingAddsNoTileAndPlaysNoSound) {
    const Numbers before = CornerBlock();
    Play(before, 2);
    const int sounds = ui().scene().OprationMusicManager->playSerial();
    // The four tiles already lie against the top and left edges with no fitting pair, so these
    // keys, arrows and letters alike, have nothing to move.
    for (Key k : {Key::Up, Key::Left, Key::W, Key::A}) {
        PressKey(k);
        // Checked straight after the key, with no time allowed to settle: a swipe without effect
        // must not lock the input even for a moment.
        EXPECT_TRUE(global().CanPressUI);
        EXPECT_TRUE(ctrl().TouchEnabled());
    }
    EXPECT_EQ(Board(), before);
    // The announced 2 has not been placed, so it must still be the one on show.
    EXPECT_EQ(ui().NextNumber(), 2);
    EXPECT_EQ(ui().scene().OprationMusicManager->playSerial(), sounds);
}

// A condition under which swipes must be ignored. Raising it returns a function that undoes it, so
// the loop can handle objects in the scene and plain flags in the same way.
struct Guard {
    const char* name;
    // Raises the guard; gives what lowers it again.
    std::function<std::function<void()>(engine::Engine&)> raise;
};

TEST_F(AddThreeScene, KeysAndTouchesObeyTheSameGuards) {
    const Guard guards[] = {
        {"welcome-back panel",
         [](engine::Engine& e) -> std::function<void()> {
             engine::GameObject& velko = e.CreateObject("VelkoUI");
             engine::GameObject* panel = &e.CreateObject("Continue_panel", &velko);
             return [panel] { panel->SetActive(false); };
         }},
        {"ad break",
         [](engine::Engine& e) -> std::function<void()> {
             auto* timing = &e.CreateObject("InterTiming").AddComponent<VelkoLib::InterTiming>();
             timing->isAdBreaking = true;
             return [timing] { timing->isAdBreaking = false; };
         }},
        {"buttons off",
         [](engine::Engine&) -> std::function<void()> {
             GlobalManager::Instance().CanPressUI = false;
             return [] { GlobalManager::Instance().CanPressUI = true; };
         }},
    };
    for (const Guard& g : guards) {
        SCOPED_TRACE(g.name);
        ResetSingletons();
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::AddThree;
        // The single 3 has room on both sides, so the key to the right and the drag to the left
        // would each change the board if the guard let them through.
        const Numbers before = RowBoard(2, {0, 3, 0, 0, 0});
        Play(before);
        const std::function<void()> lower = g.raise(e);
        PressKey(Key::Right);
        Drag(-60.0f, 0.0f);
        // Longer than a whole swipe takes, so one that slipped past the guard would have shown on
        // the board by now.
        Seconds(0.6f);
        EXPECT_EQ(Board(), before);
        // With the guard lowered the same key must work. This shows that the guard held the swipe
        // back and not some other fault in the setup.
        lower();
        PressKey(Key::Right);
        Settle();
        ExpectPlayedBack(before, MoveDir::Left, 3, Board());
    }
}

struct DragCase {
    float dx, dy;
    bool moves;
};

// The limit is exclusive: 31 pixels along one axis swipe and 30 do not. A drag of 40 by 40 is long
// enough but favours neither axis, so it is refused.
TEST_F(AddThreeScene, ADragSwipesOnlyWhenLongerThanThirtyPixelsAlongOneAxis) {
    const DragCase cases[] = {
        {31.0f, 0.0f, true},  {30.0f, 0.0f, false},  {40.0f, 40.0f, false},
        {0.0f, -31.0f, true}, {-10.0f, 5.0f, false},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        ResetSingletons();
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::AddThree;
        // A lone tile in the centre can move in all four directions, so an unchanged board means
        // that the drag was not taken as a swipe.
        const Numbers before = FromRows({{
            {0, 0, 0, 0, 0},
            {0, 0, 0, 0, 0},
            {0, 0, 3, 0, 0},
            {0, 0, 0, 0, 0},
            {0, 0, 0, 0, 0},
        }});
        Play(before);
        Drag(c.dx, c.dy);
        Settle();
        EXPECT_EQ(Board() != before, c.moves);
    }
}

// One swipe to the left with the score it must give and the praise picture it must bring up, if it
// earns one.
struct ScoreCase {
    const char* name;
    std::array<int, 5> row;
    bool crazy;
    int points;
    std::string banner;  // "" for no praise
};

TEST_F(AddThreeScene, MergesScoreDoubleInCrazyTimeAndTheBestOnePraises) {
    // Praise looks at the best single merge, and 96 points are too few where 192 are enough. In
    // the last case the merges give 768 and 6, so the score is 774 while the best merge is 768.
    const ScoreCase cases[] = {
        {"6+6", {6, 6, 0, 0, 0}, false, 12, ""},
        {"6+6 in Crazy Time", {6, 6, 0, 0, 0}, true, 24, ""},
        {"1+2 scores nothing", {1, 2, 0, 0, 0}, false, 0, ""},
        {"96+96 is good", {96, 96, 0, 0, 0}, false, 192, "Sprites/English/good"},
        {"48+48 is not yet", {48, 48, 0, 0, 0}, false, 96, ""},
        {"best of two merges", {384, 384, 3, 3, 0}, false, 774, "Sprites/English/wonderful"},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSingletons();
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::AddThree;
        Play(RowBoard(1, c.row), 3, 0);
        // Set after the board is up and before the key, so the swipe itself is resolved with
        // doubled points.
        if (c.crazy) global().CrazyTimeTime = 20.0f;
        PressKey(Key::Left);
        // The tiles have landed but the swipe is not finished. Score and praise belong to the
        // landing and must not wait for the check at the end.
        Seconds(0.2f);
        EXPECT_EQ(prefs().GetInt("Model3Score"), c.points);
        EXPECT_EQ(ui().scene().ScoreTxt->text, std::to_string(c.points));
        engine::GameObject* good = ui().scene().Good;
        EXPECT_EQ(good->activeSelf(), !c.banner.empty());
        if (!c.banner.empty()) {
            EXPECT_EQ(good->GetComponentInChildren<engine::Image>(true)->sprite, c.banner);
        }
        // Crazy Time is switched off before the swipe settles, so it does not run on past the
        // values checked here.
        global().CrazyTimeTime = 0.0f;
        Settle();
    }
}

TEST_F(AddThreeScene, FirstVisitTeachesThenDealsThreeTilesSavedAtOnce) {
    Enter();
    EXPECT_TRUE(Active("Canvas/Teach_Panel"));
    EXPECT_EQ(ThreeInitManager::Instance, nullptr);  // no board behind the panel
    // The visit is recorded while the panel is still open, before it has been closed.
    EXPECT_EQ(prefs().GetInt("FirstEnterModel3"), 1);
    EXPECT_FALSE(ui().scene().ScciorBtn->interactable);
    EXPECT_FALSE(ui().scene().FreashBtn->interactable);
    const int first = ui().NextNumber();
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 3);
    EXPECT_EQ(ui().threeScene().NextNumberTxt->text, std::to_string(first));

    // Closing the panel is what creates the board. The first announcement was already made behind
    // it, so the number on show does not wait for the deal.
    ui().CloseTeach();
    Frames(1);
    ASSERT_NE(ThreeInitManager::Instance, nullptr);
    const Numbers board = Board();
    EXPECT_EQ(add_three::NumberedCount(board), 3);
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            const int n = board[i][j];
            EXPECT_TRUE(n >= 0 && n <= 3);
            // An empty cell must show no text at all, not a 0, and take the colour set for empty
            // cells.
            if (n == 0) {
                EXPECT_EQ(NumberTextOf(Cell(i, j))->text, "");
                EXPECT_EQ(PictureOf(Cell(i, j))->color, init().EmptyColor);
            } else {
                EXPECT_EQ(NumberTextOf(Cell(i, j))->text, std::to_string(n));
            }
        }
    }
    // Saved and flagged before anything has grown in.
    EXPECT_EQ(prefs().GetInt("SaveModel3Panel"), 1);
    EXPECT_EQ(SavedBoard(e), board);
    EXPECT_LT(Cell(0, 0)->localScale().x, 1.0f);
    EXPECT_FALSE(global().CanPressUI);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Cell(0, 0)->localScale().x, 1.0f);
    EXPECT_FALSE(global().CanPressUI);  // the buttons wait 0.4 s
    // Brings the time since the deal to about 0.45 s, just past the 0.4 s for which the buttons
    // wait.
    Seconds(0.25f);
    EXPECT_TRUE(global().CanPressUI);
    EXPECT_TRUE(ctrl().TouchEnabled());
    EXPECT_FALSE(ui().scene().ScciorBtn->interactable);  // three tiles are not six
}

TEST_F(AddThreeScene, SavedGameIsRestoredAsItWasWithEmptyCellsEmpty) {
    const Numbers board = FromRows({{
        {1, 0, 0, 0, 1536},
        {0, 2, 0, 0, 0},
        {0, 0, 3072, 0, 0},
        {0, 0, 0, 0, 0},
        {6, 0, 0, 0, 12},
    }});
    // An empty cell's stale picture number must not make it a tile.
    std::string file = BoardFile(board);
    const std::string emptyCell = "{\"ChessNumber\":\"\",\"chessSpriteNum\":0}";
    // The first empty cell in the file is column 0, row 1, as the file runs down the columns. If
    // the text were not found, replace would throw, so the test cannot pass by accident on an
    // unaltered file.
    file.replace(file.find(emptyCell), emptyCell.size(),
                 "{\"ChessNumber\":\"\",\"chessSpriteNum\":5}");
    ASSERT_TRUE(Saving::Save("panel3.json", file));
    Saving::ForgetBoardCopy("panel3.json");
    // These are the two flags that a first visit leaves behind once its board is dealt. Together
    // with the file they make the scene restore the game instead of teaching or dealing.
    prefs().SetInt("SaveModel3Panel", 1);
    prefs().SetInt("FirstEnterModel3", 1);
    prefs().SetInt("Model3Score", 420);
    e.scenes().LoadScene("Model3");
    Frames(2);
    EXPECT_EQ(Board(), board);
    EXPECT_FLOAT_EQ(Cell(1, 0)->localScale().x, 1.0f);  // no grow
    EXPECT_EQ(NumberTextOf(Cell(1, 0))->text, "");
    EXPECT_EQ(ChessOf(Cell(1, 0))->SpriteNumber, 0);
    EXPECT_EQ(ui().scene().ScoreTxt->text, "420");
    // The picture number goes up by one with each doubling: 3 has picture 1 and 1536, nine
    // doublings later, has picture 10. The next doubling, 3072, starts again at 1.
    EXPECT_TRUE(PictureOf(Cell(4, 0))->sprite.ends_with("/10"));  // 1536
    EXPECT_TRUE(PictureOf(Cell(2, 2))->sprite.ends_with("/1"));   // 3072
    EXPECT_EQ(NumberTextOf(Cell(0, 0))->color, engine::Color(0.29f, 0.52f, 0.7f, 1.0f));
    EXPECT_EQ(NumberTextOf(Cell(1, 1))->color, engine::Color::Black());
}

struct BrokenCase {
    const char* name;
    std::string file;
};

// The saved-game flag is set but the file cannot be used. The scene must then deal a new board and
// also drop the old score and tool counts, or the new game would begin with values from the lost
// one.
TEST_F(AddThreeScene, AnUnusableSavedGameStartsAFreshOneWithFreshValues) {
    Numbers negative{};
    negative[2][2] = -3;
    // The second file is well formed but holds no tile, so being readable is not enough for a
    // board to be restored.
    const BrokenCase cases[] = {
        {"not a board file", "not json"},
        {"no tile at all", BoardFile(Numbers{})},
        {"a negative number", BoardFile(negative)},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSingletons();
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::AddThree;
        ASSERT_TRUE(Saving::Save("panel3.json", c.file));
        Saving::ForgetBoardCopy("panel3.json");
        prefs().SetInt("SaveModel3Panel", 1);
        prefs().SetInt("FirstEnterModel3", 1);
        prefs().SetInt("Model3Score", 900);
        // Set to 0 so that the 2 expected below can only come from the fresh start.
        prefs().SetInt("Model3PutoffCount", 0);
        e.scenes().LoadScene("Model3");
        Frames(2);
        EXPECT_EQ(add_three::NumberedCount(Board()), 3);
        EXPECT_EQ(prefs().GetInt("SaveModel3Panel"), 1);
        EXPECT_EQ(prefs().GetInt("Model3Score"), 0);
        EXPECT_EQ(ui().scene().ScoreTxt->text, "0");
        EXPECT_EQ(prefs().GetInt("Model3PutoffCount"), 2);
        Settle();
        EXPECT_TRUE(Idle());
    }
}

TEST_F(AddThreeScene, TheAnnouncementShowsTheBoardsLookOfItsNumber) {
    Play(CornerBlock());
    struct Case {
        int n;
        engine::Color text;
        const char* picture;
    };
    // 1 and 2 share picture 11 and are told apart by the colour of their text, so both have to be
    // compared.
    for (const Case& c :
         {Case{1, engine::Color(0.29f, 0.52f, 0.7f, 1.0f), "/11"},
          Case{2, engine::Color::Black(), "/11"}, Case{3, engine::Color::White(), "/1"}}) {
        ui().ShowNextValue(c.n);
        EXPECT_EQ(ui().threeScene().NextNumberTxt->text, std::to_string(c.n));
        EXPECT_EQ(ui().threeScene().NextNumberTxt->color, c.text);
        // The slash is part of the comparison, since without it picture 11 would also pass for
        // picture 1.
        EXPECT_TRUE(ui().threeScene().NextNumberImg->sprite.ends_with(c.picture)) << c.n;
    }
}

TEST_F(AddThreeScene, ToolButtonsComeOnOnceSixCellsHoldANumber) {
    Play(RowBoard(0, {3, 6, 12, 24, 48}), 3);
    EXPECT_FALSE(ui().scene().ScciorBtn->interactable);
    EXPECT_FALSE(ui().scene().FreashBtn->interactable);
    // Each column holds one tile, so the swipe down moves all five without a merge, and the new
    // tile brings the count from five to the six that the buttons need.
    PressKey(Key::Down);
    Settle();
    EXPECT_EQ(add_three::NumberedCount(Board()), 6);
    EXPECT_TRUE(ui().scene().ScciorBtn->interactable);
    EXPECT_TRUE(ui().scene().FreashBtn->interactable);
}

// The scissors in hand.
class AddThreeScissors : public AddThreeScene {
  protected:
    // Goes the way of the player: a stock of three, the scissors button, then the confirmation. A
    // failed assertion here leaves only this helper, not the test that called it.
    void Arm() {
        prefs().SetInt("TotalPut", 3);
        ui().PressScciorBtn();
        ui().UseToolBtn();
        Frames(1);
        ASSERT_EQ(global().SelectTool, GlobalManager::ToolSelect::Sccior);
    }
};

TEST_F(AddThreeScissors, AnEmptyCellIsNoTargetAndKeepsTheScissors) {
    Numbers board = Stuck();
    board[2][2] = 0;
    Play(board);
    Arm();
    TapCell(2, 2);
    Seconds(0.3f);
    EXPECT_EQ(global().SelectTool, GlobalManager::ToolSelect::Sccior);
    EXPECT_EQ(Board(), board);
    // The stock is charged for a cut and not for taking up the scissors, so a tap on an empty cell
    // leaves all three.
    EXPECT_EQ(prefs().GetInt("TotalPut"), 3);
}

TEST_F(AddThreeScissors, ACutEmptiesTheCellAddsNoTileAndEndsNoGame) {
    const Numbers board = FullWithOnePair();
    Play(board);
    Arm();
    // Keys do nothing while the scissors are in hand.
    PressKey(Key::Left);
    // Without the scissors this key would have merged the 1 and 2 of the top row, so the unchanged
    // board shows that swiping is off.
    EXPECT_EQ(Board(), board);
    TapCell(1, 3);
    EXPECT_EQ(global().SelectTool, GlobalManager::ToolSelect::None);
    // Input is locked while the tile is being removed and comes back within the quarter second
    // that follows.
    EXPECT_FALSE(global().CanPressUI);
    Seconds(0.25f);
    Numbers cut = board;
    cut[1][3] = 0;
    EXPECT_EQ(Board(), cut);
    EXPECT_TRUE(global().CanPressUI);
    EXPECT_TRUE(ctrl().TouchEnabled());
    EXPECT_EQ(SavedBoard(e), cut);
    EXPECT_EQ(prefs().GetInt("TotalPut"), 2);
    EXPECT_EQ(prefs().GetInt("Model3PutoffCount"), 1);
    // Long enough for a new tile and a check for the end to have happened, had the cut been
    // treated like a swipe.
    Seconds(1.0f);
    EXPECT_EQ(Board(), cut);  // no new tile, no check
    EXPECT_EQ(prefs().GetInt("SaveModel3Panel"), 1);
    EXPECT_EQ(SceneName(), "Model3");
}

TEST_F(AddThreeScene, RefreshOfAFullBoardPutsAFittingPairOnTop) {
    const Numbers board = FullWithOnePair();
    Play(board);
    prefs().SetInt("TotalFreash", 3);
    ui().PressFreashBtn();
    ui().UseToolBtn();
    EXPECT_FALSE(global().CanPressUI);
    Seconds(0.45f);
    Settle();
    ASSERT_TRUE(Idle());
    const Numbers after = Board();
    // The pair lies in column 0, rows 0 and 1, one above the other, so the shuffled full board has
    // at least one swipe left.
    EXPECT_TRUE(add_three::CanAdd(after[0][0], after[0][1]))
        << after[0][0] << " and " << after[0][1];
    // Compares the tiles without regard to their places: a refresh may move numbers about but must
    // not add, lose or change one.
    auto sorted = [](const Numbers& n) {
        std::vector<int> v;
        for (const auto& column : n) v.insert(v.end(), column.begin(), column.end());
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(after), sorted(board));
    EXPECT_EQ(SavedBoard(e), after);
    EXPECT_EQ(prefs().GetInt("Model3FreashCount"), 1);
    EXPECT_EQ(global().SelectTool, GlobalManager::ToolSelect::None);
    EXPECT_EQ(NumberTextOf(Cell(0, 0))->text, std::to_string(after[0][0]));
}

TEST_F(AddThreeScene, FillingTheLastCellWithoutAFittingPairEndsTheGame) {
    // Row 0 has one gap; swiping left closes it and the 3 fills the right end.
    Numbers board = Stuck();
    // The top row becomes 0 3 1 3 1. Swiped left it is 3 1 3 1 0, and the incoming 3 fills the end
    // beside a 1 and above a 6, so nothing fits.
    board[0][0] = 0;
    Play(board, 3, 50);
    // The closing adds the sum of all tiles to the score. Here that is 155 on the board plus the
    // new 3, or 158, and since the swipe merges nothing the score goes from 50 to 208.
    const long long sum = add_three::BoardSum(board) + 3;
    PressKey(Key::Left);
    Seconds(0.6f);
    EXPECT_TRUE(add_three::IsOver(Board()));
    EXPECT_TRUE(ui().IsGameOver());
    // The flag is cleared as soon as the game is over, before the closing has played, so the
    // finished board is not offered as a saved game.
    EXPECT_EQ(prefs().GetInt("SaveModel3Panel"), 0);
    EXPECT_FALSE(global().CanPressUI);
    EXPECT_EQ(prefs().GetInt("Model3Score"), 50 + sum);
    Seconds(add_three::ClosingDuration(Board()) + 1.0f);
    EXPECT_EQ(SceneName(), "End");
}

// The key that makes each move.
Key KeyFor(MoveDir dir) {
    // Up and Down map to the keys of the same name, while the sideways moves are crossed over, as
    // in the swipe table above.
    switch (dir) {
        case MoveDir::Up:
            return Key::Up;
        case MoveDir::Down:
            return Key::Down;
        case MoveDir::Left:
            return Key::Right;  // a swipe to the right is `Left`
        default:
            return Key::Left;
    }
}

TEST_F(AddThreeScene, WholeGamesPlayEverySwipeBackAsResolvedToTheEnd) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        ResetSingletons();
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::AddThree;
        Play(FromRows({{{0, 0, 0, 0, 0},
                        {0, 1, 0, 0, 0},
                        {0, 0, 0, 2, 0},
                        {0, 0, 0, 0, 0},
                        {3, 0, 0, 0, 0}}}));
        // The seed decides which of the legal moves is played. What the scene announces is read
        // from the scene before each swipe, so the test need not foresee it.
        const add_three::Draw pick = SeededDraw(seed);
        int swipes = 0;
        while (SceneName() == "Model3" && swipes < 2000) {
            const Numbers before = Board();
            const std::optional<MoveDir> dir = add_three::RandomMove(before, pick);
            ASSERT_TRUE(dir.has_value()) << "a board with no move must have ended";
            // Announcement and score have to be read before the key is pressed, because the swipe
            // places this number, shows the next one and adds its points.
            const int announced = ui().NextNumber();
            const int score = prefs().GetInt("Model3Score");
            const add_three::Slid slid = add_three::SlideBoard(before, *dir, false);
            PressKey(KeyFor(*dir));
            Seconds(0.6f);
            ++swipes;
            // Leaves before the comparisons below: once the game is over, the closing has added
            // the sum of the board to the score, which no longer equals the points of the swipe.
            if (add_three::IsOver(Board())) break;
            if (ui().scene().crazyTimePanel->activeSelf()) {
                // A full Crazy Time round offers its doubling: declined here.
                ui().CrazyTimeCancel();
                Seconds(0.1f);
            }
            // Stops at once when the scene is not ready, since later swipes would be refused and
            // bury the cause. The message gives the locks that may still be closed.
            ASSERT_TRUE(Idle()) << "swipe " << swipes << " canPress " << global().CanPressUI
                                << " touch " << ctrl().TouchEnabled() << " busy " << ctrl().Busy()
                                << " crazy " << global().crazyTimeOfferPending;
            ExpectPlayedBack(before, *dir, announced, Board());
            ASSERT_EQ(prefs().GetInt("Model3Score"), score + slid.points);
            ASSERT_EQ(SavedBoard(e), Board());
        }
        // Also catches a game cut off by the limit of 2000 swipes, because the flag stays set
        // while a game is running.
        EXPECT_EQ(prefs().GetInt("SaveModel3Panel"), 0);
        Seconds(add_three::ClosingDuration(Board()) + 1.0f);
        EXPECT_EQ(SceneName(), "End");
        EXPECT_GT(swipes, 20);
    }
}

// No swipe can set off the check on a full stuck board, so the scene has to make it after
// restoring. Otherwise the player would sit before a board that accepts nothing and never ends.
TEST_F(AddThreeScene, ARestoredBoardWithNoSwipeLeftEndsTheGame) {
    PrepareSavedGame(Stuck());
    e.scenes().LoadScene("Model3");
    Seconds(1.0f);
    EXPECT_FALSE(global().CanPressUI);
    EXPECT_EQ(prefs().GetInt("SaveModel3Panel"), 0);
    Seconds(add_three::ClosingDuration(Stuck()) + 1.0f);
    EXPECT_EQ(SceneName(), "End");
}

TEST_F(AddThreeScene, RestartStartsAFreshGameWithFreshValues) {
    Play(RowBoard(0, {3, 6, 12, 24, 48}), 3, 300);
    // Used up on purpose, so that the 2 expected after the restart shows that the tool count was
    // refilled.
    prefs().SetInt("Model3PutoffCount", 0);
    ui().PressRestart();
    Frames(3);
    ASSERT_EQ(SceneName(), "Model3");
    // Three tiles instead of the five from before: the old board is dropped and a new one dealt,
    // although a saved game was there.
    EXPECT_EQ(add_three::NumberedCount(Board()), 3);
    EXPECT_EQ(prefs().GetInt("Model3Score"), 0);
    EXPECT_EQ(prefs().GetInt("Model3PutoffCount"), 2);
    EXPECT_EQ(prefs().GetInt("Model3FreashCount"), 2);
    EXPECT_EQ(prefs().GetInt("Model3PlayCount"), 1);
    EXPECT_EQ(ui().scene().ScoreTxt->text, "0");
}

}  // namespace
}  // namespace add_three_test
