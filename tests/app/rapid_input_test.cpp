// Taps, drags and keys fired while a move resolves: in every mode the move
// ends as if they had not come, and the same inputs given once the board has
// settled then do what they do there. Each run is the program itself,
// headless and seeded, in a fresh data folder; the board, the score texts,
// the stored values and the board file are compared.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/global_manager.hpp"
#include "program_run.hpp"

namespace {

namespace fs = std::filesystem;
using GM = GlobalManager;

// Inputs of every kind the game takes: a tap on a cell, a quick drag, keys
// that swipe, choose, restart and confirm.
constexpr const char* kRapidInputs =
    "cell 2 2\n"
    "drag -4.2 2.2 -2.1 2.2 0.05\n"
    "cell 0 4\n"
    "key left\n"
    "key up\n"
    "key d\n"
    "key 1\n"
    "key enter\n"
    "key r\n"
    "key enter\n";

struct Case {
    const char* name;
    GM::Mode mode;
    std::uint64_t seed;
    // Up to the first move's start, from the mode's seeded replay.
    const char* setUp;
    // One move that resolves over several frames.
    const char* move;
};

const Case kCases[] = {
    {"PlusOne", GM::Mode::PlusOne, 5,
     "pref set FirstEnterGame 1\npref set FirstEnterModel1 1\nmode PlusOne\nscene Model1\n",
     "cell 2 3\n"},
    {"MatchTwo", GM::Mode::MatchTwo, 11,
     "pref set FirstEnterGame 1\nscene Start\nsettle\nclick PlayMode2\nsettle\n"
     "click CloseTeach\n",
     "drag 0.0 2.2 -2.1 0.1\n"},
    {"AddThree", GM::Mode::AddThree, 33,
     "pref set FirstEnterGame 1\nscene Start\nsettle\nclick PlayMode3\nsettle\n"
     "click CloseTeach\n",
     "key down\n"},
    {"MergeSeven", GM::Mode::MergeSeven, 11,
     "pref set FirstEnterGame 1\npref set ModeSevenFirst 1\nmode MergeSeven\nscene Model7\n"
     "settle\nturn\nsettle\nplace 3 2\nsettle\nturn\nsettle\nturn\nsettle\nturn\nsettle\n"
     "place 4 1\nsettle\nplace 1 4\nsettle\nplace 4 2\nsettle\nplace 1 1\nsettle\n"
     "turn\nsettle\nturn\nsettle\nturn\n",
     "place 3 1\n"},
    {"MakeTen", GM::Mode::MakeTen, 10,
     "pref set FirstEnterGame 1\nsettle\nclick PlayMode10\nsettle\nclick CloseTeach\n",
     "press -4.2 -6.2\nmove -4.2 -4.1\nmove -4.2 -2.0\nmove -2.1 -2.0\nmove -2.1 -4.1\n"
     "move 0.0 -6.2\nrelease\n"},
    {"TwoN", GM::Mode::TwoN, 20,
     "pref set FirstEnterGame 1\nsettle\nclick PlayMode2N\nsettle\nclick CloseTeach\n",
     "press -4.2 2.2\nmove -4.2 0.1\nmove -4.2 -2.0\nrelease\n"},
};

// What a run leaves behind at one point: the dump's board and texts that
// carry game values, and the mode's stored values.
struct Snapshot {
    nlohmann::json board;
    std::string score;
    std::string best;
    std::vector<nlohmann::json> prefs;
    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << "board " << s.board.dump() << " score " << s.score << " best " << s.best << " prefs "
        << nlohmann::json(s.prefs).dump();
}

std::string PrefLines(const GM::ModeKeys& keys) {
    std::string lines;
    for (const char* key : {keys.Score, keys.Best, keys.Number, keys.Init, keys.Sccior, keys.Freash,
                            keys.RoundScore, keys.RoundNum}) {
        lines += std::string("pref get ") + key + "\n";
    }
    return lines;
}

class RapidInput : public ::testing::TestWithParam<Case> {
  protected:
    // Runs the script in a fresh data folder; the output's JSON lines, and
    // the board file's text afterwards.
    std::vector<nlohmann::json> Run(const std::string& script, std::string& boardFile) {
        const fs::path& dir = run_.NewFolder();
        auto lines = run_.Run(dir, script, GetParam().seed);
        std::ifstream file(dir / GM::KeysOf(GetParam().mode)->File);
        boardFile.assign(std::istreambuf_iterator<char>(file), {});
        return lines;
    }

    // Splits the output at each dump: the dump and the prefs read after it.
    static std::vector<Snapshot> Snapshots(const std::vector<nlohmann::json>& lines) {
        std::vector<Snapshot> out;
        for (const auto& j : lines) {
            if (j.contains("pref")) {
                if (!out.empty()) out.back().prefs.push_back(j);
            } else if (j.contains("board")) {
                const auto& texts = j["texts"];
                out.push_back({j["board"], texts.value("ScoreTxt", ""),
                               texts.value("BestScoreTxt", ""), {}});
            }
        }
        return out;
    }

    ProgramRun run_;
};

TEST_P(RapidInput, InputsDuringAMoveChangeNothing) {
    const Case& c = GetParam();
    const std::string prefs = PrefLines(*GM::KeysOf(c.mode));
    const std::string head = std::string(c.setUp) + "settle\ndump\n" + c.move;
    const std::string tail =
        std::string("dump\n") + prefs + kRapidInputs + "settle\ndump\n" + prefs;

    std::string rapidBoard, calmBoard;
    // The inputs arrive while the move still runs (checked by the first dump).
    const auto rapid = Run(head + "dump\n" + kRapidInputs + "settle\n" + tail, rapidBoard);
    const auto calm = Run(head + "settle\n" + tail, calmBoard);

    std::vector<const nlohmann::json*> dumps;
    for (const auto& j : rapid) {
        if (j.contains("board")) dumps.push_back(&j);
    }
    ASSERT_GE(dumps.size(), 2u);
    EXPECT_FALSE((*dumps[1])["canPressUI"].get<bool>()) << "the move had ended before the inputs";

    // rapid: before, during, after the move, at the end; calm: before, after, end.
    const std::vector<Snapshot> r = Snapshots(rapid), s = Snapshots(calm);
    ASSERT_EQ(r.size(), 4u);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(r[0], s[0]);
    EXPECT_NE(s[1].board, s[0].board) << "the move did not change the board";
    EXPECT_EQ(r[2], s[1]) << "after the move";
    EXPECT_EQ(r[3], s[2]) << "after the same inputs on the settled board";
    EXPECT_EQ(rapidBoard, calmBoard);
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(EveryMode, RapidInput, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
