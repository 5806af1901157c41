#pragma once
// Make Ten's board builder: deals the fixed tile set at random (dropping it
// in) or restores the saved game, and makes a tile's picture and text
// follow its number.
#include "modes/make_ten/make_ten_rules.hpp"
#include "platform/engine/math.hpp"
#include "play_screen/two_mode_builder.hpp"

class TenInitManager : public play_screen::TwoModeBuilder {
  public:
    // The live builder, or nullptr.
    static TenInitManager* Instance;

    engine::Color empColor = engine::Color::Bytes(124, 179, 186);
    make_ten::Numbers _initNumber = make_ten::kInitNumber;

    void InitPanel() override;
    void InitAssignNumber(engine::GameObject& object);
    // The tile's picture and text follow its RealNum.
    void AssignSprite(engine::GameObject& object) override;
    static int GetIndex(int power) { return power <= 2048 ? power : 1; }

    // The board's numbers, 0 for a hidden tile.
    make_ten::Numbers Numbers() const;

    void Awake() override;
    void OnDestroy() override;

  protected:
    void DealNumbers() override;
    void OnBoardBuilt() override;
};
