// Joins pictures side by side into one PNG, each scaled to one height, on a
// neutral grey with a gap between them: the contact sheets of
// scripts/screenshots.sh.
//
//   contact_sheet OUT.png IN.png...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Lets unique_ptr release surfaces through SDL, so the early returns in main free whatever was
// already loaded.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

constexpr int kHeight = 800;
constexpr int kGap = 24;

}  // namespace

int main(int argc, char** argv) {
    // At least the output and one picture are needed. Wrong usage returns 2, while failures during
    // the work return 1.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.png IN.png...\n", argv[0]);
        return 2;
    }
    std::vector<Surface> pictures;
    std::vector<SDL_Rect> places;
    int x = kGap;
    for (int i = 2; i < argc; ++i) {
        Surface picture(IMG_Load(argv[i]));
        // A height of zero is turned away here because the width below is divided by it.
        if (!picture || picture->h <= 0) {
            std::fprintf(stderr, "cannot read %s: %s\n", argv[i], IMG_GetError());
            return 1;
        }
        // Multiplying first keeps the ratio in whole numbers: a 750 x 1334 picture becomes 750 *
        // 800 / 1334 = 449 wide. From x = 24 the next place then starts at 24 + 449 + 24 = 497.
        const int w = picture->w * kHeight / picture->h;
        places.push_back({x, kGap, w, kHeight});
        x += w + kGap;
        pictures.push_back(std::move(picture));
    }
    // x already includes the gap after the last picture, so it is the full width.
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, x, kHeight + 2 * kGap, 32,
                                                 SDL_PIXELFORMAT_ARGB8888));
    if (!sheet) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 96, 96, 104));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Surface converted(SDL_ConvertSurface(pictures[i].get(), sheet->format, 0));
        if (!converted || SDL_BlitScaled(converted.get(), nullptr, sheet.get(), &places[i]) != 0) {
            // Pictures began at argv[2], hence the offset.
            std::fprintf(stderr, "cannot place %s: %s\n", argv[i + 2], SDL_GetError());
            return 1;
        }
    }
    if (IMG_SavePNG(sheet.get(), argv[1]) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    return 0;
}
