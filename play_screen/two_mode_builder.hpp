#pragma once
// The board builder of a mode played on the shared two-mode screen (Make
// Ten, 2N): what such builders do alike around the mode's own deal and tile
// look.
#include "core/init_manager.hpp"

namespace play_screen {

class TwoModeBuilder : public InitManager {
  public:
    // Builds the board once: the saved game, else a fresh deal.
    virtual void InitPanel() = 0;

    // Loads the tile atlas.
    void Awake() override;
    // The running-sum display starts hidden, then the board is built.
    void Start() override;

  protected:
    // The screen showed the saved game's values: it shows a new game's.
    void OnRestoreFailed() override;
};

}  // namespace play_screen
