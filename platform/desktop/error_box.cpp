/*
 * Shows a modal SDL error dialog without a parent window, and logs a warning when SDL cannot show
 * one.
 */
#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/desktop/desktop.hpp"

namespace desktop {

void ShowErrorBox(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
        spdlog::warn("no message box could be shown: {}", SDL_GetError());
    }
}

}  // namespace desktop
