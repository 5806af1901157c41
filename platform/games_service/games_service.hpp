#pragma once
// Our substitute of the games service: a signed-in player and one best score
// per leaderboard identifier, kept in SQLite in the data folder, with the
// leaderboards and achievements screens as in-game overlays. Whether sign-in
// succeeds, and after what delay, is scripted through SetBehaviour.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GamesServiceStore;

// One line of the leaderboards overlay.
struct LeaderboardRow {
    std::string title;          // what the player reads (the mode)
    std::string leaderboardId;  // whose best score it shows
};

// Name of the persistent overlay objects.
inline constexpr const char* kLeaderboardsOverlayName = "LeaderboardsOverlay";
inline constexpr const char* kAchievementsOverlayName = "AchievementsOverlay";
inline constexpr const char* kCloseOverlayButtonName = "CloseOverlay";
// The database file inside the data folder.
inline constexpr const char* kGamesServiceFileName = "games_service.db";

class GamesService {
  public:
    using Completion = std::function<void(bool success)>;

    static GamesService& Get();
    ~GamesService();

    // Sign-in outcome and its delay in (unscaled) engine seconds.
    void SetBehaviour(bool signInSucceeds, float signInDelaySeconds);
    void SetDebugLog(bool enabled) { debugLog_ = enabled; }
    // Makes this the platform's social service (nothing more is needed here).
    void Activate() { activated_ = true; }
    bool activated() const { return activated_; }

    // True when a player is signed in (also from an earlier run).
    bool IsAuthenticated();
    // Starts a sign-in; completion runs after the delay with the outcome. A
    // second request while one runs gets the same outcome.
    void Authenticate(Completion completion);
    // Keeps the score when it beats the stored best of that leaderboard;
    // completion(false) when nobody is signed in or the store fails.
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Completion completion);
    // The stored best of a leaderboard.
    std::optional<std::int64_t> BestScore(const std::string& leaderboardId);
    // Signs the player out (settings screens, tests).
    void SignOut();

    // Opens the leaderboards overlay listing rows with their best scores,
    // its own texts in Chinese or English.
    void ShowLeaderboardUI(const std::vector<LeaderboardRow>& rows, bool chinese = false);
    // Opens the overlay that says there are no achievements yet.
    void ShowAchievementsUI(bool chinese = false);

    // Advances pending sign-ins; called by the service's runner each frame.
    void Tick(float unscaledDelta);
    // Seconds until a pending sign-in completes; nothing when none is pending.
    std::optional<float> SignInLeft() const { return pendingSignIn_; }
    // Forgets everything in memory and closes the store (tests).
    void Reset();

  private:
    GamesService();
    GamesServiceStore* Store();
    void EnsureRunner();

    bool signInSucceeds_ = true;
    float signInDelay_ = 0.5f;
    bool debugLog_ = false;
    bool activated_ = false;
    std::optional<float> pendingSignIn_;  // seconds left
    std::vector<Completion> signInWaiters_;
    std::unique_ptr<GamesServiceStore> store_;
    std::string storePath_;
    Engine* runnerEngine_ = nullptr;
    std::uint64_t runnerId_ = 0;
};

}  // namespace engine
