#pragma once
// Merge Seven's controller: picking up, dragging, turning and dropping the
// offered piece (seven_ctrl_manager.cpp), the scissors cut and the
// next-piece swap on this board (seven_ctrl_tools.cpp); and playing back the resolved move or
// rescan as animation: slides, arrivals, blasts, praise, settling and game over
// (seven_ctrl_cascade.cpp). The rules are computed by merge_seven_move.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "modes/merge_seven/merge_seven_move.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/tween/tween_handle.hpp"
#include "play_screen/stored_move.hpp"

namespace engine {
class GameObject;
class TouchArea;
}  // namespace engine

class Pool;

class SevenCtrlManager : public engine::Component {
  public:
    SevenCtrlManager();
    ~SevenCtrlManager() override;

    // The live controller, or nullptr.
    static SevenCtrlManager* Instance;

    // On while a pair is turning.
    enum class Toggle { Off = 0, On = 1 };
    // What the controller is busy with; a new press is taken only while Waiting.
    enum class Phase {
        Waiting,     // the offer waits
        Held,        // the piece is picked up
        Returning,   // the piece goes back to its holder
        Turning,     // a tapped pair turns
        Resolving,   // a landed move plays back
        Rescanning,  // the board is rescanned after a refresh
        Cutting,     // the scissors remove a tile
        Swapping,    // the next-piece swap
        Over,        // the game has ended
    };

    engine::GameObject* ChessPrefab = nullptr;  // template of the moving copies
    // The offer holders (the board builder's NewChessArray).
    std::array<engine::GameObject*, 2> NewChessArr{};
    engine::GameObject* ClearPrefab = nullptr;      // the blast effect
    engine::GameObject* _cloneTransform = nullptr;  // the drag layer
    engine::Vec3 _downPos{};
    engine::Vec2 _scciorPos{};
    bool _isOverFreash = true;  // false while a refresh rescan runs
    Toggle _toggle = Toggle::Off;
    int _count = 0;      // merges of the current move
    int scaleCount = 0;  // tiles still shrinking in a next-piece swap
    static constexpr const char* CloneTransName = "cloneObj";
    static constexpr const char* ChessName = "ChessPool";
    static constexpr float FingerDelta = merge_seven::kFingerDelta;
    static constexpr float MoveDelta = merge_seven::kMoveDelta;

    Phase phase() const { return phase_; }
    // True when a piece waits and the board takes a drop.
    bool TakesPiece() const { return phase_ == Phase::Waiting; }
    // The pair holder's orientation.
    merge_seven::PairPose HolderPose() const;

    void SetTouchEnabled(bool enabled);
    bool TouchEnabled() const;

    // --- touches ---
    void OnTouchDown() override;
    void OnTouchDrag() override;
    void OnTouchUp() override;
    void PressDown(engine::Vec3 downPos);
    void CloneChessOnClick(engine::Vec3 clickPos);
    void PressDrag(engine::Vec3 dragPos);
    void DragTwoChess(engine::Vec3 dragPos);
    void PressUp(engine::Vec2 screenPos);
    void MoveToOriginal();
    void RotateObject();
    void RotateWithAnimation(engine::GameObject& tile);
    void RotateAnimation(engine::GameObject& tile, int i);

    // --- the offer around panels and tools ---
    void SetChessArrayInactive();
    void SetChessArrayAcitve();
    // The next-piece swap (tool or rewarded video); waits for the board to
    // settle when a move is running.
    void NextNewChess();
    // The scissors while they are in hand; every frame.
    void UseToolOfSccior();
    // A refresh has started: no input until its rescan is over.
    void BeginRefresh();

    // --- shared tile operations ---
    static void SetCloneChessAttributes(engine::GameObject& clone,
                                        const engine::GameObject& cloned);
    void ResetClonedChess(engine::GameObject& cloned);
    engine::GameObject* CloneAndResetChess(engine::GameObject& cell);
    engine::GameObject* GetNearObject(engine::Vec3 upPos) const;
    engine::GameObject* GetCurrentActiveObject() const;
    engine::GameObject* GetOriginalObject() const;

    // --- the cascade ---
    // The rescan of the shuffled board after a refresh.
    void ScanWithFreash();
    bool IsOver() const;
    int GetMaxNumber() const;
    // Ends the game with the board as it shows (final score, closing animation).
    void EndGame();
    // The move being played back, if any.
    const merge_seven::Move* runningMove() const { return move_.get(); }
    // Seconds since the running move or rescan began.
    float Elapsed() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void InitializeMoveOjbect();
    void CloneChessArrayObject(engine::GameObject& holder);
    engine::GameObject* CopyTile(std::size_t child) const;
    void ResetPairPose();
    void Land(const merge_seven::Drop& drop);
    void ShowRotate(bool shown);
    void EndSwap();

    // Playback (seven_ctrl_cascade.cpp).
    void PlayMove(const merge_seven::Move& move);
    void PlayRescan(const merge_seven::Rescan& rescan);
    void PlayMerge(const merge_seven::Merge& merge, bool rescan, int valueTimes);
    void At(float seconds, std::function<void()> fn);
    void PoptipScore(engine::GameObject& cell, int value, int valueTimes);
    void Praise(int merges);
    void ScanWithNotEliminate();
    void FinishTimerCallBack();
    void EndRescan(const merge_seven::Rescan& rescan);
    void HandBack();

    std::unique_ptr<Pool> _clonePool;
    engine::TouchArea* touchArea_ = nullptr;
    Phase phase_ = Phase::Waiting;
    engine::Tween heldMove_;       // the copy following the finger
    bool hasScciorPress_ = false;  // a press went down while the scissors were in hand
    bool pendingSwap_ = false;     // a swap earned while a move ran
    std::shared_ptr<const merge_seven::Move> move_;
    double playStart_ = 0.0;
    int playEvents_ = 0;
    play_screen::StoredMove stored_;  // a move's, cut's or refresh's values wait for its end
};
