// Board files: byte layout, column-major order, the Merge Seven rule, the
// round trip, and what a broken file does to a resumed game.
#include "core/saving.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/json_helper.hpp"
#include "core_fixture.hpp"
#include "platform/data_folder.hpp"
#include "platform/store/settings_store.hpp"

namespace core_test {
namespace {

class SavingTest : public CoreTest {
  protected:
    std::filesystem::path FileOf(const std::string& name) { return *e.dataFolder().Path(name); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(FileOf(name), std::ios::binary) << text;
    }
    std::string Read(const std::string& name) { return Saving::Load(name); }
    // Files in the data folder whose name starts with prefix.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(e.dataFolder().Root())) {
            const std::string n = entry.path().filename().string();
            if (n.rfind(prefix, 0) == 0) out.push_back(n);
        }
        return out;
    }
    // A valid board text with `count` cells numbered by their index.
    static std::string BoardText(int count, const std::string& odd = "", int oddAt = -1) {
        std::vector<ChessSave> cells;
        for (int k = 0; k < count; ++k) {
            cells.push_back({k == oddAt ? odd : std::to_string(k + 1), k % 10});
        }
        return JsonHelper::ToJson(cells, true);
    }
};

TEST_F(SavingTest, WrittenBytesAreIndentedWrapperWithFieldOrder) {
    const std::vector<ChessSave> cells = {{"12", 2}, {"", 0}};
    EXPECT_EQ(JsonHelper::ToJson(cells, true),
              "{\n"
              "    \"Items\": [\n"
              "        {\n"
              "            \"ChessNumber\": \"12\",\n"
              "            \"chessSpriteNum\": 2\n"
              "        },\n"
              "        {\n"
              "            \"ChessNumber\": \"\",\n"
              "            \"chessSpriteNum\": 0\n"
              "        }\n"
              "    ]\n"
              "}");
    EXPECT_EQ(
        JsonHelper::ToJson(cells),
        R"({"Items":[{"ChessNumber":"12","chessSpriteNum":2},{"ChessNumber":"","chessSpriteNum":0}]})");
    EXPECT_EQ(JsonHelper::FromJson<ChessSave>(JsonHelper::ToJson(cells)), cells);
}

TEST_F(SavingTest, BoardIsWrittenColumnByColumnAndReadBack) {
    const ChessGrid grid = MakeBoard();
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) SetTile(grid, i, j, 10 * i + j + 1, (10 * i + j + 1) % 10);
    }
    ASSERT_TRUE(Saving::SavingPanel(grid, "panel1.json"));
    const auto cells = JsonHelper::FromJson<ChessSave>(Read("panel1.json"));
    ASSERT_EQ(cells.size(), 25u);
    EXPECT_EQ(cells[0].ChessNumber, "1");   // [0, 0]
    EXPECT_EQ(cells[4].ChessNumber, "5");   // [0, 4]
    EXPECT_EQ(cells[5].ChessNumber, "11");  // [1, 0]
    EXPECT_EQ(cells[6].ChessNumber, "12");  // [1, 1]
    EXPECT_EQ(cells[6].chessSpriteNum, 2);

    ChessGrid other = MakeBoard();
    ASSERT_TRUE(Saving::LoadingPanel("panel1.json", other, {}));
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(ChessOf(other[i][j])->RealNum, ChessOf(grid[i][j])->RealNum);
            EXPECT_EQ(ChessOf(other[i][j])->SpriteNumber, ChessOf(grid[i][j])->SpriteNumber);
        }
    }
}

TEST_F(SavingTest, EmptyCellsAreToldByTheirNumberNotTheirPicture) {
    const ChessGrid grid = MakeBoard();
    SetTile(grid, 0, 0, 0, 0, false);     // empty cell
    SetTile(grid, 0, 1, 3000, 0, false);  // a number whose picture is missing
    const auto cells = Saving::BoardToSaves(grid, false);
    EXPECT_EQ(cells[0], (ChessSave{"", 0}));
    EXPECT_EQ(cells[1], (ChessSave{"3000", 0}));

    ASSERT_TRUE(Saving::SavingPanel(grid, "panel3.json"));
    ChessGrid back = MakeBoard();
    SetTile(back, 0, 0, 5, 5);
    ASSERT_TRUE(Saving::LoadingPanel("panel3.json", back, {}));
    EXPECT_EQ(ChessOf(back[0][0])->RealNum, 0);
    EXPECT_EQ(ChessOf(back[0][0])->SpriteNumber, 0);
    EXPECT_EQ(ChessOf(back[0][1])->RealNum, 3000);
}

