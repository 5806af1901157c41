/*
 * Opens one face on the first Get and afterwards changes its size and weight in place. px_ and
 * bold_ mirror what the face is set to, so a pointer handed out earlier takes on the look asked
 * for by a later Get.
 */
#include "platform/desktop/fonts.hpp"

#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace desktop {

std::string DefaultFontPath() {
    if (const char* env = std::getenv("NUMBLOOM_FONT"); env && *env) return env;
    return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

Fonts::Fonts(std::string path) : path_(std::move(path)) {
    // TTF_Init counts its callers, so every Fonts can pair it with TTF_Quit.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) spdlog::error("text drawing unavailable: {}", TTF_GetError());
}

Fonts::~Fonts() {
    // The face is closed first, because TTF_Quit shuts the library down when this was its last
    // user.
    if (font_) TTF_CloseFont(font_);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* Fonts::Get(int px, bool bold) {
    if (!ttfReady_ || failed_) return nullptr;
    px = std::clamp(px, 1, 512);
    if (!font_) {
        font_ = TTF_OpenFont(path_.c_str(), px);
        if (!font_) {
            // Remembered so that later calls return at once, without trying the file or logging
            // again.
            failed_ = true;
            spdlog::error("cannot open the font '{}' ({}); texts are not drawn", path_,
                          TTF_GetError());
            return nullptr;
        }
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
        px_ = px;
    }
    if (px != px_) {
        if (TTF_SetFontSize(font_, px) != 0) {
            spdlog::warn("font size {} not set: {}", px, TTF_GetError());
            return nullptr;
        }
        px_ = px;
    }
    if (bold != bold_) {
        TTF_SetFontStyle(font_, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        bold_ = bold;
    }
    return font_;
}

}  // namespace desktop
