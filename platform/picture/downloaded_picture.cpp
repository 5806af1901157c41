/*
 * Turns picture file bytes into a sprite whose pixels are decoded only when the registered loader
 * runs. Bytes that fail the probe register nothing.
 */
#include "platform/picture/downloaded_picture.hpp"

#include <spdlog/spdlog.h>

#include <memory>

namespace engine {

namespace {

Bitmap Placeholder(const PictureInfo& info) {
    Bitmap grey{info.width, info.height, {}, {}, {}};
    grey.rgba.assign(static_cast<std::size_t>(info.width) * info.height * 4, 160);
    return grey;
}

}  // namespace

std::optional<PictureInfo> RegisterDownloadedPicture(Resources& resources, const std::string& path,
                                                     std::string bytes) {
    const std::optional<PictureInfo> info = ProbePicture(bytes);
    if (!info) return std::nullopt;
    // Copies of the loader share this one buffer instead of duplicating the file bytes, and it
    // lives as long as the last of them.
    auto held = std::make_shared<const std::string>(std::move(bytes));
    resources.RegisterSprite(path, [held, info = *info, path] {
        if (const auto& decode = PictureDecoding::Get()) {
            if (std::optional<Bitmap> pixels = decode(*held)) return std::move(*pixels);
            spdlog::warn("picture '{}' could not be decoded; drawn plain", path);
        }
        return Placeholder(info);
    });
    return info;
}

}  // namespace engine
