/*
 * Drives whole games through the real scenes with text commands to the headless driver and
 * collects a result for each. A round lets the screen settle, checks for the end scene, answers
 * one offer or panel, or else reads the board, asks the bot for commands and runs them. Nothing
 * about the screen is remembered between rounds: buttons, texts and board are looked up afresh.
 * All frames are run through Run and Frame, which also feed the optional observer.
 */
#include "app/simulator.hpp"

#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdlib>

#include "app/game_hooks.hpp"
#include "core/chess_grid.hpp"
#include "core/global_manager.hpp"
#include "core/play_mode.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace app {

namespace {

using Mode = GlobalManager::Mode;
using Clock = std::chrono::steady_clock;

// Moves after which a game that is still going is given up.
constexpr int kMaxMovesPerGame = 20000;
// Rounds in a row without a change of the board before a game is given up.
constexpr int kMaxStalls = 120;

// The buttons the simulator answers, if one is up: the revive offer (no),
// the Crazy Time offer (closed, or taken when it is free), the teaching
// card, the rating question (later) and the end screen's "again".
struct ShownButtons {
    bool declineRevive = false;
    bool cancelCrazy = false;
    bool freeCrazy = false;
    bool closeTeach = false;
    bool notComment = false;
    bool again = false;
};

// Sets a flag for each known button that is both active in the hierarchy and interactable. Several
// flags can be set at once; the caller decides which button is answered first.
ShownButtons FindShownButtons(const engine::Engine& e) {
    ShownButtons shown;
    e.ForEachObject(
        [&](engine::GameObject& o) {
            if (!o.activeInHierarchy()) return;
            const auto* button = o.GetComponent<engine::Button>();
            if (!button || !button->interactable) return;
            const std::string& name = o.name();
            if (name == "NotWatchVideoBtn") shown.declineRevive = true;
            if (name == "cancel_Btn") shown.cancelCrazy = true;
            if (name == "nowatch_Btn") shown.freeCrazy = true;
            if (name == "CloseTeach") shown.closeTeach = true;
            if (name == "PressNotComment") shown.notComment = true;
            if (name == "PressAgain") shown.again = true;
        },
        false);
    return shown;
}

// The text of the active text object named name, or empty.
std::string ShownText(const engine::Engine& e, const std::string& name) {
    std::string shown;
    e.ForEachObject(
        [&](engine::GameObject& o) {
            // The first non-empty text wins; an active match without text does not stop the
            // search.
            if (!shown.empty() || o.name() != name || !o.activeInHierarchy()) return;
            if (const auto* t = o.GetComponent<engine::Text>()) shown = t->text;
        },
        false);
    return shown;
}

// The board as the screen shows it; nothing without a play screen.
std::optional<ShownBoard> ReadBoard() {
    const PlayMode* mode = ActivePlayMode();
    if (!mode || !mode->Board()) return std::nullopt;
    const ChessGrid& tiles = *mode->Board();
    ShownBoard board;
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            // A tile on its way shows no number yet.
            const engine::GameObject* tile = tiles[i][j];
            // Only a tile that exists but is inactive hides its number; for a cell without a tile
            // object the mode is asked.
            board.numbers[i][j] = !tile || tile->activeSelf() ? mode->CellNumber(i, j) : 0;
        }
    }
    if (auto offer = mode->Offer()) board.offer = *offer;
    return board;
}

int Largest(const ShownBoard& board) {
    int largest = 0;
    for (const auto& column : board.numbers) {
        for (int n : column) largest = std::max(largest, n);
    }
    return largest;
}

// Looks the mode up on each call, as it is handed to the bot as a plain function that carries no
// state. Without a mode the result is a zero vector.
engine::Vec2 CellCentreOfActiveMode(int i, int j) {
    const PlayMode* mode = ActivePlayMode();
    return mode ? mode->CellCenter(i, j).xy() : engine::Vec2{};
}

}  // namespace

Simulator::Simulator(GameSession& session, BotKind bot, std::uint64_t seed, std::ostream& err)
    : engine_(session.engine()),
      driver_(engine_, MakeGameHooks(engine_), discard_, err),
      bot_(bot),
      random_(seed ^ 0x9E3779B97F4A7C15ull),
      err_(err) {
    // Needs the finished driver_, hence in the body. The driver in turn is given discard_, which
    // the class declares first so that it is built earlier.
    session.StartFirstScene(driver_);
}

// The frame count and clock are read before the mode is opened, so opening, restarts and afterGame
// fall within the measured span. A quit request ends the loop early, and the report then holds
// fewer games than asked for.
ModeReport Simulator::PlayGames(const mode_table::ModeEntry& entry, int games,
                                const std::function<void()>& afterGame) {
    ModeReport report{std::string(entry.keys.Name), BotName(bot_), {}, 0.0, 0.0};
    const long framesBefore = engine_.time().frameCount;
    const auto started = Clock::now();
    OpenMode(entry);
    for (int g = 0; g < games && !engine_.quitRequested(); ++g) {
        if (g > 0) StartAgain(entry);
        report.games.push_back(PlayGame(entry.mode));
        if (afterGame) afterGame();
    }
    report.realSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    // Simulated time is frames times the fixed step, independent of how long the frames really
    // took.
    report.simulatedSeconds =
        static_cast<double>(engine_.time().frameCount - framesBefore) * engine::Driver::kStep;
    return report;
}

