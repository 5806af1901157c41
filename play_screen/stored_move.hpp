#pragma once
// One move's stored values reach the store together: the scope opens at the
// input that starts the move (a merge, a swipe, a placed piece, a cut, a
// refresh) and commits when the board is at rest again or the game has
// ended, so a stop between two of its frames restarts on the state before
// the move or after it, never on a mix. A board that goes away in the middle
// of a move gives it up: the store keeps the state before it.
namespace engine {
class SettingsStore;
}

namespace play_screen {

class StoredMove {
  public:
    // Opens the move's scope; nothing when this move is already open.
    void Begin(engine::SettingsStore& store);
    // Takes over a move that is open in the store (opened by whatever asked
    // for this screen's new game in the scene before); false when none is.
    bool Adopt(engine::SettingsStore& store);
    // Commits the open move (its board file follows the commit); nothing
    // when no move is open.
    void End(engine::SettingsStore& store);
    // Gives the open move up: every value written since Begin is undone.
    void Abandon(engine::SettingsStore& store);
    // True from Begin until End or Abandon.
    bool open() const { return open_; }

  private:
    bool open_ = false;
};

}  // namespace play_screen
