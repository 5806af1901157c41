#pragma once
// One run of the game's set-up shared by the window, the headless driver and
// the simulator: data folder, engine, settings store, the library's
// persistent tree and the first scene. The class-wide hooks it sets reach
// into its engine and are taken out before the engine goes away.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"

namespace engine {
class Driver;
}

namespace app {

struct SessionOptions {
    std::optional<std::filesystem::path> dataDir;  // none: the default data folder
    std::optional<std::uint64_t> seed;
    std::string lang;           // "en", "zh" or empty (system locale)
    std::string settings;       // settings file; empty: the shipped one
    bool headless = true;       // a headless run never opens a browser
    bool recordFrames = false;  // record every frame (ScreenshotMovie)
    // Files flushed to the disk as written (off for bots: see DataFolder::flushed).
    bool flushWrites = true;
};

class GameSession {
  public:
    explicit GameSession(const SessionOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Engine& engine() { return engine_; }
    // Runs frames until the first scene has started: it becomes active at the
    // end of the first frame and starts on the next.
    void StartFirstScene(engine::Driver& driver);
    const engine::DataFolder& folder() const { return folder_; }

  private:
    engine::DataFolder folder_;
    engine::Engine engine_;
};

}  // namespace app
