#pragma once
// Make Ten's board builder: deals the fixed tile set at random (dropping it
// in) or restores the saved game, and makes a tile's picture and text
// follow its number.
#include "core/init_manager.hpp"
#include "modes/make_ten/make_ten_rules.hpp"
#include "platform/engine/math.hpp"

class TenInitManager : public InitManager {
  public:
    // The live builder, or nullptr.
    static TenInitManager* Instance;

    engine::Color empColor = engine::Color::Bytes(124, 179, 186);
    make_ten::Numbers _initNumber = make_ten::kInitNumber;

    // Builds the board once: the saved game, else a fresh deal.
    void InitPanel();
    void InitAssignNumber(engine::GameObject& object);
    // The tile's picture and text follow its RealNum.
    void AssignSprite(engine::GameObject& object) override;
    static int GetIndex(int power) { return power <= 2048 ? power : 1; }

    // The board's numbers, 0 for a hidden tile.
    make_ten::Numbers Numbers() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  protected:
    void DealNumbers() override;
    void OnRestoreFailed() override;
    void OnBoardBuilt() override;
};
