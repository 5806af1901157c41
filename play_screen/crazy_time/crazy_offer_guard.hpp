#pragma once
// Holds the board still between the scheduling of a Crazy Time offer and the
// opening of its panel: the mode's controller gives input back when its board
// has come to rest, and a move started in that gap would lose its board to
// the panel. Runs after every frame's callbacks (late update).
#include "platform/engine/component.hpp"

class CommonUIManager;

class CrazyOfferGuard : public engine::Component {
  public:
    explicit CrazyOfferGuard(CommonUIManager& screen) : screen_(&screen) {}
    // Blocks input at once and for as long as the offer is pending.
    void Hold();
    void LateUpdate() override;

  private:
    CommonUIManager* screen_;  // on the same object
};
