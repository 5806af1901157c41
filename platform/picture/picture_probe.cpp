/*
 * Checks the outer frame of PNG or JPEG bytes and reads the dimensions from the header. PNG is
 * tried first, then JPEG, and both pass their numbers through one range check before a result is
 * given. The big-endian readers check no bounds, so the probes must prove the length before they
 * read.
 */
#include "platform/picture/picture_probe.hpp"

#include <cstdint>

namespace engine {

namespace {

std::uint32_t Big32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

std::uint32_t Big16(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1]));
}

// The sides are compared while still unsigned, so a huge PNG value is refused before the cast
// could turn it negative.
std::optional<PictureInfo> Sized(PictureFormat format, std::uint32_t w, std::uint32_t h) {
    if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide) return std::nullopt;
    return PictureInfo{format, static_cast<int>(w), static_cast<int>(h)};
}

// Signature, then the IHDR chunk first (length 13), and the IEND chunk last.
std::optional<PictureInfo> ProbePng(std::string_view b) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    constexpr std::string_view kEnd("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    // The least size is the signature (8), the IHDR chunk (4 length, 4 type, 13 data, 4 checksum)
    // and IEND (12), 45 bytes, which covers the fixed offsets read below.
    if (b.size() < 8 + 25 + 12 || !b.starts_with(kSignature) || !b.ends_with(kEnd)) {
        return std::nullopt;
    }
    if (Big32(b, 8) != 13 || b.substr(12, 4) != "IHDR") return std::nullopt;
    return Sized(PictureFormat::Png, Big32(b, 16), Big32(b, 20));
}

// Start and end markers, and the size from the first start-of-frame segment
// before the scan.
std::optional<PictureInfo> ProbeJpeg(std::string_view b) {
    if (b.size() < 4 || !b.starts_with("\xff\xd8\xff") || !b.ends_with("\xff\xd9")) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xff) return std::nullopt;
        const auto marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        // The length counts its own two bytes but not the marker, so the segment ends at at + 2 +
        // length.
        const std::uint32_t length = Big16(b, at + 2);
        if (length < 2 || at + 2 + length > b.size()) return std::nullopt;
        const bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            // Seven bytes hold the length, the sample precision, then the height and the width, in
            // that order.
            if (length < 7) return std::nullopt;
            return Sized(PictureFormat::Jpeg, Big16(b, at + 7), Big16(b, at + 5));
        }
        if (marker == 0xda) return std::nullopt;  // scan before any frame header
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureInfo> ProbePicture(std::string_view bytes) {
    if (auto png = ProbePng(bytes)) return png;
    return ProbeJpeg(bytes);
}

}  // namespace engine
