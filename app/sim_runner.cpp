#include "app/sim_runner.hpp"

#include <malloc.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_session.hpp"
#include "app/program.hpp"
#include "app/scratch_folder.hpp"
#include "app/sim_player.hpp"
#include "app/sim_progress.hpp"
#include "app/sim_stats.hpp"
#include "app/simulator.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "platform/data_folder.hpp"
#include "platform/data_folder_lock.hpp"
#include "platform/store/settings_store.hpp"

namespace app {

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

    // Each move frees and takes back the same few hundred KiB; handing them
    // to the system and faulting them in again would cost more than the move.
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    mallopt(M_TOP_PAD, 1 << 20);

    ScratchFolder scratch;
    std::filesystem::path folder = options.dataDir;
    if (folder.empty()) {
        if (scratch.path().empty()) {
            err << "sim: no scratch folder could be made; give one with --data-dir\n";
            return 1;
        }
        folder = scratch.path();
    }
    // Two games on one folder would overwrite each other's progress.
    engine::DataFolderLock lock;
    if (lock.Acquire(engine::DataFolder(folder)) == engine::DataFolderLock::Result::HeldByAnother) {
        err << "Numbloom is already running with the data folder " << folder.string()
            << "; close it first.\n";
        return kExitAlreadyRunning;
    }
    std::vector<ModeReport> reports;
    {
        GameSession session({.dataDir = folder,
                             .seed = options.seed.value_or(sim.seed),
                             .lang = options.lang,
                             .settings = options.settings,
                             .headless = true,
                             // Bots' games need to survive a kill, not a power cut.
                             .flushWrites = sim.flush});
        // Every mode opens as a returning player would see it: no first-run set-up.
        session.engine().prefs().SetInt(GlobalManager::First, 1);
        Simulator simulator(session, *bot, options.seed.value_or(sim.seed), err);
        const int total = sim.games * static_cast<int>(modes.size());
        ProgressBar progress(err, progressShown, total);
        int done = 0;
        for (const mode_table::ModeEntry* entry : modes) {
            const std::string name(entry->keys.Name);
            reports.push_back(
                simulator.PlayGames(*entry, sim.games, [&] { progress.Update(++done, name); }));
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
