#include "presentation/theme.hpp"

#include <array>
#include <cmath>
#include <span>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/kit_style.hpp"
#include "platform/ui/text.hpp"
#include "presentation/display_options.hpp"
#include "presentation/ui_kit.hpp"

namespace presentation {

namespace {

using engine::Color;

struct Swap {
    Color light;
    Color dark;
};

// Surfaces: the menus' paper and cards, the play screens' cards and their
// deep blue backdrop.
constexpr std::array<Swap, 5> kSurfaces{{
    {Color::Bytes(250, 244, 232), Color::Bytes(24, 26, 33)},  // menu background
    {Color::Bytes(255, 255, 255), Color::Bytes(44, 47, 58)},  // menu card
    {Color::Bytes(246, 241, 230), Color::Bytes(44, 47, 58)},  // play-screen card
    {Color::Bytes(214, 206, 196), Color::Bytes(78, 82, 96)},  // unselected dot
    {Color::Bytes(49, 77, 121), Color::Bytes(16, 20, 30)},    // play-screen backdrop
}};

// Ink that sits on those surfaces.
constexpr std::array<Swap, 3> kInks{{
    {Color::Bytes(64, 58, 74), Color::Bytes(232, 230, 238)},
    {Color::Bytes(60, 60, 70), Color::Bytes(232, 230, 238)},
    {Color::Bytes(140, 132, 150), Color::Bytes(170, 168, 184)},
}};

bool SameRgb(const Color& a, const Color& b) {
    constexpr float kByte = 0.5f / 255.0f;
    return std::fabs(a.r - b.r) < kByte && std::fabs(a.g - b.g) < kByte &&
           std::fabs(a.b - b.b) < kByte;
}

}  // namespace

Color DarkCounterpart(const Color& light, bool ink) {
    for (const Swap& swap : ink ? std::span<const Swap>(kInks) : std::span<const Swap>(kSurfaces)) {
        if (SameRgb(light, swap.light)) return {swap.dark.r, swap.dark.g, swap.dark.b, light.a};
    }
    return light;
}

void ApplyTheme(engine::Engine& engine) {
    const bool dark = ReadDisplayOptions(engine.prefs()).darkTheme;
    // Parts that carry both looks (the library's panels live across scenes)
    // follow the theme either way.
    engine.ForEachObject(
        [dark](engine::GameObject& o) {
            if (!o.parent()) engine::kit::ApplyThemedColours(o, dark);
        },
        true);
    if (!dark) return;
    for (engine::Camera* camera : engine.FindObjectsOfType<engine::Camera>(true)) {
        camera->backgroundColor = DarkCounterpart(camera->backgroundColor, false);
    }
    for (engine::Image* image : engine.FindObjectsOfType<engine::Image>(true)) {
        if (image->gameObject().GetComponent<engine::kit::ThemedColour>()) continue;
        // White is also the plain tint of pictures: only plain rectangles change.
        if (image->sprite.empty() || ui_kit::IsKitSurface(image->sprite)) {
            image->color = DarkCounterpart(image->color, false);
        }
    }
    for (engine::Text* text : engine.FindObjectsOfType<engine::Text>(true)) {
        if (text->gameObject().GetComponent<engine::kit::ThemedColour>()) continue;
        text->color = DarkCounterpart(text->color, true);
    }
}

}  // namespace presentation
