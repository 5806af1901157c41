/*
 * Tracks one ad through loading, loaded and showing, and leaves the timing and the screen work to
 * SandboxAds. Load refuses unless all three flags are down, Show needs a loaded ad, and a refused
 * call never calls back. Callbacks are tied to token_, which dies with the unit.
 */
#include "platform/ads/sandbox_unit.hpp"

#include <spdlog/spdlog.h>

namespace adsdk {

bool SandboxUnit::Load(std::function<void(bool, const std::string&)> onResult) {
    if (loading_ || loaded_ || showing_) return false;
    SandboxAds* ads = SandboxAds::Get();
    if (!ads) return false;
    const LoadPlan plan = ads->PlanLoad(network_);
    loading_ = true;
    std::weak_ptr<int> alive = token_;
    ads->After(plan.delay, token_, [this, alive, plan, onResult = std::move(onResult)] {
        if (alive.expired()) return;
        loading_ = false;
        loaded_ = plan.filled;
        if (onResult) onResult(plan.filled, plan.error);
    });
    return true;
}

bool SandboxUnit::Show(ShowCallbacks callbacks) {
    if (!loaded_ || showing_) return false;
    SandboxAds* ads = SandboxAds::Get();
    if (!ads) return false;
    std::weak_ptr<int> alive = token_;
    ShowCallbacks guarded;
    guarded.completed = [alive, fn = std::move(callbacks.completed)] {
        if (!alive.expired() && fn) fn();
    };
    guarded.closed = [this, alive, fn = std::move(callbacks.closed)](bool completed) {
        if (alive.expired()) return;
        // Cleared before the listener runs, so the listener can start the next load at once.
        showing_ = false;
        if (fn) fn(completed);
    };
    if (!ads->ShowCard(network_, title_, kind_, std::move(guarded))) return false;
    // Reached only when the card is up: a failed show keeps the loaded ad.
    loaded_ = false;
    showing_ = true;
    return true;
}

void SandboxUnit::After(float seconds, std::function<void()> fn) {
    if (SandboxAds* ads = SandboxAds::Get()) ads->After(seconds, token_, std::move(fn));
}

}  // namespace adsdk
