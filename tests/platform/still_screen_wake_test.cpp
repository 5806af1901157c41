// The vendor substitutes and the engine's self-animating parts, run every
// frame and only at their due moments: what they show changes at the same
// moments, also when it was started after the frame's updates (from a
// delayed call), and once it has played out nothing is due any more.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/sandbox_ads.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/device/device_bridge.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/games_service/games_service.hpp"
#include "platform/games_service/saved_games.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/ui/text.hpp"
#include "wake_moments.hpp"

namespace {

using waketest::Pace;

// What a case starts, one second in (from a delayed call, so after the
// frame's updates), and what it shows meanwhile.
struct Scenario {
    const char* name;
    // Length of the whole run, including the first second before the start. It must leave room for
    // the effect to finish: the toast begins at 1 s, lasts 2.4 s and is gone by about 3.4 s of its
    // 5.
    double seconds;
    std::function<void(engine::Engine&)> start;
    // Sums up what is on show as a short text. The watch compares these texts, so a change that is
    // not in the text goes unnoticed.
    std::function<std::string(engine::Engine&)> shown;
};

std::string CardShown(engine::Engine& e) {
    engine::GameObject* card = e.Find("SandboxAdCard");
    if (!card) return "no card";
    engine::GameObject* countdown = card->Find("AdCountdown");
    engine::GameObject* close = card->Find("AdCloseBtn");
    // The suffix makes the close button's appearance a change of its own, even if the countdown
    // text stays the same.
    return countdown->GetComponent<engine::Text>()->text +
           (close && close->activeSelf() ? " +close" : "");
}

void ShowCard(adsdk::AdKind kind, bool autoClose) {
    adsdk::SandboxAds* ads = adsdk::SandboxAds::Get();
    // Set before the card is shown, so that this card takes them. The fractions make events fall
    // between whole seconds, where waking only once a second would miss them.
    ads->showDefaults = {.interDuration = 4.5f,
                         .videoDuration = 6.25f,
                         .closableAfter = 2.7f,
                         .autoClose = autoClose};
    ads->ShowCard("admob", "AdMob", kind, {});
}

const Scenario kScenarios[] = {
    {"a load result, then a video that waits for its close button", 12.0,
     [](engine::Engine&) {
         // Static, so it still exists when the delayed call comes, long after this lambda has
         // returned.
         static const auto token = std::make_shared<int>(0);
         adsdk::SandboxAds::Get()->After(1.3f, token,
                                         [] { ShowCard(adsdk::AdKind::RewardedVideo, false); });
     },
     CardShown},
    {"an interstitial that closes by itself", 8.0,
     [](engine::Engine&) { ShowCard(adsdk::AdKind::Interstitial, true); }, CardShown},
    {"a toast", 5.0, [](engine::Engine&) { engine::ShowToast("saved", 2.4f); },
     [](engine::Engine& e) { return std::string(e.Find(engine::kToastName) ? "toast" : "none"); }},
    {"a sign-in", 4.0,
     [](engine::Engine&) {
         engine::GamesService::Get().SetBehaviour(false, 1.7f);
         engine::GamesService::Get().Authenticate(nullptr);
     },
     [](engine::Engine&) {
         return std::string(engine::GamesService::Get().SignInLeft() ? "waiting" : "done");
     }},
    {"a saved-game request", 3.0,
     [](engine::Engine& e) {
         // The answer is recorded by renaming an object, which the function below looks up. The
         // status is ignored, since only the moment of the answer matters.
         engine::SavedGames::Get().OpenWithLongestPlaytime(
             "slot", [&e](engine::SavedGameRequestStatus, const engine::SavedGameMetadata&) {
                 e.Find("Answers")->SetName("Answered");
             });
     },
     [](engine::Engine& e) { return std::string(e.Find("Answered") ? "answered" : "waiting"); }},
    {"a particle burst", 4.0,
     [](engine::Engine& e) { e.Find("Burst")->GetComponent<engine::ParticleSystem>()->Play(); },
     [](engine::Engine& e) {
         const auto* burst = e.Find("Burst")->GetComponent<engine::ParticleSystem>();
         // The particle count and the playing flag can change at different moments, so both go
         // into the text.
         return std::to_string(burst->particles().size()) + (burst->isPlaying() ? " playing" : "");
     }},
    {"a sound played once", 4.0,
     [](engine::Engine& e) { e.Find("Speaker")->GetComponent<engine::AudioSource>()->Play(); },
     [](engine::Engine& e) {
         return std::string(e.Find("Speaker")->GetComponent<engine::AudioSource>()->isPlaying()
                                ? "playing"
                                : "quiet");
     }},
};

struct Outcome {
    std::vector<waketest::Moment> changes;
    // Seconds until the engine next has something to do, read at the end of the run; infinity
    // means nothing is waiting.
    double dueAfterwards = 0.0;
};

Outcome Play(const Scenario& scenario, Pace pace) {
    // The services outlive the engine, so they are reset before the run against leftovers from
    // elsewhere, and again at the end for whatever comes next.
    engine::GamesService::Get().Reset();
    engine::SavedGames::Get().Reset();
    engine::Engine e(engine::EngineOptions{3});
    e.CreateObject("Answers");
    auto& burst = e.CreateObject("Burst").AddComponent<engine::ParticleSystem>();
    // Otherwise the burst would begin with the scene and not at the scenario's start.
    burst.playOnAwake = false;
    burst.burstCount = 6;
    burst.duration = 1.5f;
    // Only the length matters here: played at 1 s, the clip ends at about 2.9 s.
    e.resources().RegisterClip("Test/chime", 1.9f, nullptr);
    e.CreateObject("Speaker").AddComponent<engine::AudioSource>().clip = "Test/chime";
    // The start is itself a due moment, so the run with few frames must wake for it. The
    // references stay valid because Advance returns before this function does.
    e.scheduler().After(1.0f, [&] { scenario.start(e); });
    auto& watch = e.CreateObject("Watch").AddComponent<waketest::ChangeWatch>(
        [&e, &scenario] { return scenario.shown(e); });
    waketest::Advance(e, pace, scenario.seconds);
    // Copies the changes and reads the due time while the engine still exists; the watch goes away
    // with it.
    Outcome run{watch.changes, waketest::SecondsUntilDue(e)};
    engine::GamesService::Get().Reset();
    engine::SavedGames::Get().Reset();
    return run;
}

TEST(StillScreenWake, ChangesComeAtTheSameMomentsAndThenNothingIsDue) {
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        // Each pace gets an engine and a scene of its own, so the runs share nothing but the
        // scenario.
        const Outcome everyFrame = Play(scenario, Pace::EveryFrame);
        const Outcome dueOnly = Play(scenario, Pace::DueOnly);
        // Two lists with no real change in them would agree without testing anything, so at least
        // two entries are required.
        ASSERT_GE(everyFrame.changes.size(), 2u) << "the case shows too little";
        waketest::ExpectSameMoments(everyFrame.changes, dueOnly.changes);
        EXPECT_EQ(dueOnly.dueAfterwards, INFINITY) << "something stays due on a still screen";
    }
}

}  // namespace
