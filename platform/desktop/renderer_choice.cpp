/*
 * Chooses between an accelerated SDL renderer and the software one. RendererWindowFlags settles
 * the flags the window is created with, and CreateWindowRenderer later makes the renderer for it,
 * so their rules have to agree. Software is the fallback when acceleration fails or, in Auto, when
 * OpenGL turns out to run on the CPU.
 */
#include "platform/desktop/renderer_choice.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace desktop {

namespace {

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Needs a current OpenGL context, so it is called only after an OpenGL renderer was created. An
// empty result means the name could not be read.
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto fn = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!fn) return {};
    const unsigned char* name = fn(0x1F01);  // GL_RENDERER
    return name ? reinterpret_cast<const char*>(name) : std::string{};
}

RendererPtr Software(SDL_Window* window) {
    // Keeps SDL from putting the software picture through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    RendererPtr r(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!r) spdlog::error("cannot create the software renderer: {}", SDL_GetError());
    return r;
}

}  // namespace

// A render node means a GPU driver is loaded; without one, OpenGL would be
// emulated on the CPU at a high cost in memory and time.
bool HasGpuDevice() {
    std::error_code ec;
    // With ec, a missing directory gives an empty range instead of an exception, and the answer is
    // false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        // Tests for a prefix: renderD128 matches, card0 does not.
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
}

Uint32 RendererWindowFlags(RendererKind kind, bool gpuDevice, const std::string& driverHint) {
    if (kind == RendererKind::Software) return 0;
    // A named driver: only the desktop OpenGL one wants an OpenGL window.
    if (!driverHint.empty()) return Lower(driverHint) == "opengl" ? SDL_WINDOW_OPENGL : 0;
    if (kind == RendererKind::Gpu || gpuDevice) return SDL_WINDOW_OPENGL;
    return 0;
}

RendererKind ParseRendererKind(const std::string& text) {
    const std::string t = Lower(text);
    if (t == "gpu") return RendererKind::Gpu;
    if (t == "software") return RendererKind::Software;
    return RendererKind::Auto;
}

bool IsSoftwareGlName(const std::string& glRenderer) {
    const std::string n = Lower(glRenderer);
    for (const char* word : {"llvmpipe", "softpipe", "software", "swrast", "swiftshader"}) {
        if (n.find(word) != std::string::npos) return true;
    }
    return false;
}

RendererPtr CreateWindowRenderer(SDL_Window* window, RendererKind kind) {
    const char* driverHint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (kind == RendererKind::Software) return Software(window);
    // A driver named in the hint skips this check, so an explicit choice is tried even without a
    // render node.
    if (kind == RendererKind::Auto && !(driverHint && *driverHint) && !HasGpuDevice()) {
        spdlog::debug("no GPU device; using the software renderer");
        return Software(window);
    }
    RendererPtr r(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!r) {
        spdlog::info("no accelerated renderer ({}); using the software renderer", SDL_GetError());
        return Software(window);
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r.get(), &info);
    const std::string name = info.name ? info.name : "";
    // The prefix covers opengl, opengles and opengles2. Gpu skips this test and keeps OpenGL even
    // when it runs on the CPU.
    if (kind == RendererKind::Auto && name.rfind("opengl", 0) == 0) {
        const std::string gl = GlRendererName();
        if (IsSoftwareGlName(gl)) {
            spdlog::info("OpenGL runs on the CPU ({}); using the software renderer", gl);
            // SDL allows one renderer per window, so this one must go before the software renderer
            // is made.
            r.reset();
            return Software(window);
        }
    }
    spdlog::debug("renderer: {}", name);
    return r;
}

}  // namespace desktop
