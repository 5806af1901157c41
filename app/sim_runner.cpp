#include "app/sim_runner.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/game_hooks.hpp"
#include "app/game_session.hpp"
#include "app/sim_player.hpp"
#include "app/sim_progress.hpp"
#include "app/sim_stats.hpp"
#include "core/chess_grid.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "core/play_mode.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/headless/driver.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace app {

namespace {

using Mode = GlobalManager::Mode;

// Moves after which a game that is still going is given up.
constexpr int kMaxMovesPerGame = 20000;
// Rounds in a row without a change of the board before a game is given up.
constexpr int kMaxStalls = 120;

// A folder of its own for a run without --data-dir, so that a simulation
// never touches the player's games; removed at the end.
class ScratchFolder {
  public:
    ScratchFolder() {
        // In memory where the system has such a folder: the games are thrown
        // away, so their writes need not wait for a disk.
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, ec) && access(shm.c_str(), W_OK) == 0
                ? shm
                : std::filesystem::temp_directory_path(ec);
        std::string pattern = (base / "numbloom-sim-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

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

class Simulator {
  public:
    Simulator(GameSession& session, BotKind bot, std::uint64_t seed, std::ostream& err)
        : engine_(session.engine()),
          driver_(engine_, MakeGameHooks(engine_), discard_, err),
          bot_(bot),
          random_(seed ^ 0x9E3779B97F4A7C15ull),
          err_(err) {
        session.StartFirstScene(driver_);
    }

    // Plays games of one mode, counting simulated and real time.
    ModeReport PlayGames(const mode_table::ModeEntry& entry, int games, ProgressBar& progress,
                        int& done) {
        ModeReport report{std::string(entry.keys.Name), BotName(bot_), {}, 0.0, 0.0};
        const long framesBefore = engine_.time().frameCount;
        const auto started = std::chrono::steady_clock::now();
        Run("mode " + std::string(entry.keys.Name));
        Run("scene " + std::string(entry.scene));
        for (int g = 0; g < games && !engine_.quitRequested(); ++g) {
            if (g > 0) StartAgain(entry);
            report.games.push_back(PlayGame(entry.mode));
            progress.Update(++done, report.mode);
        }
        report.realSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        report.simulatedSeconds =
            static_cast<double>(engine_.time().frameCount - framesBefore) * engine::Driver::kStep;
        return report;
    }

  private:
    bool Run(const std::string& line) {
        spdlog::debug("sim: {}", line);
        std::string error;
        if (driver_.Execute(line, error)) return true;
        spdlog::debug("sim: '{}' not done: {}", line, error);
        return false;
    }

    // From the end screen through its "again" button, as a player would.
    void StartAgain(const mode_table::ModeEntry& entry) {
        for (int tries = 0; tries < 10; ++tries) {
            const ShownButtons shown = FindShownButtons(engine_);
            if (shown.notComment) {
                Run("click PressNotComment");
            } else if (shown.again) {
                Run("click PressAgain");
                Run("settle");
                if (engine_.scenes().activeScene() != "End") return;
            }
            Run("settle");
        }
        // No way back through the screen: open the mode's scene directly.
        Run("scene " + std::string(entry.scene));
    }

    GameResult PlayGame(Mode mode) {
        GameResult result;
        int stalls = 0;
        const BotDraw draw = [this](int a, int b) {
            if (b <= a) return a;
            return std::uniform_int_distribution<int>(a, b - 1)(random_);
        };
        while (!engine_.quitRequested()) {
            Run("settle");
            if (engine_.scenes().activeScene() == "End") {
                result.score = std::atoll(ShownText(engine_, "ScoreTxt").c_str());
                return result;
            }
            const ShownButtons shown = FindShownButtons(engine_);
            if (shown.declineRevive || shown.cancelCrazy || shown.freeCrazy || shown.closeTeach) {
                Run(shown.declineRevive ? "click NotWatchVideoBtn"
                    : shown.cancelCrazy ? "click cancel_Btn"
                    : shown.freeCrazy   ? "click nowatch_Btn"
                                        : "click CloseTeach");
                continue;
            }
            const std::optional<ShownBoard> before = ReadBoard();
            std::vector<std::string> commands;
            if (before && GlobalManager::Instance().CanPressUI) {
                result.largest = std::max(result.largest, Largest(*before));
                commands = NextMoveCommands(mode, bot_, *before, CellCentreOfActiveMode, draw);
            }
            if (commands.empty()) {
                // The game's end may still be on its way (a check after a delay).
                Run("wait 0.5");
                if (++stalls > kMaxStalls) break;
                continue;
            }
            for (const std::string& command : commands) Run(command);
            ++result.moves;
            const std::optional<ShownBoard> after = ReadBoard();
            const bool changed = !after || after->numbers != before->numbers ||
                                 after->offer != before->offer;
            stalls = changed ? 0 : stalls + 1;
            if (stalls > kMaxStalls || result.moves >= kMaxMovesPerGame) break;
        }
        result.ended = false;
        err_ << "sim: a " << GlobalManager::ModeName(mode) << " game did not end after "
             << result.moves << " moves\n";
        spdlog::debug("sim: the screen of the game given up: {}", driver_.Dump().dump());
        return result;
    }

    static engine::Vec2 CellCentreOfActiveMode(int i, int j) {
        const PlayMode* mode = ActivePlayMode();
        return mode ? mode->CellCenter(i, j).xy() : engine::Vec2{};
    }

    engine::Engine& engine_;
    std::ostringstream discard_;  // the driver's answers; the simulator reads the state itself
    engine::Driver driver_;
    BotKind bot_;
    std::mt19937_64 random_;
    std::ostream& err_;
};

}  // namespace

int RunSim(const Options& options, std::ostream& out, std::ostream& err, bool progressShown) {
    const SimOptions& sim = options.sim;
    const std::optional<BotKind> bot = BotFromName(sim.bot);
    if (!bot) {
        err << "--bot takes greedy or random, not '" << sim.bot << "'\n";
        return 2;
    }
    std::vector<const mode_table::ModeEntry*> modes;
    if (sim.mode == "all") {
        for (const auto& entry : mode_table::kModes) modes.push_back(&entry);
    } else {
        const auto mode = GlobalManager::ModeFromName(sim.mode);
        const mode_table::ModeEntry* entry = mode ? mode_table::FindMode(*mode) : nullptr;
        if (!entry) {
            err << "--mode takes all or a mode's name (PlusOne, MatchTwo, AddThree, MergeSeven, "
                   "MakeTen, TwoN), not '"
                << sim.mode << "'\n";
            return 2;
        }
        modes.push_back(entry);
    }

    auto logger = spdlog::get("numbloom");
    if (!logger) logger = spdlog::stderr_color_mt("numbloom");
    spdlog::set_default_logger(logger);
    // A simulation logs only what goes wrong, unless asked for more.
    spdlog::set_level(options.verbose ? spdlog::level::debug : spdlog::level::warn);

    ScratchFolder scratch;
    std::filesystem::path folder = options.dataDir;
    if (folder.empty()) {
        if (scratch.path().empty()) {
            err << "sim: no scratch folder could be made; give one with --data-dir\n";
            return 1;
        }
        folder = scratch.path();
    }
    std::vector<ModeReport> reports;
    {
        GameSession session({.dataDir = folder,
                             .seed = options.seed.value_or(sim.seed),
                             .lang = options.lang,
                             .settings = options.settings,
                             .headless = true});
        // Every mode opens as a returning player would see it: no first-run set-up.
        session.engine().prefs().SetInt(GlobalManager::First, 1);
        Simulator simulator(session, *bot, options.seed.value_or(sim.seed), err);
        const int total = sim.games * static_cast<int>(modes.size());
        ProgressBar progress(err, progressShown, total);
        int done = 0;
        for (const mode_table::ModeEntry* entry : modes) {
            reports.push_back(simulator.PlayGames(*entry, sim.games, progress, done));
        }
    }
    if (sim.json) {
        nlohmann::json all = nlohmann::json::array();
        for (const ModeReport& r : reports) all.push_back(ToJson(r));
        out << nlohmann::json{{"modes", all}}.dump() << '\n';
    } else {
        for (const ModeReport& r : reports) out << FormatText(r);
    }
    return 0;
}

}  // namespace app
