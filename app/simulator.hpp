#pragma once
// A bot playing whole games through the game's own scenes: it reads the
// board the screen shows, asks the mode's bot for a move and gives the move
// to the game as input through the headless driver (taps, drags, traced
// paths, keys, turns and drops), answering the offers and panels a player
// meets on the way, in simulated time as fast as the machine allows.
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "app/game_session.hpp"
#include "app/sim_player.hpp"
#include "app/sim_stats.hpp"
#include "core/mode_table.hpp"
#include "platform/headless/driver.hpp"

namespace app {

class Simulator {
  public:
    // Starts the session's first scene; the bot's own draws come from seed.
    Simulator(GameSession& session, BotKind bot, std::uint64_t seed, std::ostream& err);

    // Called after every frame with the real seconds it took (a command of
    // several frames shares its time evenly among them).
    void SetFrameObserver(std::function<void(double seconds)> observer) {
        observer_ = std::move(observer);
    }

    // Plays games of one mode from its scene, counting simulated and real
    // time; afterGame runs when each game has ended.
    ModeReport PlayGames(const mode_table::ModeEntry& entry, int games,
                         const std::function<void()>& afterGame);

    // Opens the mode's scene as the start menu would.
    void OpenMode(const mode_table::ModeEntry& entry);
    // Plays the game on screen to the end screen (or gives it up).
    GameResult PlayGame(GlobalManager::Mode mode);
    // From the end screen to the next game through its "again" button.
    void StartAgain(const mode_table::ModeEntry& entry);

  private:
    bool Run(const std::string& line);
    void Settle();
    void Frame();

    engine::Engine& engine_;
    std::ostringstream discard_;  // the driver's answers; the simulator reads the state itself
    engine::Driver driver_;
    BotKind bot_;
    std::mt19937_64 random_;
    std::ostream& err_;
    std::function<void(double)> observer_;
};

}  // namespace app
