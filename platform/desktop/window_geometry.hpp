#pragma once
// The window's place between runs: its normal size and position and whether
// it was maximised, kept in the settings store. A remembered position is used
// only while the window's top edge lies on a screen connected today.
#include <optional>
#include <vector>

namespace engine {
class SettingsStore;
}

namespace desktop {

struct WindowRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const WindowRect&) const = default;
};

struct WindowGeometry {
    WindowRect normal;  // size and position when neither maximised nor minimised
    bool maximized = false;
    bool operator==(const WindowGeometry&) const = default;
};

// Stored keys.
inline constexpr const char* kWindowXKey = "window.x";
inline constexpr const char* kWindowYKey = "window.y";
inline constexpr const char* kWindowWidthKey = "window.width";
inline constexpr const char* kWindowHeightKey = "window.height";
inline constexpr const char* kWindowMaximizedKey = "window.maximized";

// The remembered geometry; nullopt when there is none or its size is unusable.
std::optional<WindowGeometry> LoadWindowGeometry(const engine::SettingsStore& store);
void SaveWindowGeometry(engine::SettingsStore& store, const WindowGeometry& geometry);

// Where the window opens.
struct WindowPlacement {
    int w = 0;
    int h = 0;
    std::optional<int> x;  // nullopt: centred
    std::optional<int> y;
    bool maximized = false;
    bool operator==(const WindowPlacement&) const = default;
};

// The placement from the remembered geometry (or the default size when there
// is none): the size no smaller than minW × minH and no larger than the
// largest screen; the position only while a strip along the window's top
// (its title bar) lies on one of the screens' usable areas.
WindowPlacement PlaceWindow(const std::optional<WindowGeometry>& stored, int defaultW, int defaultH,
                            int minW, int minH, const std::vector<WindowRect>& screens);

}  // namespace desktop
