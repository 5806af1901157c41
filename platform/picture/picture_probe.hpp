#pragma once
// Tells whether bytes are a whole PNG or JPEG picture, from its signature,
// its header's dimensions and its end marker, without decoding the pixels.
#include <optional>
#include <string_view>

namespace engine {

enum class PictureFormat { Png, Jpeg };

struct PictureInfo {
    PictureFormat format = PictureFormat::Png;
    int width = 0;
    int height = 0;
};

// Largest side accepted, in pixels (a downloaded picture is decoded whole).
inline constexpr int kMaxPictureSide = 2048;

// The picture's format and size; nothing when the bytes are not a complete
// PNG or JPEG with sides from 1 to kMaxPictureSide.
std::optional<PictureInfo> ProbePicture(std::string_view bytes);

}  // namespace engine
