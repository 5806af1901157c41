#pragma once
// Make Ten's controller: turns a finger's path over the board into a
// selection, plays the resolved move back (copies travelling along the path,
// the columns closing, new tiles dropping in), ends the game when no move is
// left, pulses the hint after ten idle seconds and performs the scissors cut
// and the refresh on this board.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modes/make_ten/make_ten_hint.hpp"
#include "modes/make_ten/make_ten_move.hpp"
#include "modes/make_ten/make_ten_selection.hpp"
#include "modes/make_ten/ten_init_manager.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/tween/tween_handle.hpp"
#include "play_screen/board_copies.hpp"
#include "play_screen/board_playback.hpp"
#include "play_screen/built_board.hpp"
#include "play_screen/stored_move.hpp"
#include "play_screen/two_mode_screen.hpp"

namespace engine {
class GameObject;
class TouchArea;
}  // namespace engine

class TenCtrlManager : public engine::Component,
                       public play_screen::TwoModeBoard,
                       private play_screen::BuiltBoard<TenInitManager> {
  public:
    TenCtrlManager();
    ~TenCtrlManager() override;

    // The live controller, or nullptr.
    static TenCtrlManager* instance;

    engine::GameObject* _chessPrefab = nullptr;     // moving copies (set by the board maker)
    engine::GameObject* _particlePrefab = nullptr;  // selection sparkles (first child the effect)
    engine::Vec3 _scciorPostion{};
    std::string _chessSprite;  // the look of a selected tile and of the sum display
    engine::Color _color = engine::Color::Bytes(232, 194, 67);
    static constexpr const char* SelectedSpritePath = "Sprites/Bg/y";
    static constexpr float MoveTime = make_ten::kMoveTime;
    std::vector<make_ten::Cell> tipList;  // the move the last game-over search found
    make_ten::HintTimer tip;

    play_screen::BoardCopies* copies() const { return copies_.get(); }
    const make_ten::Selection& selection() const { return selection_; }
    bool TipEffectRunning() const { return !tipTweenList_.empty(); }
    // Make Ten's leaderboard (its slot of the configuration).
    static std::string LeaderboardId();

    void SetTouchEnabled(bool enabled);
    bool TouchEnabled() const;
    // The builder has dealt or restored the board: the hint looks at it.
    void BoardReady();

    // Touches (world points).
    void PressDown(engine::Vec3 clickPostion);
    void DragDisplay(engine::Vec3 dragPostion);
    void PressUp();

    void StartTipEffect();
    void StopTipEffect();

    // TwoModeBoard
    const ChessGrid* Board() const override;
    bool IsOver() const override;
    void Refresh() override;
    void StopComboParticle() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTouchDown() override;
    void OnTouchDrag() override;
    void OnTouchUp() override;

  private:
    // Every selected tile gets its look and size back.
    void ClearSelection();
    // Plays a resolved move or cut back.
    void PlayMove(const make_ten::Move& move);
    void OnMerged(const make_ten::Move& move);
    void PlayCut(const make_ten::Cut& cut);
    void RestChessAnimation(const make_ten::Settle& settle);
    void BoardSettled(const make_ten::Settle& settle);
    void EndGame();
    void RefreshGrown();

    std::unique_ptr<play_screen::BoardCopies> copies_;
    play_screen::CellHandover handover_;
    engine::TouchArea* touchArea_ = nullptr;
    make_ten::Selection selection_;
    std::vector<engine::Tween> selectShrinks_;  // by selection index
    std::vector<engine::Tween> tipTweenList_;
    play_screen::StoredMove stored_;  // a move's, cut's or refresh's values wait for its end
};
