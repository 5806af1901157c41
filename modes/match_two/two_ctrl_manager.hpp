#pragma once
// Match Two's controller: follows one finger over the board (press, drag,
// release) with the candidate rules, and plays back the move the rules
// resolve: the flight onto the neighbour, the doubling and its points, the
// column closing with the new tile; also the scissors cut.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "modes/match_two/match_two_gesture.hpp"
#include "modes/match_two/match_two_move.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/tween/tween_handle.hpp"
#include "play_screen/stored_move.hpp"

namespace engine {
class GameObject;
class TouchArea;
}  // namespace engine

class Pool;

namespace match_two {

class TwoCtrlManager : public engine::Component {
  public:
    TwoCtrlManager();
    ~TwoCtrlManager() override;

    // The live controller, or nullptr.
    static TwoCtrlManager* Instance;

    engine::GameObject* ChessPrefab = nullptr;     // template of the moving copies
    engine::GameObject* ParticlePrefab = nullptr;  // the touch sparkle (child 0 the effect)
    static constexpr const char* ChessPoolName = "chessPool";
    static constexpr const char* ParticlePoolName = "particlePool";
    static constexpr const char* FirstClickSpritePath = "Sprites/BG/y";
    std::string _firstSprite;  // the highlight picture
    engine::Color _firstClickColor = engine::Color::Bytes(232, 194, 67);
    engine::Vec3 _scaleDown{kHighlightScale, kHighlightScale, kHighlightScale};
    engine::Vec3 _scaleUp = engine::Vec3::One();
    engine::Vec3 _scciorPos{};  // where a scissors press went down

    Pool* ChessPool() const { return _chessPool.get(); }
    Pool* ParticlePool() const { return _particlePool.get(); }

    // The gesture so far (_firstChess, _dragChess, _candidateChess).
    const CandidateTracker& gesture() const { return tracker_; }
    // True from a release that starts a move until the move has settled.
    bool MoveRunning() const { return moveRunning_; }

    void SetTouchEnabled(bool enabled);
    bool TouchEnabled() const;

    void PressDown(engine::Vec3 clickPos);
    void PressDrag(engine::Vec3 clickPos);
    void PressUp();
    // Ends a gesture without a move: every tile gets its own look back.
    void EndGesture();

    // The tile is a neighbour of the pressed tile with the same number.
    bool CanAdd(const engine::GameObject& dragChess) const;
    // The number of the next new tile.
    int GetNextNumber();
    // 20 % each of 1, 2, 4, 8, 16.
    int RandomNum();
    bool IsOver() const;
    bool AutoAdd(const engine::GameObject& tile) const;

    // Copies of tiles for the animations.
    engine::GameObject* CloneChess(engine::GameObject& tile);
    static void CloneAttributes(engine::GameObject& clone, const engine::GameObject& cloned);
    void CloneObjectToActive(engine::GameObject& clone, engine::GameObject& tile);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTouchDown() override;
    void OnTouchDrag() override;
    void OnTouchUp() override;

  private:
    engine::GameObject* Tile(Cell c) const;
    std::optional<Cell> CellAt(engine::Vec3 worldPos) const;
    std::optional<engine::Vec3> TouchWorldPoint() const;
    Numbers BoardNumbers() const;
    // The number the screen announces for the next new tile.
    int AnnouncedNumber();

    // --- the looks of a gesture ---
    void Apply(const GestureStep& step);
    void ClickEffect(Cell c);
    void RemoveHighlight(Cell c);
    void RecycleSparkle(Cell c);
    void StopShrink(Cell c);
    void ResetAllLooks();

    // --- a move, played back ---
    void MoveObjectToSum(const MergeMove& move);
    void MoveForSumComplete(const MergeMove& move, engine::GameObject& copy);
    void Cut(Cell cell);
    void FillChess(const Fill& fill, bool over);
    void CreateNewChessToMove(const Fill& fill);
    // One copy of the closing column has landed; the last one ends the move.
    void Landed();
    void MoveSettled();

    std::unique_ptr<Pool> _chessPool;
    std::unique_ptr<Pool> _particlePool;
    engine::TouchArea* touchArea_ = nullptr;
    CandidateTracker tracker_;
    bool scciorPressed_ = false;  // a scissors press went down in this gesture
    bool moveRunning_ = false;
    play_screen::StoredMove stored_;  // the running move's values wait for its end
    int landingsDue_ = 0;
    std::optional<Fill> fill_;  // the closing column in flight
    bool fillEndsGame_ = false;
    std::array<std::array<engine::Tween, kSize>, kSize> shrinks_{};
};

}  // namespace match_two
