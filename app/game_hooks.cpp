/*
 * Adds to the play screen's driver hooks one that writes a screenshot; that hook holds the engine
 * by reference, so the engine must outlive it.
 */
#include "app/game_hooks.hpp"

#include "platform/desktop/desktop.hpp"
#include "platform/engine/engine.hpp"
#include "play_screen/driver_hooks.hpp"

namespace app {

engine::DriverHooks MakeGameHooks(engine::Engine& engine) {
    engine::DriverHooks hooks = play_screen::MakeDriverHooks(engine);
    hooks.screenshot = [&engine](const std::string& file, std::string& error) {
        return desktop::WriteScreenshot(engine, file, error);
    };
    return hooks;
}

}  // namespace app
