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

// True when this machine has a GPU driver loaded (a render node in /dev/dri).
bool HasGpuDevice();

// The window flags the renderer chosen for kind needs from the start: SDL's
// OpenGL renderer destroys and recreates a window made without
// SDL_WINDOW_OPENGL (a second window mapped ≈ 70 ms after the first).
// driverHint is SDL_RENDER_DRIVER's value.
Uint32 RendererWindowFlags(RendererKind kind, bool gpuDevice, const std::string& driverHint);

// Creates the window's renderer by the rules above; nullptr (logged) on failure.
RendererPtr CreateWindowRenderer(SDL_Window* window, RendererKind kind);

}  // namespace desktop
