// Every mode stores a move whole, through the program: leaving the scene in
// the middle of a move keeps the state before it, quitting in the middle
// plays it to its end, and either way the restored board and the stored
// score belong to one moment of the game.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "program_run.hpp"

namespace {

struct MoveCase {
    const char* mode;
    const char* scene;
    const char* file;
    const char* initKey;
    const char* scoreKey;
    const char* firstKey;
    std::array<std::array<int, 5>, 5> rows;  // from the top; 0 an empty cell
    const char* move;
    float midMove;  // seconds after the input: points scored, the board not yet at rest
};

// Moves in several steps (merges, falls, new tiles or a cascade), each
// leaving the game going.
const MoveCase kCases[] = {
    {"MatchTwo",
     "Model2",
     "panel2.json",
     "SaveModel2Panel",
     "Model2Score",
     "FirstEnterModel2",
     {{{32, 128, 32, 128, 256},
       {64, 256, 64, 256, 64},
       {32, 128, 32, 128, 32},
       {64, 256, 64, 256, 64},
       {256, 128, 32, 128, 32}}},
     "drag -4.2 -6.2 -2.1 -4.1",
     0.25f},
    {"AddThree",
     "Model3",
     "panel3.json",
     "SaveModel3Panel",
     "Model3Score",
     "FirstEnterModel3",
     {{{3, 3, 48, 12, 24},
       {48, 12, 24, 48, 12},
       {24, 48, 12, 24, 48},
       {12, 24, 48, 12, 24},
       {48, 12, 24, 48, 0}}},
     "key left",
     0.25f},
    {"MergeSeven",
     "Model7",
     "panel7.json",
     "ModeSevenInit",
     "ModeSevenScore",
     "ModeSevenFirst",
     {{{2, 0, 2, 6, 5}, {6, 3, 6, 5, 6}, {5, 3, 5, 6, 5}, {6, 5, 6, 5, 6}, {5, 6, 5, 6, 5}}},
     "place 1 0",
     0.5f},
    {"MakeTen",
     "OtherMode",
     "panel10.json",
     "ModeTenInit",
     "ModeTenScore",
     "ModeTenFirst",
     {{{10, 20, 40, 80, 160},
       {320, 640, 1280, 2560, 160},
       {10240, 20480, 40960, 81920, 163840},
       {327680, 655360, 1310720, 2621440, 5242880},
       {10485760, 3, 3, 4, 40}}},
     "drag -2.1 -6.2 2.1 -6.2",
     0.45f},
    {"TwoN",
     "OtherMode",
     "panel2N.json",
     "ModeTwonInit",
     "ModeTwonScore",
     "ModeTwonFirst",
     {{{16, 32, 16, 32, 64},
       {32, 16, 32, 16, 64},
       {64, 32, 16, 32, 16},
       {64, 16, 32, 16, 32},
       {64, 32, 16, 32, 16}}},
     "drag -4.2 -2.0 -4.2 -6.2",
     0.5f},
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.mode; }

constexpr int kScoreBefore = 100;

class MoveCommit : public ::testing::TestWithParam<MoveCase> {
  protected:
    // A folder holding the case's board as a saved game with its score.
    std::filesystem::path Prepare() {
        const MoveCase& c = GetParam();
        const auto& folder = run_.NewFolder();
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                const int n = c.rows[j][i];
                items.push_back(
                    {{"ChessNumber", n == 0 ? "" : std::to_string(n)}, {"chessSpriteNum", n % 10}});
            }
        }
        std::ofstream(folder / c.file) << nlohmann::ordered_json{{"Items", items}}.dump();
        std::ostringstream script;
        script << "pref set " << c.firstKey << " 1\npref set " << c.initKey << " 1\npref set "
               << c.scoreKey << ' ' << kScoreBefore << '\n';
        run_.Run(folder, script.str(), 3);
        return folder;
    }
    std::string Enter() const {
        return std::string("mode ") + GetParam().mode + "\nscene " + GetParam().scene +
               "\nsettle\n";
    }
    // The move is made and `then` follows once it has scored, mid-move.
    std::string MidMove(const std::string& then) const {
        const MoveCase& c = GetParam();
        std::ostringstream script;
        script << Enter() << c.move << "\nwait " << c.midMove << "\npref get " << c.scoreKey
               << "\ndump\n"
               << then;
        return script.str();
    }
    // What a new run of the program restores: the stored score and the board.
    std::pair<int, nlohmann::json> Restored(const std::filesystem::path& folder) {
        const auto lines =
            run_.Run(folder, Enter() + "pref get " + GetParam().scoreKey + "\ndump\n", 11);
        return {Score(lines), Board(lines)};
    }
    static int Score(const std::vector<nlohmann::json>& lines) {
        for (const auto& j : lines) {
            if (j.contains("pref") && !j["value"].is_null()) return j["value"].get<int>();
        }
        return -1;
    }
    static nlohmann::json Board(const std::vector<nlohmann::json>& lines) {
        const auto dumps = ProgramRun::Dumps(lines);
        return dumps.empty() ? nlohmann::json() : dumps.back()["board"];
    }
    static nlohmann::json Columns(const MoveCase& c) {
        nlohmann::json columns = nlohmann::json::array();
        for (int i = 0; i < 5; ++i) {
            nlohmann::json column = nlohmann::json::array();
            for (int j = 0; j < 5; ++j) column.push_back(c.rows[j][i]);
            columns.push_back(column);
        }
        return columns;
    }
    // The in-memory score had moved and the board was still busy.
    static void ExpectMidMove(const std::vector<nlohmann::json>& lines) {
        EXPECT_GT(Score(lines), kScoreBefore) << "no points yet at the chosen moment";
        const auto dumps = ProgramRun::Dumps(lines);
        ASSERT_FALSE(dumps.empty());
        EXPECT_FALSE(dumps.back()["canPressUI"].get<bool>()) << "the move had ended already";
    }

    ProgramRun run_;
};

