// Writes the program's icon, drawn by the game's own art code, as PNG files
// at the sizes desktops look for: DIR/NxN/apps/NAME.png.
// Usage: numbloom_icons DIR NAME SIZE...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/desktop/art/tile_art.hpp"
#include "platform/desktop/sdl_handles.hpp"

// Handles the sizes one after another, so icons already written stay when a later size fails.
// Returns 2 for bad arguments and 1 when an icon cannot be written.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s DIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::string name = argv[2];
    for (int k = 3; k < argc; ++k) {
        const int size = std::atoi(argv[k]);
        // atoi gives 0 for text that is no number, which the lower bound rejects as well.
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "not an icon size: '%s'\n", argv[k]);
            return 2;
        }
        // The surface made from this bitmap uses its pixels without copying them, so the bitmap is
        // declared first and outlives it.
        engine::Bitmap icon = desktop::art::AppIconPicture(size);
        desktop::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
            icon.rgba.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
        const std::filesystem::path folder =
            dir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        // The error code only keeps this call from throwing; a folder that is still absent shows
        // up when the PNG is saved.
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::string file = (folder / (name + ".png")).string();
        if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
            std::fprintf(stderr, "cannot write '%s': %s\n", file.c_str(), SDL_GetError());
            return 1;
        }
    }
    return 0;
}