void Simulator::OpenMode(const mode_table::ModeEntry& entry) {
    Run("mode " + std::string(entry.keys.Name));
    Run("scene " + std::string(entry.scene));
}

bool Simulator::Run(const std::string& line) {
    spdlog::debug("sim: {}", line);
    const long frames = engine_.time().frameCount;
    const auto started = observer_ ? Clock::now() : Clock::time_point{};
    std::string error;
    const bool done = driver_.Execute(line, error);
    if (observer_) {
        const long ran = engine_.time().frameCount - frames;
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        // The driver runs a command's frames in one go, so only their sum is known: 4 frames in
        // 0.02 s give four calls of 0.005. A command that ran no frame makes no call, and nothing
        // is divided by zero.
        for (long k = 0; k < ran; ++k) observer_(seconds / static_cast<double>(ran));
    }
    if (!done) spdlog::debug("sim: '{}' not done: {}", line, error);
    return done;
}

void Simulator::Frame() {
    if (!observer_) {
        driver_.Frames(1);
        return;
    }
    const auto started = Clock::now();
    driver_.Frames(1);
    observer_(std::chrono::duration<double>(Clock::now() - started).count());
}

// The driver's `settle`, one frame at a time so that each frame can be timed.
void Simulator::Settle() {
    constexpr int kLimit = 30 * 60;
    // One frame runs before the driver is first asked, so input just given can take effect. The
    // loop starts at 1 to count it, which caps the total at 1800 frames for a screen that does not
    // come to rest.
    Frame();
    for (int i = 1; i < kLimit && !driver_.Settled() && !engine_.quitRequested(); ++i) Frame();
}

void Simulator::StartAgain(const mode_table::ModeEntry& entry) {
    // Each try answers one button and lets the screen settle. The rating question goes first, and
    // leaving the End scene is the sign of success; if End is still active after the click, the
    // next try looks again.
    for (int tries = 0; tries < 10; ++tries) {
        const ShownButtons shown = FindShownButtons(engine_);
        if (shown.notComment) {
            Run("click PressNotComment");
        } else if (shown.again) {
            Run("click PressAgain");
            Settle();
            if (engine_.scenes().activeScene() != "End") return;
        }
        Settle();
    }
    // No way back through the screen: open the mode's scene directly.
    Run("scene " + std::string(entry.scene));
}

// Returns from inside the loop only at the End scene. Too many stalls, too many moves or a quit
// request all lead to the given-up result below the loop.
GameResult Simulator::PlayGame(Mode mode) {
    GameResult result;
    int stalls = 0;
    const BotDraw draw = [this](int a, int b) {
        // The range is half open: (0, 3) draws 0, 1 or 2. An empty range yields a, because the
        // distribution requires its lower bound not to exceed the upper.
        if (b <= a) return a;
        return std::uniform_int_distribution<int>(a, b - 1)(random_);
    };
    while (!engine_.quitRequested()) {
        Settle();
        if (engine_.scenes().activeScene() == "End") {
            // With no such text on screen the string is empty and the score becomes 0.
            result.score = std::atoll(ShownText(engine_, "ScoreTxt").c_str());
            return result;
        }
        const ShownButtons shown = FindShownButtons(engine_);
        // One click per round, then the screen is read again, since a click may change what is up.
        // These rounds count neither as moves nor as stalls.
        if (shown.declineRevive || shown.cancelCrazy || shown.freeCrazy || shown.closeTeach) {
            Run(shown.declineRevive ? "click NotWatchVideoBtn"
                : shown.cancelCrazy ? "click cancel_Btn"
                : shown.freeCrazy   ? "click nowatch_Btn"
                                    : "click CloseTeach");
            continue;
        }
        const std::optional<ShownBoard> before = ReadBoard();
        std::vector<std::string> commands;
        // With no board, or while the game takes no input, commands stays empty and the round
        // becomes a wait.
        if (before && GlobalManager::Instance().CanPressUI) {
            result.largest = std::max(result.largest, Largest(*before));
            commands = NextMoveCommands(mode, bot_, *before, CellCentreOfActiveMode, draw);
        }
        if (commands.empty()) {
            // The game's end may still be on its way (a check after a delay).
            Run("wait 0.5");
            // Shares its counter with moves that change nothing; the 121st such round in a row
            // gives the game up.
            if (++stalls > kMaxStalls) break;
            continue;
        }
        // The commands together make up one move, however many there are.
        for (const std::string& command : commands) Run(command);
        ++result.moves;
        const std::optional<ShownBoard> after = ReadBoard();
        // A board that has gone counts as a change, and testing it first keeps after from being
        // dereferenced when empty. before is set here, as commands come only from a board that was
        // read.
        const bool changed =
            !after || after->numbers != before->numbers || after->offer != before->offer;
        stalls = changed ? 0 : stalls + 1;
        if (stalls > kMaxStalls || result.moves >= kMaxMovesPerGame) break;
    }
    // The score stays 0, while moves and largest keep what was reached.
    result.ended = false;
    err_ << "sim: a " << GlobalManager::ModeName(mode) << " game did not end after " << result.moves
         << " moves\n";
    spdlog::debug("sim: the screen of the game given up: {}", driver_.Dump().dump());
    return result;
}

}  // namespace app