TEST_P(MoveCommit, LeavingMidMoveKeepsTheStateBeforeTheMove) {
    const auto folder = Prepare();
    ExpectMidMove(run_.Run(folder, MidMove("scene Start\nsettle\n"), 5));
    const auto [score, board] = Restored(folder);
    EXPECT_EQ(score, kScoreBefore);
    EXPECT_EQ(board, Columns(GetParam()));
}

TEST_P(MoveCommit, QuittingMidMovePlaysItToItsEnd) {
    // The same move played to rest gives the state after it.
    const auto played = Prepare();
    const auto atRest = run_.Run(
        played,
        Enter() + GetParam().move + "\nsettle\npref get " + GetParam().scoreKey + "\ndump\n", 5);
    const int scoreAfter = Score(atRest);
    const nlohmann::json boardAfter = Board(atRest);
    ASSERT_GT(scoreAfter, kScoreBefore);
    ASSERT_NE(boardAfter, Columns(GetParam()));

    const auto quit = Prepare();
    ExpectMidMove(run_.Run(quit, MidMove("quit\n"), 5));
    const auto [score, board] = Restored(quit);
    EXPECT_EQ(score, scoreAfter);
    EXPECT_EQ(board, boardAfter);
}

// Plus One's tools: the charge of a cut or a refresh and the board it changes
// are one move, so leaving before the board is calm keeps both as they were.
struct ToolCase {
    const char* name;
    const char* button;
    const char* use;       // what follows the tool panel's confirm button
    const char* stockKey;  // the stock across games
    const char* gameKey;   // uses left in this game
    float midMove;         // seconds after the use: charged, the board not yet calm
};

const ToolCase kToolCases[] = {
    {"Scissors", "PressScciorBtn", "cell 2 2", "TotalPut", "Model1PutoffCount", 0.3f},
    {"Refresh", "PressFreashBtn", "", "TotalFreash", "Model1FreashCount", 0.1f},
};

void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

class PlusOneToolCommit : public ::testing::TestWithParam<ToolCase> {
  protected:
    static constexpr int kStock = 3;
    // Neighbours never match, so a cut or a shuffle is all the move does.
    static int Cell(int column, int row) { return (column + row) % 5 + 1; }
    std::filesystem::path Prepare() {
        const auto& folder = run_.NewFolder();
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                items.push_back({{"ChessNumber", std::to_string(Cell(i, j))},
                                 {"chessSpriteNum", Cell(i, j)}});
            }
        }
        std::ofstream(folder / "panel1.json") << nlohmann::ordered_json{{"Items", items}}.dump();
        std::ostringstream script;
        script << "pref set FirstEnterModel1 1\npref set SaveModel1Panel 1\npref set "
               << GetParam().stockKey << ' ' << kStock << "\npref set " << GetParam().gameKey
               << " 2\n";
        run_.Run(folder, script.str(), 3);
        return folder;
    }
    static std::string Enter() { return "mode PlusOne\nscene Model1\nsettle\n"; }
    std::string Values() const {
        return std::string("pref get ") + GetParam().stockKey + "\npref get " +
               GetParam().gameKey + "\n";
    }
    static std::vector<int> Stored(const std::vector<nlohmann::json>& lines) {
        std::vector<int> values;
        for (const auto& j : lines) {
            if (j.contains("pref")) values.push_back(j["value"].is_null() ? -1 : j["value"].get<int>());
        }
        return values;
    }
    static nlohmann::json Board(const std::vector<nlohmann::json>& lines) {
        const auto dumps = ProgramRun::Dumps(lines);
        return dumps.empty() ? nlohmann::json() : dumps.back()["board"];
    }
    ProgramRun run_;
};

TEST_P(PlusOneToolCommit, LeavingBeforeTheBoardIsCalmKeepsChargeAndBoardTogether) {
    const ToolCase& c = GetParam();
    const auto folder = Prepare();
    const auto before = run_.Run(folder, Enter() + Values() + "dump\n", 5);
    std::ostringstream script;
    script << Enter() << "click " << c.button << "\nsettle\nclick UseToolBtn\n"
           << c.use << "\nwait " << c.midMove << '\n'
           << Values() << "scene Start\nsettle\n";
    const auto mid = run_.Run(folder, script.str(), 5);
    // In memory the tool had been paid for when the scene was left.
    ASSERT_EQ(Stored(mid).at(0), kStock - 1) << "the tool was not used at the chosen moment";

    const auto after = run_.Run(folder, Enter() + Values() + "dump\n", 5);
    EXPECT_EQ(Stored(after), Stored(before));
    EXPECT_EQ(Board(after), Board(before));
}

INSTANTIATE_TEST_SUITE_P(Tools, PlusOneToolCommit, ::testing::ValuesIn(kToolCases),
                         [](const ::testing::TestParamInfo<ToolCase>& info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Modes, MoveCommit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                             return std::string(info.param.mode);
                         });

}  // namespace
