// The busiest frame of every mode: the greedy bot plays whole games through
// the real scenes (long cascades in Plus One, blasts of sevens in Merge
// Seven, chains over a full board in 2N and Make Ten, ...), every frame is
// timed, and one iteration reports the slowest frame of its game (frames
// that switch scenes left out). The engine
// baseline of frame_bench.cpp runs in the same program, so the closing lines
// give each mode's busiest frame as a ratio of it.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <sstream>

#include "app/game_session.hpp"
#include "app/scratch_folder.hpp"
#include "app/simulator.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_manager.hpp"
#include "platform/store/settings_store.hpp"

namespace {

void BM_BusiestFrame(benchmark::State& state) {
    const auto& entry = mode_table::kModes[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(entry.keys.Name));
    spdlog::set_level(spdlog::level::warn);
    GlobalManager::ResetInstance();
    app::ScratchFolder folder;
    {
        app::GameSession session({.dataDir = folder.path(), .seed = 1, .lang = "en"});
        session.engine().prefs().SetInt(GlobalManager::First, 1);
        std::ostringstream err;
        app::Simulator sim(session, app::BotKind::Greedy, 1, err);
        double slowest = 0.0, total = 0.0;
        long frames = 0;
        engine::Engine& engine = session.engine();
        std::string lastScene;
        sim.SetFrameObserver([&](double seconds) {
            // Frames that build a scene (the end screen, the next game) are
            // start-up, not play: only frames that stay on the mode's scene count.
            const std::string& scene = engine.scenes().activeScene();
            const bool played = scene == entry.scene && lastScene == scene;
            lastScene = scene;
            if (!played) return;
            slowest = std::max(slowest, seconds);
            total += seconds;
            ++frames;
        });
        sim.OpenMode(entry);
        bool first = true;
        for (auto _ : state) {
            if (!first) sim.StartAgain(entry);
            first = false;
            slowest = 0.0;
            sim.PlayGame(entry.mode);
            state.SetIterationTime(slowest);
        }
        state.counters["mean_frame_us"] = frames ? 1e6 * total / static_cast<double>(frames) : 0.0;
    }
    GlobalManager::ResetInstance();
}

}  // namespace

BENCHMARK(BM_BusiestFrame)
    ->DenseRange(0, static_cast<int>(mode_table::kModes.size()) - 1)
    ->UseManualTime()
    ->Iterations(8)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
