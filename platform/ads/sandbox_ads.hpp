#pragma once
// The runtime behind our substitute ad network clients (AdMob, Audience
// Network, AppLovin, Unity Ads). It plays the part of the vendor SDKs: loads
// finish after a latency and fill with a probability, shows put a full-screen
// card on screen, banners a strip at the bottom of the window.
//
// Behaviour is a setting. Each value is read from the engine's stored
// settings when the key is present, else from the defaults held here (which
// tests and the program may change):
//   sandbox.<network>.latencyMin / .latencyMax  float s   load time (1 .. 3)
//   sandbox.<network>.fill                      int %     chance a load fills (100)
//   sandbox.<network>.failLoad / .failShow      int 0/1   every load / show fails (0)
//   sandbox.admob.adapter                       text      mediation adapter class name
//   sandbox.admob.rewardAfterClose              int 0/1   reward event after the close event
//   sandbox.ads.interDuration / .videoDuration  float s   how long an ad plays (5 / 15)
//   sandbox.ads.closableAfter                   float s   when the close button appears (3)
//   sandbox.ads.autoClose                       int 0/1   close by itself at the end (1)
// <network> is one of "admob", "facebook", "applovin", "unity".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/object_id.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace adsdk {

enum class AdKind { Banner, Interstitial, RewardedVideo };

// The language of the texts on ad cards and banners.
enum class AdLanguage { English, Chinese };

// The English or the Chinese form of a text.
inline const char* Say(AdLanguage language, const char* english, const char* chinese) {
    return language == AdLanguage::Chinese ? chinese : english;
}

struct NetworkBehaviour {
    float latencyMin = 1.0f;
    float latencyMax = 3.0f;
    int fillPercent = 100;
    bool failLoads = false;
    bool failShows = false;
};

struct ShowSettings {
    float interDuration = 5.0f;
    float videoDuration = 15.0f;
    float closableAfter = 3.0f;
    bool autoClose = true;
};

// Result of one load: when it arrives and whether it filled.
struct LoadPlan {
    float delay = 0.0f;
    bool filled = true;
    std::string error;  // why it did not fill
};

// Callbacks of one shown ad. completed fires once when the ad played to its
// end; closed fires when the card goes, with whether it played to its end.
struct ShowCallbacks {
    std::function<void()> completed;
    std::function<void(bool completed)> closed;
};

class SandboxAds : public engine::Component {
  public:
    // The runtime, or nullptr.
    static SandboxAds* Instance() { return instance_; }
    // The runtime of the current engine, created on a persistent object of
    // its own when missing (nullptr without an engine).
    static SandboxAds* Get();
    // Puts a runtime on host (the library's persistent tree); the existing
    // one when there is one already.
    static SandboxAds& Attach(engine::GameObject& host);

    // Defaults used when no stored setting overrides them.
    std::map<std::string, NetworkBehaviour, std::less<>> networkDefaults;
    ShowSettings showDefaults;

    NetworkBehaviour Behaviour(std::string_view network) const;
    ShowSettings Show() const;

    // The interface language; the program sets it from its own (English until then).
    void SetLanguage(AdLanguage language) { language_ = language; }
    AdLanguage language() const { return language_; }
    std::string Text(std::string_view key) const;
    bool Flag(std::string_view key, bool fallback) const;

    // Draws the latency and fill of one load of network.
    LoadPlan PlanLoad(std::string_view network);
    // Runs fn after seconds of unscaled frame time, unless token expired.
    void After(float seconds, std::weak_ptr<void> token, std::function<void()> fn);
    // Puts a full-screen card up; false when the network is set to fail shows.
    bool ShowCard(std::string_view network, const std::string& networkTitle, AdKind kind,
                  ShowCallbacks callbacks);
    // The card on screen, if any.
    engine::GameObject* CurrentCard() const;
    // True while an interstitial or a rewarded video is on screen.
    static bool FullScreenAdShowing() { return instance_ && instance_->CurrentCard(); }

    // The banner strip of a network at the bottom of the screen.
    void ShowBanner(std::string_view network, const std::string& networkTitle);
    void HideBanner(std::string_view network);
    bool BannerShown(std::string_view network) const;

    // Pending delayed results (for tests).
    std::size_t pending() const { return pending_.size(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Pending {
        double due = 0.0;
        std::weak_ptr<void> token;
        std::function<void()> fn;
    };
    float FloatSetting(const std::string& key, float fallback) const;
    int IntSetting(const std::string& key, int fallback) const;

    static SandboxAds* instance_;
    double clock_ = 0.0;
    AdLanguage language_ = AdLanguage::English;
    std::vector<Pending> pending_;
    engine::ObjectId card_ = engine::kNoObject;
    std::map<std::string, engine::ObjectId, std::less<>> banners_;
};

}  // namespace adsdk
