/*
 * Keeps one texture per text and style, so that a text is rasterised when first asked for and then
 * reused. Get stamps the entry with the current frame number; EndFrame, meant to run once a frame,
 * advances that number and erases entries whose stamp has grown too old. A pointer from Get should
 * therefore not be held across frames.
 */
#include "platform/desktop/text_cache.hpp"

#include <functional>

namespace desktop {

std::size_t TextKeyHash::operator()(const TextKey& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(k.style.px));
    mix(static_cast<std::size_t>(k.style.bold));
    mix(static_cast<std::size_t>(k.style.hAlign));
    mix(static_cast<std::size_t>(k.style.wrapWidth));
    mix(std::hash<float>{}(k.style.lineSpacing));
    return h;
}

const TextCache::Entry* TextCache::Get(const TextKey& key) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    // Counts attempts, including texts that turn out not to be drawable.
    ++renders_;
    Entry entry;
    entry.lastUsed = frame_;
    if (SurfacePtr surface = RenderTextBlock(fonts_, key.text, key.style)) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
            entry.w = surface->w;
            entry.h = surface->h;
        }
    }
    // A text that cannot be drawn is remembered too, so it is not retried every frame.
    auto [it, inserted] = entries_.emplace(key, std::move(entry));
    return it->second.texture ? &it->second : nullptr;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Failed entries age out as well, so such a text gets another try after a long enough gap
        // in use.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
