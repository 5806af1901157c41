#pragma once
// Our substitute of the AdMob client: banner view, interstitial, the shared
// rewarded-video object and the per-ad rewarded object, with the events a
// real client fires, in its order. Runs on SandboxAds.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/sandbox_unit.hpp"

namespace adsdk::admob {

struct AdRequest {};

struct Reward {
    std::string Type = "coins";
    double Amount = 1.0;
};

enum class AdSize { Banner };
enum class AdPosition { Bottom };

// Initialises the client with the app identifier.
void Initialize(const std::string& appId);
bool IsInitialized();
void ResetForTests();

// The mediation adapter class name of a loaded ad (the sandbox.admob.adapter
// setting), or nothing when AdMob served it itself.
std::optional<std::string> SandboxAdapterName();

class BannerView {
  public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool shown() const { return shown_; }

  private:
    std::string unitId_;
    SandboxUnit unit_;
    bool shown_ = false;
    bool hasAd_ = false;
};

class InterstitialAd {
  public:
    explicit InterstitialAd(std::string unitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return unit_.loaded(); }
    void Show();
    void Destroy();
    std::optional<std::string> MediationAdapterClassName() const;

  private:
    std::string unitId_;
    SandboxUnit unit_;
};

// The one rewarded-video object of the process.
class RewardBasedVideoAd {
  public:
    static RewardBasedVideoAd& Instance();
    static void ResetInstance();

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdStarted;
    std::function<void(const Reward& reward)> OnAdRewarded;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request, const std::string& unitId);
    bool IsLoaded() const { return unit_.loaded(); }
    void Show();
    std::optional<std::string> MediationAdapterClassName() const;

  private:
    RewardBasedVideoAd();
    SandboxUnit unit_;
};

// A rewarded ad object for one unit (one ad; a new one per ad).
class RewardedAd {
  public:
    explicit RewardedAd(std::string unitId);
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void(const Reward& reward)> OnUserEarnedReward;
    std::function<void()> OnAdClosed;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return unit_.loaded(); }
    void Show();
    std::optional<std::string> MediationAdapterClassName() const;

  private:
    std::string unitId_;
    SandboxUnit unit_;
};

}  // namespace adsdk::admob
