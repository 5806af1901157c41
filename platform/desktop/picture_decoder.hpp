#pragma once
// Decodes downloaded PNG and JPEG pictures with SDL2_image.
#include <optional>
#include <string_view>

#include "platform/engine/resources.hpp"

namespace desktop {

// RGBA pixels of the picture; nothing (logged) when SDL2_image cannot read it.
std::optional<engine::Bitmap> DecodePicture(std::string_view bytes);

}  // namespace desktop
