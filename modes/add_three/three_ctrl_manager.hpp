#pragma once
// Add Three's controller: turns a swipe (touch or key) into a resolved move
// and plays it back (slides and merges, the new tile, the check), and
// performs the scissors cut. Swipes stay off from a move's start until its
// check has run, so a move never starts on tiles still in flight.
#include <memory>
#include <optional>
#include <vector>

#include "modes/add_three/add_three_move.hpp"
#include "modes/add_three/add_three_swipe.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "play_screen/stored_move.hpp"

namespace engine {
class GameObject;
class TouchArea;
}  // namespace engine

class Pool;

class ThreeCtrlManager : public engine::Component {
  public:
    ThreeCtrlManager();
    ~ThreeCtrlManager() override;

    // The live controller, or nullptr.
    static ThreeCtrlManager* Instance;
    static constexpr const char* PoolName = "chessPool";

    engine::GameObject* ChessPrefab = nullptr;  // template of the moving copies
    // The Crazy Time check of the latest scoring merge found the offer due.
    bool isCrazy = false;

    Pool* ClonePool() const { return _clonePool.get(); }

    // Enables or disables the board's touch area.
    void SetTouchEnabled(bool enabled);
    bool TouchEnabled() const;
    // True from a move's or cut's start until the board takes input again.
    bool Busy() const { return busy_; }

    void PressDown();
    void PressDrag();
    void PressUp();
    // Resolves and plays a swipe; false when it was refused (input off, a
    // tool armed, a move still playing) or moved nothing.
    bool MoveChess(add_three::MoveDir dir);
    // The end of a swipe: looks, praise, the new tile, the announcement.
    void ChangeMap();
    // Game over, or save and input back on.
    void CheckOver();
    bool IsOver() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnTouchDown() override;
    void OnTouchDrag() override;
    void OnTouchUp() override;

  private:
    play_screen::StoredMove stored_;  // the running swipe's or cut's values wait for its end
    bool InputOpen() const;
    void Play(add_three::Move move);
    void MoveChessWithNoAdd(const add_three::Step& step);
    void MoveChessWithAdd(const add_three::Step& step);
    void AddComplete(engine::GameObject& target, const add_three::Step& step);
    void StepLanded();
    void Cut(engine::GameObject& cell);
    // A pooled copy of cell (numbers and look); the cell is emptied at once.
    engine::GameObject* CloneChessAndInActive(engine::GameObject& cell);
    // The copy's number goes into cell, which shows again; the copy goes back.
    void CloneChessAndActive(engine::GameObject& copy, engine::GameObject& cell);
    engine::GameObject* Cell(add_three::Cell c) const;

    std::unique_ptr<Pool> _clonePool;
    engine::TouchArea* touchArea_ = nullptr;
    add_three::SwipeTracker tracker_;
    engine::Vec3 _scciorPos{};
    bool scissorPress_ = false;  // a press with the scissors armed went down
    bool busy_ = false;
    std::optional<add_three::Move> move_;  // the swipe being played
    int pending_ = 0;                      // its steps still in flight
    bool crazyMove_ = false;               // Crazy Time ran when it started
};
