#pragma once
// What shared code needs of the mode being played. The play screen of a mode
// registers one PlayMode for its scene's lifetime (the shell does it for its
// screen: see CommonUIManager); shared layers ask it, or the mode table,
// instead of branching on the mode.
#include <optional>
#include <string>
#include <vector>

#include "core/chess_grid.hpp"
#include "platform/engine/math.hpp"

namespace engine {
class GameObject;
}

class PlayMode {
  public:
    virtual ~PlayMode() = default;

    // --- the board ---
    // Builds the board once: the saved game when there is one, else a fresh
    // board (later calls do nothing).
    virtual void InitPanel() = 0;
    // The board's tiles [column][row], or nullptr while there is no board.
    virtual const ChessGrid* Board() const = 0;
    // Where cell [i, j] is (the standard geometry unless the mode has its own).
    virtual engine::Vec3 CellCenter(int i, int j) const;
    // The number cell [i, j] shows, 0 for an empty cell (the tile's RealNum
    // unless the mode reads it otherwise).
    virtual int CellNumber(int i, int j) const;
    // The number a tile adds to the score at the end of the game (the
    // closing animation); the tile's RealNum unless the mode reads it otherwise.
    virtual int TileNumberForEnd(const engine::GameObject& tile) const;

    // --- tools ---
    // The scissors view has opened: the board readies itself for a cut.
    virtual void StartScissors() {}
    // True when the mode has a refresh; the shell charges nothing otherwise.
    virtual bool HasRefresh() const { return false; }
    // Runs the refresh (the shell has charged the stock and closed the panel).
    virtual void Refresh() {}
    // The next-one tool: swaps the waiting piece.
    virtual void NextOne() {}

    // --- panels, ad breaks and the welcome-back preview ---
    // Hides or shows the mode's extras that must not show over a break (the
    // waiting piece); nothing in modes without any.
    virtual void SetExtrasShown(bool shown) {}
    // Hides or shows the mode's rotate control around the restart panel.
    virtual void SetRotateControlShown(bool shown) {}

    // --- the game ---
    // True when the current game is over.
    virtual bool IsGameOver() const = 0;
    // True while the scissors view is open.
    virtual bool IsSccioring() const = 0;
    // Stops the effects of a running combo (bursts, floating points, ...).
    virtual void StopComboParticle() {}

    // --- the headless driver's piece commands (modes with a waiting piece) ---
    // The waiting piece's numbers as its text shows them, child 0 first.
    virtual std::optional<std::vector<int>> Offer() const { return std::nullopt; }
    // Carries the waiting piece so that its first tile lands on [i, j].
    virtual bool Place(int i, int j, std::string& error);
    // Taps the waiting pair to turn it.
    virtual bool Turn(std::string& error);
};

// Registers a play mode for its own lifetime: keep one as a member of the
// component that implements PlayMode.
class PlayModeRegistration {
  public:
    PlayModeRegistration() = default;
    ~PlayModeRegistration();
    PlayModeRegistration(const PlayModeRegistration&) = delete;
    PlayModeRegistration& operator=(const PlayModeRegistration&) = delete;
    // Registers mode (replacing what this registration held).
    void Register(PlayMode& mode);
    // Unregisters, when this registration still holds the active mode.
    void Release();

  private:
    PlayMode* mode_ = nullptr;
};

// The play mode of the running scene, or nullptr.
PlayMode* ActivePlayMode();