TEST_F(SavingTest, MergeSevenKeepsPicturesOnlyBelowSeven) {
    GlobalManager::Instance().SelectMode = GlobalManager::Mode::MergeSeven;
    const ChessGrid grid = MakeBoard();
    SetTile(grid, 0, 0, 6, 6);
    SetTile(grid, 0, 1, 7, 7);
    SetTile(grid, 0, 2, 9, 4);
    SetTile(grid, 0, 3, 5, 5);
    NumberTextOf(grid[0][3])->text.clear();  // Merge Seven: an empty text is an empty cell
    ASSERT_TRUE(Saving::SavingPanel(grid, "panel7.json"));
    const auto cells = JsonHelper::FromJson<ChessSave>(Read("panel7.json"));
    EXPECT_EQ(cells[0], (ChessSave{"6", 6}));
    EXPECT_EQ(cells[1], (ChessSave{"7", 0}));
    EXPECT_EQ(cells[2], (ChessSave{"9", 0}));
    EXPECT_EQ(cells[3], (ChessSave{"", 0}));

    // Reading applies the same rule to a file that holds a picture for 7.
    std::vector<ChessSave> file(25, ChessSave{"", 0});
    file[0] = {"7", 3};
    file[1] = {"2", 2};
    Write("panel7.json", JsonHelper::ToJson(file, true));
    ChessGrid back = MakeBoard();
    ASSERT_TRUE(Saving::LoadingPanel("panel7.json", back, {}));
    EXPECT_EQ(ChessOf(back[0][0])->RealNum, 7);
    EXPECT_EQ(ChessOf(back[0][0])->SpriteNumber, 0);
    EXPECT_EQ(ChessOf(back[0][1])->SpriteNumber, 2);
}

TEST_F(SavingTest, BrokenBoardFilesStartAFreshGameAndAreKeptAside) {
    struct Case {
        std::string what;
        std::optional<std::string> text;  // nullopt: no file
        bool keptAside;
    };
    const std::string good = BoardText(25);
    const std::vector<Case> cases = {
        {"missing", std::nullopt, false},
        {"truncated", good.substr(0, good.size() / 2), true},
        {"not JSON", "hello", true},
        {"array at the top", "[]", true},
        {"24 cells", BoardText(24), true},
        {"26 cells", BoardText(26), true},
        {"number with letters", BoardText(25, "12a", 7), true},
        {"number with a fraction", BoardText(25, "1.5", 3), true},
        {"number as JSON number", R"({"Items":[{"ChessNumber":5,"chessSpriteNum":0}]})", true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(FileOf("panel2.json"));
        for (const auto& n : FilesStartingWith("panel2.json.corrupt")) {
            std::filesystem::remove(e.dataFolder().Root() / n);
        }
        if (c.text) Write("panel2.json", *c.text);
        prefs().SetInt("SaveModel2Panel", 1);
        ChessGrid grid = MakeBoard();
        SetTile(grid, 1, 1, 4, 4);
        EXPECT_FALSE(Saving::RestoreBoard("SaveModel2Panel", "panel2.json", grid)) << c.what;
        EXPECT_EQ(prefs().GetInt("SaveModel2Panel"), 0) << c.what;
        EXPECT_EQ(ChessOf(grid[1][1])->RealNum, 4) << c.what << ": tiles untouched";
        EXPECT_EQ(FilesStartingWith("panel2.json.corrupt").size(), c.keptAside ? 1u : 0u) << c.what;
        EXPECT_FALSE(std::filesystem::exists(FileOf("panel2.json"))) << c.what;
    }
}

// Plus One boards are full and their numbers are what taps can reach; a file
// beyond that, or not a regular file of a board's size, is broken: a fresh
// game starts and the file is kept aside for inspection.
TEST_F(SavingTest, BoardsNoGameReachesAndOddFilesAreBrokenAndKeptAside) {
    struct Case {
        std::string what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const auto text = [this](std::string t) {
        return [t](const std::filesystem::path& p) { std::ofstream(p, std::ios::binary) << t; };
    };
    const std::vector<Case> cases = {
        {"an empty cell", text(BoardText(25, "", 12))},
        {"a zero cell", text(BoardText(25, "0", 3))},
        {"a negative cell", text(BoardText(25, "-4", 0))},
        {"a cell of 1000", text(BoardText(25, "1000", 24))},
        {"a cell of INT32_MAX", text(BoardText(25, "2147483647", 5))},
        {"a link to /dev/zero",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"a file of 1 MB", text(std::string(1 << 20, ' ') + BoardText(25))},
    };
    ASSERT_TRUE(e.dataFolder().Ensure());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& n : FilesStartingWith("panel1.json")) {
            std::filesystem::remove_all(e.dataFolder().Root() / n);
        }
        c.make(FileOf("panel1.json"));
        prefs().SetInt("SaveModel1Panel", 1);
        ChessGrid grid = MakeBoard();
        EXPECT_FALSE(Saving::RestoreBoard("SaveModel1Panel", "panel1.json", grid));
        EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 0);
        EXPECT_EQ(FilesStartingWith("panel1.json.corrupt").size(), 1u);
        EXPECT_FALSE(engine::PathExists(FileOf("panel1.json")));
    }
}

