#pragma once
// The dark theme: a just-built scene's backgrounds, cards and panels, and the
// ink on them, are recoloured from the light look to dark counterparts.
// Tiles, pictures, buttons' own colours and anything with a picture stay.
namespace engine {
class Engine;
struct Color;
}  // namespace engine

namespace presentation {

// The dark counterpart of a light background, card or ink colour (alpha
// kept), or the colour itself when the theme leaves it alone.
engine::Color DarkCounterpart(const engine::Color& light, bool ink);
// Recolours every camera, plain image and text of the loaded objects when the
// stored theme is dark; does nothing in the light theme.
void ApplyTheme(engine::Engine& engine);

}  // namespace presentation
