/*
 * Turns encoded picture bytes in memory into tightly packed RGBA rows, by way of one SDL surface
 * as decoded and a second converted to RGBA32. A failure at any step yields nullopt.
 */
#include "platform/desktop/picture_decoder.hpp"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <cstring>

#include "platform/desktop/sdl_handles.hpp"

namespace desktop {

std::optional<engine::Bitmap> DecodePicture(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    // The 1 makes SDL_image close source itself, even when decoding fails, so it is not freed
    // here.
    SurfacePtr loaded(IMG_Load_RW(source, 1));
    if (!loaded) {
        spdlog::warn("picture cannot be decoded: {}", IMG_GetError());
        return std::nullopt;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) return std::nullopt;
    engine::Bitmap out{rgba->w, rgba->h, {}, {}, {}};
    out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because surface rows may be padded: pitch can exceed w * 4, while the
        // bitmap has no gaps.
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    pixels + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba.get());
    return out;
}

}  // namespace desktop
