#pragma once
// Pictures that arrive as file bytes (downloads, cached files) made into
// sprites. The pixels are decoded by the front end's decoder when the sprite
// is first drawn; without one (headless tests) the sprite is a plain grey
// rectangle of the picture's size.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/resources.hpp"
#include "platform/picture/picture_probe.hpp"

namespace engine {

class PictureDecoding {
  public:
    // Decodes PNG or JPEG bytes into pixels; nothing when it cannot.
    using Decoder = std::function<std::optional<Bitmap>(std::string_view bytes)>;
    // Installs the front end's decoder (empty: none).
    static void Set(Decoder decoder) { decoder_ = std::move(decoder); }
    static const Decoder& Get() { return decoder_; }

  private:
    static inline Decoder decoder_;
};

// Registers BYTES as the sprite PATH when they are a whole picture; its size,
// or nothing (and no sprite) when they are not.
std::optional<PictureInfo> RegisterDownloadedPicture(Resources& resources, const std::string& path,
                                                     std::string bytes);

}  // namespace engine
