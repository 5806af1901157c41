#pragma once
// A shown interstitial or rewarded video: a full-screen card of ordinary UI
// objects ("Advertisement", the network and kind, a countdown). The close
// button appears after a few seconds; closing before the end is a skip.
#include <string>

#include "platform/ads/sandbox_ads.hpp"
#include "platform/engine/component.hpp"

namespace adsdk {

class SandboxAdCard : public engine::Component {
  public:
    SandboxAdCard(AdKind kind, ShowSettings settings, AdLanguage language, ShowCallbacks callbacks)
        : kind_(kind), settings_(settings), language_(language), callbacks_(std::move(callbacks)) {}

    // Builds the card's objects under parent, its texts in language.
    static engine::GameObject& Build(engine::GameObject& parent, const std::string& networkTitle,
                                     AdKind kind, ShowSettings settings, AdLanguage language,
                                     ShowCallbacks callbacks);

    // The close button: ends the ad (a skip before its end).
    void Close();
    float elapsed() const { return elapsed_; }
    bool finished() const { return finished_; }
    bool closable() const { return elapsed_ >= settings_.closableAfter || finished_; }

    void Update() override;
    void OnDestroy() override;

  private:
    void Refresh();
    // Asks for a frame when the countdown, the close button or the end is next due.
    void AskForNextChange();
    // How long this kind of ad plays.
    float Duration() const {
        return kind_ == AdKind::RewardedVideo ? settings_.videoDuration : settings_.interDuration;
    }

    AdKind kind_;
    ShowSettings settings_;
    AdLanguage language_;
    ShowCallbacks callbacks_;
    float elapsed_ = 0.0f;
    bool finished_ = false;
    bool closed_ = false;
};

}  // namespace adsdk
