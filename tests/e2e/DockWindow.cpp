// A panel as desktops have one, for the window-manager tests: a dock window along the bottom
// edge of the screen that reserves a strut there, painted magenta so that a screenshot shows
// whether anything covers it. Prints its window id, then stays until it is killed.
//   tarnvale_dock_window <height>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <height>\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const long height = std::strtol(argv[1], nullptr, 10);
    const int top = DisplayHeight(display, screen) - int(height);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = 0xFF00FF;  // TrueColor, 24 bits
    const Window dock = XCreateWindow(display, RootWindow(display, screen), 0, top, unsigned(width),
                                      unsigned(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                                      CWBackPixel, &attributes);
    auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
    const Atom type = atom("_NET_WM_WINDOW_TYPE_DOCK");
    XChangeProperty(display, dock, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
    // left, right, top, bottom, then the start and end of each along its edge
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    XChangeProperty(display, dock, atom("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 12);
    XChangeProperty(display, dock, atom("_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    XSizeHints place{};
    place.flags = USPosition | USSize;  // where it is, not where a placement policy would put it
    place.x = 0;
    place.y = top;
    place.width = width;
    place.height = int(height);
    XSetWMNormalHints(display, dock, &place);
    XStoreName(display, dock, "tarnvale-dock");
    XMapWindow(display, dock);
    XSync(display, False);
    std::printf("0x%lx\n", dock);
    std::fflush(stdout);
    for (XEvent event;;)
        XNextEvent(display, &event);
}
