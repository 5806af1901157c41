// Starts a program under the X server and reports, from the server itself,
// when its window was mapped and when the window first showed a picture:
// the map comes as a MapNotify event on the root window (subscribed before
// the program starts), the first frame is the first moment the window's
// pixels hold more than one colour. No process is spawned while watching.
// Prints "pid=P map_ms=M first_ms=F" and leaves the program running.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>

#include <chrono>
#include <cstdio>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// True when the window shows more than one colour (something was painted).
bool Painted(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return false;
    XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool more = false;
    for (int y = 0; y < a.height && !more; y += 3) {
        for (int x = 0; x < a.width; x += 3) {
            if (XGetPixel(image, x, y) != first) {
                more = true;
                break;
            }
        }
    }
    XDestroyImage(image);
    return more;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    // Errors of windows that go away while looked at are expected.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const Clock::time_point t0 = Clock::now();
    pid_t pid = 0;
    // The program's output goes nowhere: it must not hold the caller's pipe open.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid, argv[1], &quiet, nullptr, argv + 1, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[1]);
        return 1;
    }
    double mapMs = -1.0, firstMs = -1.0;
    std::vector<Window> mapped;
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    while (firstMs < 0.0 && MsSince(t0) < 30000.0) {
        while (XPending(d)) {
            XEvent ev;
            XNextEvent(d, &ev);
            if (ev.type != MapNotify || ev.xmap.event != root || ev.xmap.override_redirect)
                continue;
            XWindowAttributes a;
            // Top-level windows of a real size only (not 1 x 1 helpers).
            if (!XGetWindowAttributes(d, ev.xmap.window, &a) || a.width < 100 || a.height < 100)
                continue;
            if (mapMs < 0.0) mapMs = MsSince(t0);
            mapped.push_back(ev.xmap.window);
        }
        for (Window w : mapped) {
            if (Painted(d, w)) {
                firstMs = MsSince(t0);
                break;
            }
        }
        poll(&fd, 1, 2);
    }
    std::printf("pid=%d map_ms=%.0f first_ms=%.0f\n", static_cast<int>(pid), mapMs, firstMs);
    XCloseDisplay(d);
    return mapMs < 0.0 || firstMs < 0.0 ? 1 : 0;
}