// Each mode reads only what its rules can reach: up to its largest tile, and
// empty cells only where a calm board has them; anything else is a broken
// file (set aside, a fresh game).
TEST_F(SavingTest, EachModeReadsOnlyCellsItsRulesReach) {
    struct Mode {
        const char* file;
        const char* top;     // the largest tile
        const char* beyond;  // one more
        bool holes;
    };
    const Mode modes[] = {
        {"panel1.json", "999", "1000", false},
        {"panel2.json", "1073741824", "1073741825", false},
        {"panel3.json", "1610612736", "1610612737", true},
        {"panel7.json", "7", "8", true},
        {"panel10.json", "2147483647", "2147483648", false},
        {"panel2N.json", "1073741824", "1073741825", false},
    };
    for (const Mode& m : modes) {
        const struct {
            std::string cell;
            bool readable;
        } cells[] = {{m.top, true}, {m.beyond, false}, {"", m.holes}, {"0", false}, {"-2", false}};
        for (const auto& c : cells) {
            SCOPED_TRACE(std::string(m.file) + " with a cell '" + c.cell + "'");
            Saving::ForgetBoardCopy(m.file);
            // Every other cell holds a number each mode reaches.
            std::vector<ChessSave> board(25, ChessSave{"4", 3});
            board[6].ChessNumber = c.cell;
            Write(m.file, JsonHelper::ToJson(board, true));
            std::vector<ChessSave> read;
            std::string error;
            bool broken = false;
            EXPECT_EQ(Saving::ReadBoardCells(m.file, read, error, &broken), c.readable) << error;
            EXPECT_EQ(broken, !c.readable);
        }
    }
}

// The board file follows the committed values: when a stop left it showing
// the board from before the last move, or broken, the board stored with the
// values is restored and the file repaired. A file written by someone else
// (a prepared position) is used as it is.
TEST_F(SavingTest, ABoardFileOlderThanTheValuesIsRepairedFromTheStoredCopy) {
    ChessGrid before = MakeBoard();
    ChessGrid after = MakeBoard();
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            SetTile(before, i, j, 1 + (i + j) % 3, 1);
            SetTile(after, i, j, 2 + (i * j) % 4, 2);
        }
    }
    const auto numberRestored = [this] {
        ChessGrid grid = MakeBoard();
        EXPECT_TRUE(Saving::RestoreBoard("SaveModel1Panel", "panel1.json", grid));
        return ChessOf(grid[2][3])->RealNum;
    };
    struct Case {
        std::string what;
        std::function<void()> spoil;  // after the two saves
        int expected;                 // the number of cell [2, 3] restored
        bool keptAside;
    };
    EXPECT_TRUE(Saving::SavingPanel(before, "panel1.json"));
    const std::string staleText = Read("panel1.json");
    const std::vector<Case> cases = {
        {"file from before the move", [&] { Write("panel1.json", staleText); }, 2 + 6 % 4, false},
        {"file missing", [&] { std::filesystem::remove(FileOf("panel1.json")); }, 2 + 6 % 4, false},
        {"file broken", [&] { Write("panel1.json", "{\"Items\": ["); }, 2 + 6 % 4, true},
        {"position written from outside", [&] { Write("panel1.json", BoardText(25)); }, 14, false},
        {"file as saved", [] {}, 2 + 6 % 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& n : FilesStartingWith("panel1.json.corrupt")) {
            std::filesystem::remove(e.dataFolder().Root() / n);
        }
        ASSERT_TRUE(Saving::SavingPanel(before, "panel1.json"));
        ASSERT_TRUE(Saving::SavingPanel(after, "panel1.json"));
        c.spoil();
        prefs().SetInt("SaveModel1Panel", 1);
        EXPECT_EQ(numberRestored(), c.expected);
        EXPECT_EQ(FilesStartingWith("panel1.json.corrupt").size(), c.keptAside ? 1u : 0u);
        // The file now agrees with what was restored.
        std::vector<ChessSave> cells;
        std::string error;
        ASSERT_TRUE(Saving::ParseBoard(Read("panel1.json"), cells, error)) << error;
        EXPECT_EQ(cells[2 * 5 + 3].ChessNumber, std::to_string(c.expected));
    }
}

