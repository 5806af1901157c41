#pragma once
// Rendered texts kept as textures, so a text that did not change is not
// rasterised again. Texts unused for a while are dropped.
#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/desktop/sdl_handles.hpp"
#include "platform/desktop/text_layout.hpp"

namespace desktop {

class Fonts;

struct TextKey {
    std::string text;
    TextBlockStyle style;
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& k) const;
};

class TextCache {
  public:
    // Frames a text may go unused before its texture is dropped.
    static constexpr long kKeepFrames = 180;

    TextCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    struct Entry {
        TexturePtr texture;
        int w = 0;
        int h = 0;
        long lastUsed = 0;
    };
    // The texture of the text (white glyphs); nullptr when it cannot be drawn.
    const Entry* Get(const TextKey& key);
    // Ends a frame: drops the texts not used for kKeepFrames frames.
    void EndFrame();

    // How many times a text was rasterised (a cache miss).
    long renders() const { return renders_; }
    std::size_t size() const { return entries_.size(); }

  private:
    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::unordered_map<TextKey, Entry, TextKeyHash> entries_;
    long frame_ = 0;
    long renders_ = 0;
};

}  // namespace desktop
