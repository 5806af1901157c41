#pragma once
// Plus One's controller: turns a tap on the board into a move and resolves
// it until the board is calm again (merge waves, falling, refill, cascades),
// and performs the scissors cut.
#include <memory>
#include <vector>

#include "modes/plus_one/plus_one_rules.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace engine {
class GameObject;
class TouchArea;
class Engine;
}  // namespace engine

class Pool;

class OneCtrlManager : public engine::Component {
  public:
    OneCtrlManager();
    ~OneCtrlManager() override;

    // The live controller, or nullptr.
    static OneCtrlManager* Instance;

    engine::GameObject* ParticlePrefab = nullptr;  // child 0 merge burst, child 1 miss burst
    engine::GameObject* ChessPrefab = nullptr;     // template of the moving copies
    int Combo = 0;                                 // cascade merges since the last tap
    bool _once = false;                            // the merge of the current group was applied
    bool _moveResetOver = false;
    bool _showSumEffect = false;  // the merge burst of the current merge was shown
    engine::Vec3 _clickWorldPos{};
    static constexpr const char* ParticleName = "particlePool";
    static constexpr const char* ChessName = "chessPool";

    Pool* ParticlePool() const { return particlePool_.get(); }
    void SetParticlePool(std::unique_ptr<Pool> pool);
    Pool* CloneChessPool() const { return cloneChessPool_.get(); }

    // A move's board, score, best, health, round state and tool charges are
    // committed together (a tap, a cut or a refresh, up to the calm board).
    void BeginStoredMove();
    void EndStoredMove();

    // Enables or disables the board's touch area.
    void SetTouchEnabled(bool enabled);
    bool TouchEnabled() const;

    void PressDown(engine::Vec2 clickPos);
    void PressUp();
    void ScanOnPress(engine::GameObject& tile);
    void ScanAuto();
    void Scan(engine::GameObject& object, std::vector<engine::GameObject*>& scanList);
    void OprationList(const std::vector<engine::GameObject*>& scanList, int firstStep);
    void MoveChess(engine::GameObject& startObject, engine::GameObject& targetObject, int count,
                   int scanListCount);
    void OnMoveComplete(engine::GameObject& clone, engine::GameObject& targetObject, int count);
    bool CheckTargetObjectNeedMove(engine::GameObject& targetObject) const;
    void MoveRestChess();
    void RestMoveAnimation(engine::GameObject& targetObject, engine::GameObject& source, bool show);
    void MoveRestComplete(engine::GameObject& clone, engine::GameObject& targetObject, bool show);
    void AddNewChess();
    // A new tile above column i carrying number.
    engine::GameObject* CreateChess(int i, int number);
    void MoveAddChess(engine::GameObject& newChessObject, engine::GameObject& targetObject);
    void AddChessComplete(engine::GameObject& clone, engine::GameObject& targetObject);
    bool CheckAllActive() const;
    engine::GameObject* CloneObjectToInActive(engine::GameObject& cloneChess);
    void CloneObejctActive(engine::GameObject& clone, engine::GameObject& targetObject);
    static void CloneAttributes(engine::GameObject& clone, const engine::GameObject& cloned);
    void ResetEffet();
    void Check();

    // The board's numbers and which cells show a tile.
    plus_one::Numbers BoardNumbers() const;
    plus_one::Visible BoardVisible() const;

    void Awake() override;
    void OnDestroy() override;
    void OnTouchDown() override;
    void OnTouchUp() override;
    // Drops the current press, if any: its tile back to full size.
    void ForgetPress();

  private:
    engine::GameObject* Cell(plus_one::Cell c) const;
    std::vector<engine::GameObject*> Tiles(const std::vector<plus_one::Cell>& cells) const;
    plus_one::Cell CellOf(const engine::GameObject& tile) const;
    void ShowBurst(engine::GameObject& at, int child);

    std::unique_ptr<Pool> particlePool_;
    std::unique_ptr<Pool> cloneChessPool_;
    engine::TouchArea* touchArea_ = nullptr;
    bool hasPress_ = false;                      // a press went down that the release may act on
    bool moveOpen_ = false;  // the stored values of the running move wait for its end
    engine::GameObject* pressedTile_ = nullptr;  // shrunk by the press
};
