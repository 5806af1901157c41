// Telling whole PNG and JPEG pictures from other bytes by their headers.
#include "platform/picture/picture_probe.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/resources.hpp"
#include "platform/picture/downloaded_picture.hpp"

namespace {

using engine::PictureFormat;

// Puts together tiny PNG and JPEG byte strings by hand and checks that the probe accepts whole
// ones, reports their size and refuses damaged ones. Png and Jpeg write just enough structure for
// a header check, with no real image data inside. The same strings then go through
// RegisterDownloadedPicture, which turns accepted bytes into a sprite by way of the decoder set in
// PictureDecoding. That decoder is shared by the whole process, so the test that sets it also
// clears it.
std::string Big32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// Signature, IHDR (CRC not checked by the probe), one data chunk, IEND.
std::string Png(std::uint32_t w, std::uint32_t h) {
    // The length is given here and below because several of these pieces contain zero bytes, at
    // which a plain C string would end.
    const std::string signature("\x89PNG\r\n\x1a\n", 8);
    // The 13 counts the chunk's content: 4 bytes of width, 4 of height and the 5 that follow. The
    // closing Big32(0) fills the place of the CRC.
    const std::string ihdr =
        Big32(13) + "IHDR" + Big32(w) + Big32(h) + std::string("\x08\x02\0\0\0", 5) + Big32(0);
    const std::string idat = Big32(2) + "IDAT" + "xx" + Big32(0);
    const std::string iend("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    return signature + ihdr + idat + iend;
}

// SOI, an APP0 segment, a baseline frame header (SOF0) and EOI.
std::string Jpeg(std::uint16_t w, std::uint16_t h, char frame = '\xc0') {
    // The segment length 0x10 is 16 and includes its own two bytes: 2 + 5 for JFIF and its zero +
    // 9 of padding.
    std::string app0 = std::string("\xff\xe0\x00\x10JFIF\0", 9) + std::string(9, '\0');
    // Length 0x11 is 17: 2 for itself, 1 for the precision, 4 for the size and 10 for the rest.
    // JPEG stores height before width, the reverse of PNG.
    std::string sof = std::string("\xff", 1) + frame + std::string("\x00\x11\x08", 3) +
                      static_cast<char>(h >> 8) + static_cast<char>(h) + static_cast<char>(w >> 8) +
                      static_cast<char>(w) + std::string(10, '\x01');
    return std::string("\xff\xd8", 2) + app0 + sof + std::string("\xff\xda\x00\x02", 4) + "scan" +
           std::string("\xff\xd9", 2);
}

TEST(PictureProbe, WholePicturesGiveTheirFormatAndSize) {
    // Width and height differ in each case, so a probe that swapped them would be caught. 2048 is
    // the largest side accepted; 2049 is among the refused cases below.
    const struct {
        const char* label;
        std::string bytes;
        PictureFormat format;
        int w, h;
    } cases[] = {
        {"png", Png(64, 48), PictureFormat::Png, 64, 48},
        {"png largest", Png(2048, 1), PictureFormat::Png, 2048, 1},
        {"jpeg baseline", Jpeg(120, 90), PictureFormat::Jpeg, 120, 90},
        {"jpeg progressive", Jpeg(300, 2, '\xc2'), PictureFormat::Jpeg, 300, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto info = engine::ProbePicture(c.bytes);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->format, c.format);
        EXPECT_EQ(info->width, c.w);
        EXPECT_EQ(info->height, c.h);
    }
}

TEST(PictureProbe, OtherBytesAreNoPicture) {
    std::string pngCut = Png(10, 10);
    // One byte less leaves the last chunk's CRC incomplete, though the size in the header is still
    // readable.
    pngCut.resize(pngCut.size() - 1);
    std::string jpegCut = Jpeg(10, 10);
    // Two bytes are exactly the end marker, so everything up to the scan data is still in place.
    jpegCut.resize(jpegCut.size() - 2);
    std::string jpegBadLength = Jpeg(10, 10);
    // Index 5 is the low byte of the APP0 length, after two markers and the high byte. It now
    // claims 127 bytes in a picture of only 49.
    jpegBadLength[5] = '\x7f';  // APP0 claims more than there is
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"html error page", "<html><body>500 Internal Server Error</body></html>"},
        {"png cut short", pngCut},
        {"png zero width", Png(0, 10)},
        {"png too tall", Png(10, 2049)},
        {"png signature only", std::string("\x89PNG\r\n\x1a\n", 8)},
        {"png with a first chunk not IHDR",
         [] {
             std::string p = Png(5, 5);
             // Offset 12 is the first chunk's type: 8 bytes of signature and 4 of length come
             // before it. The new type has the same length, so nothing else moves.
             p.replace(12, 4, "IDAT");
             return p;
         }()},
        {"jpeg cut short", jpegCut},
        {"jpeg segment past the end", jpegBadLength},
        {"jpeg zero height", Jpeg(10, 0)},
        {"jpeg scan before any frame", std::string("\xff\xd8\xff\xda\x00\x02\xff\xd9", 8)},
        {"jpeg start only", std::string("\xff\xd8\xff\xd9", 4)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(engine::ProbePicture(c.bytes)) << c.label;
    }
}

TEST(DownloadedPicture, RegistersOnlyPicturesAndDecodesThroughTheFrontEnd) {
    engine::Resources resources;
    EXPECT_FALSE(engine::RegisterDownloadedPicture(resources, "x/bad", "not a picture"));
    EXPECT_FALSE(resources.HasSprite("x/bad"));

    // No decoder: a plain rectangle of the picture's size.
    engine::PictureDecoding::Set({});
    const auto info = engine::RegisterDownloadedPicture(resources, "x/plain", Png(3, 2));
    ASSERT_TRUE(info);
    const engine::Bitmap* plain = resources.SpritePixels("x/plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->width, 3);
    EXPECT_EQ(plain->height, 2);
    // Four bytes for each pixel: 3 x 2 x 4 = 24.
    EXPECT_EQ(plain->rgba.size(), 3u * 2u * 4u);

    std::string seen;
    // Returns a 1 by 1 bitmap whatever it is given, so the pixels checked below can only have come
    // from here and not from the 3 by 2 header.
    engine::PictureDecoding::Set([&](std::string_view bytes) -> std::optional<engine::Bitmap> {
        seen = std::string(bytes);
        return engine::Bitmap{1, 1, {1, 2, 3, 4}};
    });
    engine::RegisterDownloadedPicture(resources, "x/decoded", Png(3, 2));
    const engine::Bitmap* decoded = resources.SpritePixels("x/decoded");
    // Cleared before the assertions: a failing ASSERT leaves the test at once, and the decoder
    // would stay behind with a reference to the local seen.
    engine::PictureDecoding::Set({});
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->rgba, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    // The decoder must get the picture's bytes whole and unchanged.
    EXPECT_EQ(seen, Png(3, 2));
}

}  // namespace
