// Downloaded pictures decoded by SDL2_image, checked against a PNG that
// SDL2_image itself wrote.
#include "platform/desktop/picture_decoder.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/sdl_handles.hpp"
#include "platform/picture/picture_probe.hpp"

namespace {

// A 3 × 2 PNG: red, green, blue on top, then white, black, half-clear grey.
std::string ThreeByTwoPng() {
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on every machine, so the
    // colours can be copied in as they stand.
    desktop::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32));
    const Uint8 colours[6][4] = {{255, 0, 0, 255},     {0, 255, 0, 255}, {0, 0, 255, 255},
                                 {255, 255, 255, 255}, {0, 0, 0, 255},   {128, 128, 128, 128}};
    for (int k = 0; k < 6; ++k) {
        // k counts row by row: k = 4 is row 1, column 1, the black pixel.
        auto* row = static_cast<Uint8*>(surface->pixels) + (k / 3) * surface->pitch;
        std::copy(colours[k], colours[k] + 4, row + (k % 3) * 4);
    }
    std::string bytes;
    char buffer[4096];
    SDL_RWops* mem = SDL_RWFromMem(buffer, sizeof buffer);
    // The 0 keeps the stream open after saving, because its position is still needed: it is the
    // number of bytes written. If saving fails the string stays empty, which the decoding test
    // checks first.
    if (IMG_SavePNG_RW(surface.get(), mem, 0) == 0) {
        bytes.assign(buffer, static_cast<std::size_t>(SDL_RWtell(mem)));
    }
    SDL_RWclose(mem);
    return bytes;
}

TEST(PictureDecoder, DecodesAPngIntoItsPixels) {
    const std::string png = ThreeByTwoPng();
    ASSERT_FALSE(png.empty());
    const auto info = engine::ProbePicture(png);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 3);
    EXPECT_EQ(info->height, 2);

    const auto bitmap = desktop::DecodePicture(png);
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width, 3);
    ASSERT_EQ(bitmap->height, 2);
    // The half-clear grey must come back as 128 in all four channels, so colours are not
    // multiplied by alpha on the way.
    const std::vector<std::uint8_t> expected = {255, 0, 0,   255, 0,   255, 0,   255,
                                                0,   0, 255, 255, 255, 255, 255, 255,
                                                0,   0, 0,   255, 128, 128, 128, 128};
    EXPECT_EQ(bitmap->rgba, expected);
}

TEST(PictureDecoder, RefusesWhatIsNoPicture) {
    EXPECT_FALSE(desktop::DecodePicture(""));
    EXPECT_FALSE(desktop::DecodePicture("<html>not found</html>"));
    std::string cut = ThreeByTwoPng();
    // Half the file still begins with the PNG signature, so it looks like a picture at first and
    // must be refused for its missing rest.
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(desktop::DecodePicture(cut));
}

}  // namespace
