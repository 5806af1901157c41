#pragma once
// Load and show state shared by every substitute ad object: a load finishes
// after the network's latency; a show puts a card up. Results are dropped
// once the ad object is gone.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/sandbox_ads.hpp"

namespace adsdk {

class SandboxUnit {
  public:
    SandboxUnit(std::string network, std::string title, AdKind kind)
        : network_(std::move(network)), title_(std::move(title)), kind_(kind) {}
    SandboxUnit(const SandboxUnit&) = delete;
    SandboxUnit& operator=(const SandboxUnit&) = delete;

    bool loaded() const { return loaded_; }
    bool loading() const { return loading_; }
    bool showing() const { return showing_; }
    const std::string& network() const { return network_; }

    // Starts a load; onResult(filled, error) arrives after the latency. A
    // load while one runs or while loaded is ignored (false).
    bool Load(std::function<void(bool filled, const std::string& error)> onResult);
    // Shows the loaded ad; false (nothing happens) when not loaded or the
    // network fails the show. The ad is used up by showing it.
    bool Show(ShowCallbacks callbacks);
    // Runs fn on the next frame (or after seconds) unless this object is gone by then.
    void Soon(std::function<void()> fn) { After(0.0f, std::move(fn)); }
    void After(float seconds, std::function<void()> fn);
    // Forgets a loaded ad (the SDK object was destroyed or replaced).
    void Invalidate() {
        loaded_ = false;
        loading_ = false;
        token_ = std::make_shared<int>(0);
    }

  private:
    std::string network_;
    std::string title_;
    AdKind kind_;
    bool loaded_ = false;
    bool loading_ = false;
    bool showing_ = false;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace adsdk