// Inside a move the file waits for the move's commit, and a move given up
// leaves the file as it was.
TEST_F(SavingTest, InsideAMoveTheFileFollowsTheCommit) {
    ChessGrid grid = MakeBoard();
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) SetTile(grid, i, j, 1, 1);
    ASSERT_TRUE(Saving::SavingPanel(grid, "panel1.json"));
    const std::string first = Read("panel1.json");
    SetTile(grid, 0, 0, 5, 5);
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "rolled back");
        prefs().BeginMove();
        ASSERT_TRUE(Saving::SavingPanel(grid, "panel1.json"));
        EXPECT_EQ(Read("panel1.json"), first);
        if (commit) {
            prefs().CommitMove();
            EXPECT_NE(Read("panel1.json"), first);
        } else {
            prefs().RollbackMove();
            EXPECT_EQ(Read("panel1.json"), first);
        }
    }
}

// A move that saves twice (a blast, then the settled board) writes its file
// once, with the last board: a stop after the commit, before that write,
// restores the committed board, never the one saved in between.
TEST_F(SavingTest, AMoveThatSavesTwiceWritesOnlyItsLastBoard) {
    const auto filled = [this](int number) {
        ChessGrid grid = MakeBoard();
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) SetTile(grid, i, j, number, number);
        return grid;
    };
    const auto restored = [this] {
        ChessGrid grid = MakeBoard();
        EXPECT_TRUE(Saving::RestoreBoard("SaveModel1Panel", "panel1.json", grid));
        return ChessOf(grid[1][1])->RealNum;
    };
    prefs().SetInt("SaveModel1Panel", 1);
    ASSERT_TRUE(Saving::SavingPanel(filled(1), "panel1.json"));

    prefs().BeginMove();
    ASSERT_TRUE(Saving::SavingPanel(filled(2), "panel1.json"));
    // Work queued behind the commit sees the files as a stop there leaves them.
    int restoredByAStop = 0;
    prefs().AfterCommit([&] { restoredByAStop = restored(); });
    ASSERT_TRUE(Saving::SavingPanel(filled(3), "panel1.json"));
    prefs().CommitMove();
    EXPECT_EQ(restoredByAStop, 3);
    EXPECT_EQ(restored(), 3);
}

TEST_F(SavingTest, RestoreNeedsTheKeyAndReadsAGoodFile) {
    Write("panel1.json", BoardText(25));
    ChessGrid grid = MakeBoard();
    EXPECT_FALSE(Saving::RestoreBoard("SaveModel1Panel", "panel1.json", grid));
    EXPECT_EQ(ChessOf(grid[0][0])->RealNum, 0);
    prefs().SetInt("SaveModel1Panel", 1);
    EXPECT_TRUE(Saving::RestoreBoard("SaveModel1Panel", "panel1.json", grid));
    EXPECT_EQ(ChessOf(grid[0][0])->RealNum, 1);
    EXPECT_EQ(ChessOf(grid[4][4])->RealNum, 25);
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 1);
}

TEST_F(SavingTest, LoadReportsAReadFailureAsAnArgumentError) {
    EXPECT_THROW(Saving::Load("panel10.json"), std::invalid_argument);
    EXPECT_THROW(Saving::Load("../escape.json"), std::invalid_argument);
}

TEST_F(SavingTest, FailedWriteIsReportedAndKeepsTheOldFile) {
    const ChessGrid grid = MakeBoard();
    SetTile(grid, 0, 0, 1, 1);
    ASSERT_TRUE(Saving::SavingPanel(grid, "panel1.json"));
    const std::string before = Read("panel1.json");
    EXPECT_FALSE(Saving::SavingPanel(grid, "bad/name.json"));
    // A folder where the file should be: the rename fails.
    std::filesystem::create_directory(FileOf("panel2.json"));
    EXPECT_FALSE(Saving::SavingPanel(grid, "panel2.json"));
    EXPECT_EQ(Read("panel1.json"), before);
}

}  // namespace
}  // namespace core_test
