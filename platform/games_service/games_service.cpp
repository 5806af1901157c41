/*
 * Runs scripted sign-ins on the frame loop and passes scores to a store opened on first use.
 * Authenticate queues its completion and starts a countdown; the runner object calls Tick each
 * frame, and when the time is up Tick records the player and calls the waiters. The score calls
 * skip the countdown and go straight to Store(), which gives null without an engine, a data folder
 * path or a readable file, so its callers check it.
 */
#include "platform/games_service/games_service.hpp"

#include <spdlog/spdlog.h>

#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"
#include "platform/games_service/games_service_overlay.hpp"
#include "platform/games_service/games_service_store.hpp"

namespace engine {

namespace {

constexpr const char* kRunnerName = "GamesService";
constexpr const char* kPlayerName = "Player";

// Drives pending sign-ins from the frame loop, in real time.
class GamesServiceRunner : public Component {
  public:
    void Update() override {
        GamesService& service = GamesService::Get();
        service.Tick(engine().time().unscaledDeltaTime);
        // Read after Tick, so the engine is asked to wake for the time that remains, and not at
        // all once the sign-in is done.
        if (const std::optional<float> left = service.SignInLeft()) engine().WakeWithin(*left);
    }
};

}  // namespace

GamesService& GamesService::Get() {
    static GamesService service;
    return service;
}

// Defined here because destroying store_ needs the complete GamesServiceStore, which the header
// only declares.
GamesService::GamesService() = default;
GamesService::~GamesService() = default;

void GamesService::SetBehaviour(bool signInSucceeds, float signInDelaySeconds) {
    signInSucceeds_ = signInSucceeds;
    signInDelay_ = signInDelaySeconds < 0.0f ? 0.0f : signInDelaySeconds;
}

GamesServiceStore* GamesService::Store() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    const auto path = e->dataFolder().Path(kGamesServiceFileName);
    if (!path) return nullptr;
    // A changed data folder path replaces the store. One that failed to open is kept too, so
    // opening is not retried until the path changes or Reset runs.
    if (!store_ || storePath_ != path->string()) {
        store_ = std::make_unique<GamesServiceStore>(*path);
        storePath_ = path->string();
    }
    return store_->IsOpen() ? store_.get() : nullptr;
}

void GamesService::EnsureRunner() {
    Engine* e = Engine::Current();
    if (!e) return;
    // The id is looked up only in the engine that gave it; a runner that no longer exists is
    // replaced.
    if (runnerEngine_ == e && e->FindObject(runnerId_)) return;
    GameObject& runner = e->CreateObject(kRunnerName);
    e->DontDestroyOnLoad(runner);
    runner.AddComponent<GamesServiceRunner>();
    runnerEngine_ = e;
    runnerId_ = runner.id();
}

bool GamesService::IsAuthenticated() {
    GamesServiceStore* store = Store();
    return store && store->Player().has_value();
}

void GamesService::Authenticate(Completion completion) {
    if (debugLog_) spdlog::debug("games service: sign-in requested");
    signInWaiters_.push_back(std::move(completion));
    if (pendingSignIn_) return;
    pendingSignIn_ = signInDelay_;
    EnsureRunner();
    // The runner may have had its update this frame, or be new.
    if (Engine* e = Engine::Current()) e->WakeWithin(signInDelay_);
}

// With 0.5 s to wait and frames of 0.2 s, the rest goes 0.3, 0.1, -0.1, so the third frame
// completes. A delay of 0 completes on the next Tick, not inside Authenticate.
void GamesService::Tick(float unscaledDelta) {
    if (!pendingSignIn_) return;
    *pendingSignIn_ -= unscaledDelta;
    if (*pendingSignIn_ > 0.0f) return;
    pendingSignIn_.reset();
    bool success = signInSucceeds_;
    if (success) {
        GamesServiceStore* store = Store();
        success = store && store->SetPlayer(kPlayerName);
    }
    // The countdown and the list are emptied before the calls, so a completion may call
    // Authenticate again without disturbing this loop.
    auto waiters = std::move(signInWaiters_);
    signInWaiters_.clear();
    for (auto& waiter : waiters) {
        if (waiter) waiter(success);
    }
}

void GamesService::ReportScore(std::int64_t score, const std::string& leaderboardId,
                               Completion completion) {
    GamesServiceStore* store = Store();
    bool ok = false;
    if (leaderboardId.empty()) {
        spdlog::warn("games service: a score without a leaderboard is refused");
    } else if (store && store->Player()) {
        ok = store->OfferScore(leaderboardId, score);
    }
    // Runs before ReportScore returns, and a score that does not beat the best still reports true.
    if (completion) completion(ok);
}

std::optional<std::int64_t> GamesService::BestScore(const std::string& leaderboardId) {
    GamesServiceStore* store = Store();
    return store ? store->Best(leaderboardId) : std::nullopt;
}

void GamesService::SignOut() {
    if (GamesServiceStore* store = Store()) store->ClearPlayer();
}

void GamesService::ShowLeaderboardUI(const std::vector<LeaderboardRow>& rows, bool chinese) {
    std::vector<std::pair<std::string, std::string>> lines;
    const bool signedIn = IsAuthenticated();
    for (const LeaderboardRow& row : rows) {
        std::string value = "-";
        if (signedIn && !row.leaderboardId.empty()) {
            if (auto best = BestScore(row.leaderboardId)) value = std::to_string(*best);
        }
        lines.emplace_back(row.title, value);
    }
    ShowOverlay(kLeaderboardsOverlayName, LeaderboardsTexts(chinese, signedIn), lines);
}

void GamesService::ShowAchievementsUI(bool chinese) {
    ShowOverlay(kAchievementsOverlayName, AchievementsTexts(chinese), {});
}

void GamesService::Reset() {
    pendingSignIn_.reset();
    signInWaiters_.clear();
    store_.reset();
    storePath_.clear();
    // These values repeat the member initialisers in the header; change both together.
    signInSucceeds_ = true;
    signInDelay_ = 0.5f;
    debugLog_ = false;
    activated_ = false;
    runnerEngine_ = nullptr;
    runnerId_ = 0;
}

}  // namespace engine
