#pragma once
// The store-rating button: the click sound, then the app's store page.
#include "platform/engine/component.hpp"

namespace VelkoLib {

class Rate : public engine::Component {
  public:
    // The live rating button, or nullptr.
    static Rate* instance;
    // Stored key of a review counter (kept for compatibility; unused).
    static constexpr const char* REVIEW_COUNTER = "review_counter";

    // Plays the button sound and opens the store listing of this app in the
    // system browser; logs and does nothing more without a store address.
    void RateStar();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace VelkoLib
