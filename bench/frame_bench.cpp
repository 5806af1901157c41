// One engine frame of a busy scene: 1,000 objects, 300 running tweens and 100
// pending delayed calls, against the same scene without tweens or calls. The
// ratio printed at the end is the cost of the tween system and the scheduler
// relative to plain object updates on the same machine in the same run. A
// third case loads the scheduler alone: 2,000 pending calls, of which 100
// repeat every 0.05 s (about 33 due in each frame).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/tween/tween_bindings.hpp"

namespace {

constexpr int kObjects = 1000;
constexpr int kTweens = 300;
constexpr int kCalls = 100;
constexpr int kManyCalls = 2000;
constexpr int kRepeating = 100;
constexpr float kFrame = 1.0f / 60.0f;

// A component with a little per-frame work, as the game's controllers have.
class Spinner : public engine::Component {
public:
    void Update() override { angle_ += 90.0f * engine().time().deltaTime; }

private:
    float angle_ = 0.0f;
};

struct BusyScene {
    explicit BusyScene(bool withTimers, bool manyCalls = false) : engine(engine::EngineOptions{1}) {
        std::vector<engine::GameObject*> objects;
        objects.reserve(kObjects);
        // Ten roots of a hundred children each: a scene tree of the game's shape.
        for (int i = 0; i < kObjects; ++i) {
            engine::GameObject* parent = i % 100 == 0 ? nullptr : objects[i - i % 100];
            auto& object = engine.CreateObject("Object" + std::to_string(i), parent);
            object.AddComponent<Spinner>();
            objects.push_back(&object);
        }
        engine.Step(kFrame);  // awake and start
        if (manyCalls) {
            for (int i = 0; i < kManyCalls; ++i) {
                auto* spinner = objects[i % kObjects]->GetComponent<Spinner>();
                if (i < kRepeating) {
                    spinner->InvokeRepeating("Tick" + std::to_string(i), 0.01f * (i % 5), 0.05f, [] {});
                } else {
                    spinner->Invoke("Later" + std::to_string(i), 1.0e6f, [] {});
                }
            }
            return;
        }
        if (!withTimers) return;
        for (int i = 0; i < kTweens; ++i) {
            engine::GameObject& target = *objects[(i * 3) % kObjects];
            engine::LocalMoveTo(target, {float(i % 7), float(i % 5), 0.0f}, 0.5f + 0.01f * (i % 50))
                .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo);
        }
        for (int i = 0; i < kCalls; ++i) {
            auto* spinner = objects[(i * 7) % kObjects]->GetComponent<Spinner>();
            spinner->Invoke("Later" + std::to_string(i), 1.0e6f, [] {});
        }
    }
    engine::Engine engine;
};

void RunFrames(benchmark::State& state, bool withTimers) {
    BusyScene scene(withTimers);
    for (auto _ : state) scene.engine.Step(kFrame);
    if (withTimers && scene.engine.pendingCalls() != kCalls) state.SkipWithError("calls lost");
}

void BM_FrameBaseline(benchmark::State& state) { RunFrames(state, false); }
void BM_FrameWithTweensAndCalls(benchmark::State& state) { RunFrames(state, true); }
void BM_FrameWithManyCalls(benchmark::State& state) {
    BusyScene scene(false, true);
    for (auto _ : state) scene.engine.Step(kFrame);
    if (scene.engine.pendingCalls() != kManyCalls) state.SkipWithError("calls lost");
}

BENCHMARK(BM_FrameBaseline)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameWithTweensAndCalls)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameWithManyCalls)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Console output plus the medians kept by name for the closing ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            // Runs of one function over several arguments are kept apart.
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            medians_[run.run_name.args.empty() ? run.run_name.function_name : name] =
                run.GetAdjustedRealTime();
            if (!run.report_label.empty()) labels_[name] = run.report_label;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio() const {
        auto base = medians_.find("BM_FrameBaseline");
        auto full = medians_.find("BM_FrameWithTweensAndCalls");
        if (base == medians_.end() || base->second <= 0) return;
        std::printf("%d-object baseline: %.1f us median\n", kObjects, base->second);
        if (full != medians_.end()) {
            std::printf("frame with %d tweens and %d calls: %.1f us median, %.2fx the baseline\n",
                        kTweens, kCalls, full->second, full->second / base->second);
        }
        if (auto many = medians_.find("BM_FrameWithManyCalls"); many != medians_.end()) {
            std::printf("frame with %d pending calls (%d repeating): %.1f us median, %.2fx the baseline\n",
                        kManyCalls, kRepeating, many->second, many->second / base->second);
        }
        for (const auto& [name, label] : labels_) {
            auto busiest = medians_.find(name);
            if (busiest == medians_.end()) continue;
            std::printf("busiest frame of %s: %.1f us median, %.2fx the baseline\n", label.c_str(),
                        busiest->second, busiest->second / base->second);
        }
    }

private:
    std::map<std::string, double> medians_;
    std::map<std::string, std::string> labels_;  // run name of a labelled run -> its label
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
