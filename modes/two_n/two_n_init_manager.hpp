#pragma once
// 2N's board builder: deals the pool of nine 2s, eight 4s and eight 8s at
// random with an equal pair guaranteed (dropping it in), or restores the
// saved game, and makes a tile's picture and text follow its number.
#include "modes/two_n/two_n_rules.hpp"
#include "play_screen/two_mode_builder.hpp"

class TwoNInitManager : public play_screen::TwoModeBuilder {
  public:
    // The live builder, or nullptr.
    static TwoNInitManager* Instance;

    two_n::Numbers _initNumber = two_n::kInitNumber;

    void InitPanel() override;
    // The tile's picture and text follow its RealNum (0: an empty cell).
    void AssignSprite(engine::GameObject& object) override;

    // The board's numbers, 0 for an empty cell.
    two_n::Numbers Numbers() const;

    void Awake() override;
    void OnDestroy() override;

  protected:
    void DealNumbers() override;
};
