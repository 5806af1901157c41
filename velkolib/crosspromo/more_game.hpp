#pragma once
// The more-games button of the shared library: the maker's developer page on
// the store, and the banner of the screen it sits on.
#include "platform/engine/component.hpp"

namespace VelkoLib {

class MoreGame : public engine::Component {
  public:
    static MoreGame* instance() { return instance_; }

    // Opens the developer page (click sound first).
    static void MoreGameLink();
    static void ShowBanner();

    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

  private:
    static inline MoreGame* instance_ = nullptr;
};

}  // namespace VelkoLib
