#pragma once
// The play screen that Make Ten and 2N share ("OtherMode"), as the boards
// played on it see it, and what the screen asks of the board. The screen
// (modes/make_ten) and the modes played on it meet here without seeing
// each other.
#include <string>

#include "core/chess_grid.hpp"

class CommonUIManager;

namespace play_screen {

// The board of the mode being played: its controller implements it and
// plugs itself into the screen while it lives.
class TwoModeBoard {
  public:
    virtual ~TwoModeBoard() = default;
    // The board's tiles, or nullptr before the builder has made them.
    virtual const ChessGrid* Board() const = 0;
    // True when no move is left on the board.
    virtual bool IsOver() const = 0;
    // The scissors view has opened.
    virtual void StartScissors() {}
    // Runs the refresh: shrink, shuffle, the mode's guarantee, grow.
    virtual void Refresh() = 0;
    // Stops the selection's sparkles (ad breaks, the welcome-back panel).
    virtual void StopComboParticle() {}
};

// The shared screen.
class TwoModeScreen {
  public:
    // The live screen, or nullptr.
    static TwoModeScreen* Instance() { return instance_; }

    virtual ~TwoModeScreen() = default;
    // The shell part of the screen (score, tools, Crazy Time).
    virtual CommonUIManager& Shell() = 0;
    // Plays entry `index` of the scene's move sounds (0 a selected tile, 1 a merge).
    virtual void ClickMusic(int index) = 0;
    // The praise of a move of `count` tiles in the mode being played.
    virtual void ScoreMusic(int count) = 0;
    // The running-sum display shows `addValue` beside `sprite`.
    virtual void ShowSumArea(int addValue, const std::string& sprite) = 0;
    virtual void HideTheSumArea() = 0;
    // A saved game could not be restored: the screen shows a fresh game's
    // values instead (score 0, two scissors and refreshes, Crazy Time reset).
    virtual void ResetGameValues() = 0;
    // The board that plays on the screen from now on (nullptr: none).
    virtual void PlugBoard(TwoModeBoard* board) = 0;

  protected:
    static void SetInstance(TwoModeScreen* screen) { instance_ = screen; }

  private:
    static inline TwoModeScreen* instance_ = nullptr;
};

}  // namespace play_screen
