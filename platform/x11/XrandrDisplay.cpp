#include "platform/x11/XrandrDisplay.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <memory>

namespace platform::x11 {
namespace {

constexpr int kChangeFailed = -1;
constexpr int kBadMode = -2;

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
struct ResourcesFree {
    void operator()(XRRScreenResources* r) const { XRRFreeScreenResources(r); }
};
struct OutputFree {
    void operator()(XRROutputInfo* o) const { XRRFreeOutputInfo(o); }
};
struct CrtcFree {
    void operator()(XRRCrtcInfo* c) const { XRRFreeCrtcInfo(c); }
};

using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;
using ResourcesPtr = std::unique_ptr<XRRScreenResources, ResourcesFree>;
using OutputPtr = std::unique_ptr<XRROutputInfo, OutputFree>;
using CrtcPtr = std::unique_ptr<XRRCrtcInfo, CrtcFree>;

// X errors during a change are turned into a failed result instead of ending the process.
int gXErrors = 0;
int countXError(Display*, XErrorEvent*)
{
    ++gXErrors;
    return 0;
}

struct PrimaryOutput {
    DisplayPtr display;
    ResourcesPtr resources;
    RROutput output = 0;
    OutputPtr info;
    CrtcPtr crtc;
};

// Opens the display and finds the primary output and its CRTC; empty members when there are none.
PrimaryOutput findPrimary()
{
    PrimaryOutput p;
    p.display.reset(XOpenDisplay(nullptr));
    if (!p.display)
        return p;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(p.display.get(), &eventBase, &errorBase) ||
        !XRRQueryVersion(p.display.get(), &major, &minor) || (major == 1 && minor < 3))
        return p;
    const Window root = DefaultRootWindow(p.display.get());
    p.resources.reset(XRRGetScreenResourcesCurrent(p.display.get(), root));
    if (!p.resources)
        return p;
    p.output = XRRGetOutputPrimary(p.display.get(), root);
    if (p.output == 0) {  // no primary set: the first connected output with a CRTC
        for (int i = 0; i < p.resources->noutput; ++i) {
            OutputPtr info(XRRGetOutputInfo(p.display.get(), p.resources.get(), p.resources->outputs[i]));
            if (info && info->connection == RR_Connected && info->crtc) {
                p.output = p.resources->outputs[i];
                break;
            }
        }
    }
    if (p.output == 0)
        return p;
    p.info.reset(XRRGetOutputInfo(p.display.get(), p.resources.get(), p.output));
    if (p.info && p.info->crtc)
        p.crtc.reset(XRRGetCrtcInfo(p.display.get(), p.resources.get(), p.info->crtc));
    return p;
}

const XRRModeInfo* modeInfo(const XRRScreenResources& resources, RRMode id)
{
    for (int i = 0; i < resources.nmode; ++i)
        if (resources.modes[i].id == id)
            return &resources.modes[i];
    return nullptr;
}

// The output's modes are listed in order of preference; the first of the size wins.
RRMode findMode(const PrimaryOutput& p, int width, int height)
{
    for (int i = 0; i < p.info->nmode; ++i) {
        const XRRModeInfo* mode = modeInfo(*p.resources, p.info->modes[i]);
        if (mode && int(mode->width) == width && int(mode->height) == height &&
            (mode->modeFlags & RR_Interlace) == 0)
            return mode->id;
    }
    return 0;
}

} // namespace

void initThreads()
{
    XInitThreads();
}

Rect desktopRect()
{
    PrimaryOutput p = findPrimary();
    if (!p.display)
        return {};
    if (p.crtc)
        return {p.crtc->x, p.crtc->y, p.crtc->x + int(p.crtc->width), p.crtc->y + int(p.crtc->height)};
    const int screen = DefaultScreen(p.display.get());
    return {0, 0, DisplayWidth(p.display.get(), screen), DisplayHeight(p.display.get(), screen)};
}

int changeDisplaySettings(int width, int height)
{
    PrimaryOutput p = findPrimary();
    if (!p.display || !p.info || !p.crtc)
        return kChangeFailed;
    const RRMode mode = findMode(p, width, height);
    if (mode == 0)
        return kBadMode;
    if (int(p.crtc->width) == width && int(p.crtc->height) == height)
        return 0;

    Display* d = p.display.get();
    const Window root = DefaultRootWindow(d);
    const int screen = DefaultScreen(d);
    const int mmWidth = DisplayWidthMM(d, screen) * width / std::max(1, DisplayWidth(d, screen));
    const int mmHeight = DisplayHeightMM(d, screen) * height / std::max(1, DisplayHeight(d, screen));

    gXErrors = 0;
    const auto previousHandler = XSetErrorHandler(countXError);
    XGrabServer(d);
    // Off first, so that the screen may shrink; then the new screen size; then the new mode.
    Status status = XRRSetCrtcConfig(d, p.resources.get(), p.info->crtc, CurrentTime, 0, 0, None,
                                     RR_Rotate_0, nullptr, 0);
    if (status == RRSetConfigSuccess) {
        XRRSetScreenSize(d, root, width, height, std::max(1, mmWidth), std::max(1, mmHeight));
        RROutput output = p.output;
        status = XRRSetCrtcConfig(d, p.resources.get(), p.info->crtc, CurrentTime, 0, 0, mode,
                                  p.crtc->rotation, &output, 1);
    }
    XUngrabServer(d);
    XSync(d, False);
    XSetErrorHandler(previousHandler);
    return status == RRSetConfigSuccess && gXErrors == 0 ? 0 : kChangeFailed;
}

} // namespace platform::x11
