#pragma once
// The headless driver: runs a script of commands against the engine at a
// fixed 60 frames per simulated second. What only the game knows (modes,
// boards, its input flag) comes through DriverHooks.
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/math.hpp"

namespace engine {

class Engine;

struct DriverHooks {
    // Sets the mode being played by enumerator name; false for an unknown name.
    std::function<bool(const std::string& name)> setMode;
    // World centre of board cell [i, j] of the current mode, if there is a board.
    std::function<std::optional<Vec2>(int i, int j)> cellCenter;
    // True when the play screen accepts input (or no play screen is up).
    std::function<bool()> inputReady;
    // Adds the game's fields to a dump (mode, board, canPressUI, ...).
    std::function<void(nlohmann::json&)> dumpGame;
    // Drops the waiting piece so that its first tile lands on [i, j].
    std::function<bool(int i, int j, std::string& error)> place;
    // Taps the waiting pair to turn it.
    std::function<bool(std::string& error)> turn;
    // Writes the current frame as PNG.
    std::function<bool(const std::string& file, std::string& error)> screenshot;
};

class Driver {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    // Longest stretch one command may advance: a day of simulated time.
    static constexpr float kMaxSeconds = 86400.0f;

    Driver(Engine& engine, DriverHooks hooks, std::ostream& out, std::ostream& err);

    // Runs the script to its end or to `quit`. Returns the exit status:
    // 0 done, 2 for a bad command (reported with its line number) or a
    // script that cannot be read to its end.
    int Run(std::istream& script);
    // Runs the script in a file; 2 (with a line saying why) when it is a
    // directory or cannot be read.
    int RunFile(const std::filesystem::path& script);
    // Runs one command line; false (and error set) when it is bad.
    bool Execute(const std::string& line, std::string& error);
    // True once `quit` ran or the game asked to quit.
    bool quit() const { return quit_; }
    // The state description printed by `dump`.
    nlohmann::json Dump() const;

    // Advances n frames.
    void Frames(int n);
    // Advances `seconds` as a window left alone does: a frame while the
    // engine needs one, else straight on to its next due moment (made up
    // in steps of the frame clamp), so that whatever waits on a clock
    // without asking for a wake-up is caught out.
    void Idle(double seconds);
    // True when `settle` would stop: the scene has started, the play screen
    // takes input, no full-screen ad shows, no scene tween or delayed call is due.
    bool Settled() const;

private:
    bool Tap(Vec2 world, std::string& error);
    bool WorldToScreen(Vec2 world, Vec2& screen, std::string& error) const;

    Engine& engine_;
    DriverHooks hooks_;
    std::ostream& out_;
    std::ostream& err_;
    bool quit_ = false;
    bool fingerDown_ = false;
};

// One word of a script line; quoted words may hold spaces.
struct Word {
    std::string text;
    bool quoted = false;
};
// Splits a script line into words; `#` outside quotes starts a comment.
// False (and error set) when a quote is left open.
bool SplitCommand(const std::string& line, std::vector<Word>& words, std::string& error);
// The same, keeping what an open quote holds as its last word.
std::vector<Word> SplitCommand(const std::string& line);

}  // namespace engine
