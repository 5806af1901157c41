/*
 * Returns the kept texture for a key or, when asked to make one, points the renderer at a new
 * transparent texture and runs the caller's drawing there. Render target, draw colour and blend
 * mode are then put back, so the paint in progress can go on. Later calls find the result in
 * entries_, where a failure is kept too.
 */
#include "platform/desktop/sliced_pictures.hpp"

#include <spdlog/spdlog.h>

namespace desktop {

SDL_Texture* SlicedPictures::Get(const Key& key, int w, int h, bool make,
                                 const std::function<void()>& drawPieces) {
    if (w <= 0 || h <= 0) return nullptr;
    const auto ask = entries_.Asked(key);
    auto& entry = ask.entry;
    if (entry.texture || entry.failed || !make) return entry.texture.get();
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    // May itself be a texture rather than the window, so it is read here, before the switch.
    SDL_Texture* const before = SDL_GetRenderTarget(renderer_);
    if (!texture || SDL_SetRenderTarget(renderer_, texture.get()) != 0) {
        spdlog::debug("cannot make a sliced picture of '{}' at {}x{}: {}", std::get<0>(key), w, h,
                      SDL_GetError());
        // Later calls then return nullptr at once instead of trying again for as long as the entry
        // is kept.
        entry.failed = true;
        return nullptr;
    }
    // The target keeps its own viewport and clip; the screen's come back with it.
    Uint8 r, g, b, a;
    SDL_BlendMode mode;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    drawPieces();
    SDL_SetRenderTarget(renderer_, before);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    entry.texture = std::move(texture);
    ++made_;
    return entry.texture.get();
}

}  // namespace desktop
