#pragma once
// Which SDL renderer the window uses: the GPU when there is one, SDL's
// software renderer (no OpenGL at all) when there is none. The setting
// NUMBLOOM_RENDERER=gpu|software|auto (or WindowOptions::renderer) overrides
// the guess; SDL_RENDER_DRIVER picks a driver by name as usual.
#include <string>

#include "platform/desktop/sdl_handles.hpp"

namespace desktop {

enum class RendererKind { Auto, Gpu, Software };

// "gpu", "software", anything else auto.
RendererKind ParseRendererKind(const std::string& text);

// True when the OpenGL renderer name is a CPU rasteriser (llvmpipe, softpipe, ...).
bool IsSoftwareGlName(const std::string& glRenderer);

// Creates the window's renderer by the rules above; nullptr (logged) on failure.
RendererPtr CreateWindowRenderer(SDL_Window* window, RendererKind kind);

}  // namespace desktop
