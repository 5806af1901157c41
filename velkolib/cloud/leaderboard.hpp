#pragma once
// Signs the player in to the games service once per process, reports best
// scores to the per-mode leaderboards and opens the service's screens.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/component.hpp"

namespace VelkoLib {

class Leaderboard : public engine::Component {
  public:
    // Set when the component is created, cleared when it goes.
    static Leaderboard* instance() { return instance_; }
    // A sign-in attempt has completed (either way): later copies do not sign in.
    static inline bool autherticated = false;

    // Signs in unless signed in already; callBack is not used.
    void AuthenticateToGameCenter(const std::function<void(bool)>& callBack = {});
    void SocialAuthenticateCheckLeaderboard(bool success) {}
    // Reports a score; dropped while nobody is signed in.
    static void ReportScore(std::int64_t score, const std::string& leaderboardID);
    // Opens the leaderboards screen (signing in first when needed).
    void ShowLeaderboard();
    void ShowAchievement();
    void AndroidShowToast(const std::string& toast) {}

    void Awake() override;
    void OnDestroy() override;

    // Forgets the sign-in attempt (tests).
    static void ResetForTests() { autherticated = false; }

  private:
    static void SignIn();
    static inline Leaderboard* instance_ = nullptr;
};

}  // namespace VelkoLib
