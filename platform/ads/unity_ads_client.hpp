#pragma once
// Our substitute of the Unity Ads client: placements "video" (skippable) and
// "rewardedVideo", filled after initialisation and again after every show.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ads/sandbox_unit.hpp"

namespace adsdk::unity {

enum class ShowResult { Failed, Skipped, Finished };

struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
    // The ad is on screen.
    std::function<void()> startCallback;
};

class Advertisement {
  public:
    static Advertisement& Instance();
    static void ResetInstance();

    static constexpr bool isSupported = true;

    void Initialize(const std::string& gameId, bool testMode);
    bool isInitialized() const { return initialized_; }
    bool IsReady(const std::string& placementId) const;
    void Show(const std::string& placementId, ShowOptions options);

  private:
    Advertisement() = default;
    SandboxUnit& Placement(const std::string& placementId);
    void Fill(const std::string& placementId);

    bool initialized_ = false;
    std::map<std::string, std::unique_ptr<SandboxUnit>> placements_;
};

}  // namespace adsdk::unity
