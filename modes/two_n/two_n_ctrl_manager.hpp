#pragma once
// 2N's controller: turns a finger's chain over equal neighbours into a
// collapse, plays the resolved move back (copies travelling along the chain,
// gravity, new tiles dropping in), ends the game when no tile touches an
// equal neighbour, and performs the scissors cut and the refresh here.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modes/two_n/two_n_chain.hpp"
#include "modes/two_n/two_n_init_manager.hpp"
#include "modes/two_n/two_n_move.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "play_screen/board_copies.hpp"
#include "play_screen/board_playback.hpp"
#include "play_screen/built_board.hpp"
#include "play_screen/stored_move.hpp"
#include "play_screen/two_mode_screen.hpp"

namespace engine {
class GameObject;
class TouchArea;
}  // namespace engine

class TwoNCtrlManager : public engine::Component,
                        public play_screen::TwoModeBoard,
                        private play_screen::BuiltBoard<TwoNInitManager> {
  public:
    TwoNCtrlManager();
    ~TwoNCtrlManager() override;

    // The live controller, or nullptr.
    static TwoNCtrlManager* Instance;

    engine::GameObject* _chessPrefab = nullptr;  // moving copies (set by the board maker)
    engine::GameObject* _particle = nullptr;     // chain sparkles (first child the effect)
    std::string _useChessSprite;                 // the look of a chain tile
    engine::Color _parColor = engine::Color::Bytes(232, 194, 67);
    engine::Vec3 _scciorPos{};
    static constexpr const char* UseChessSpritePath = "Sprites/Bg/y";

    const two_n::Chain& chain() const { return m_sumList; }
    play_screen::BoardCopies* copies() const { return copies_.get(); }
    // 2N's leaderboard (its slot of the configuration).
    static std::string LeaderboardId();

    void SetTouchEnabled(bool enabled);
    bool TouchEnabled() const;

    // Touches (world points).
    void PressDown(engine::Vec3 pos);
    void PressDrag(engine::Vec3 pos);
    void PressUp();

    // TwoModeBoard
    const ChessGrid* Board() const override;
    bool IsOver() const override;
    void Refresh() override;
    void StopComboParticle() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTouchDown() override;
    void OnTouchDrag() override;
    void OnTouchUp() override;

  private:
    // Every chain tile gets its look and size back.
    void ClearChain();
    void PlayMove(const two_n::Move& move);
    void OnCollapsed(const two_n::Move& move);
    void PlayCut(const two_n::Cut& cut);
    void MoveRest(const two_n::Settle& settle);
    void BoardSettled(const two_n::Settle& settle);
    // The game ends on the board as it is.
    void EndGame();
    void RefreshGrown();

    two_n::Chain m_sumList;
    std::unique_ptr<play_screen::BoardCopies> copies_;
    play_screen::CellHandover handover_;
    engine::TouchArea* touchArea_ = nullptr;
    play_screen::StoredMove stored_;  // a move's, cut's or refresh's values wait for its end
};
