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
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    open_.clear();
    if (ttfReady_) TTF_Quit();
}

TTF_Font* Fonts::Get(int px, bool bold) {
    if (!ttfReady_ || failed_) return nullptr;
    px = std::clamp(px, 1, 512);
    const auto key = std::make_pair(px, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), px);
    if (!font) {
        failed_ = true;
        spdlog::error("cannot open the font '{}' ({}); texts are not drawn", path_, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    open_.emplace(key, font);
    return font;
}

}  // namespace desktop
