#include "platform/x11/XrandrDisplay.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <memory>
#include <vector>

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

namespace {

// The size of the primary's current mode as the user sees it (a rotated output swaps the sides).
bool currentModeSize(const PrimaryOutput& p, int& width, int& height)
{
    const XRRModeInfo* mode = p.crtc ? modeInfo(*p.resources, p.crtc->mode) : nullptr;
    if (!mode)
        return false;
    const bool sideways = (p.crtc->rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
    width = int(sideways ? mode->height : mode->width);
    height = int(sideways ? mode->width : mode->height);
    return true;
}

// Everything needed to put the primary's CRTC and the screen back as they were.
struct SavedLayout {
    RRCrtc crtc;
    int x, y;
    RRMode mode;
    Rotation rotation;
    std::vector<RROutput> outputs;
    int screenWidth, screenHeight, screenMmWidth, screenMmHeight;
};

// The screen must hold every other lit CRTC where it is, and the primary's at its own position
// with the new size.
void screenSizeFor(const PrimaryOutput& p, int width, int height, int& screenWidth, int& screenHeight)
{
    const bool sideways = (p.crtc->rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
    screenWidth = p.crtc->x + (sideways ? height : width);
    screenHeight = p.crtc->y + (sideways ? width : height);
    Display* d = p.display.get();
    for (int i = 0; i < p.resources->ncrtc; ++i) {
        const RRCrtc id = p.resources->crtcs[i];
        if (id == p.info->crtc)
            continue;
        CrtcPtr other(XRRGetCrtcInfo(d, p.resources.get(), id));
        if (other && other->mode != None) {
            screenWidth = std::max(screenWidth, other->x + int(other->width));
            screenHeight = std::max(screenHeight, other->y + int(other->height));
        }
    }
}

// One step of a change; a refused request or an X error makes it fail.
bool applied(Display* d, Status status)
{
    XSync(d, False);
    return status == RRSetConfigSuccess && gXErrors == 0;
}

bool setCrtc(Display* d, const PrimaryOutput& p, int x, int y, RRMode mode, Rotation rotation,
             std::vector<RROutput> outputs)
{
    return applied(d, XRRSetCrtcConfig(d, p.resources.get(), p.info->crtc, CurrentTime, x, y, mode,
                                       rotation, outputs.empty() ? nullptr : outputs.data(),
                                       int(outputs.size())));
}

bool setScreen(Display* d, int width, int height, int mmWidth, int mmHeight)
{
    XRRSetScreenSize(d, DefaultRootWindow(d), width, height, std::max(1, mmWidth), std::max(1, mmHeight));
    return applied(d, RRSetConfigSuccess);
}

void restore(Display* d, const PrimaryOutput& p, const SavedLayout& saved)
{
    gXErrors = 0;
    setCrtc(d, p, 0, 0, None, RR_Rotate_0, {});
    gXErrors = 0;
    setScreen(d, saved.screenWidth, saved.screenHeight, saved.screenMmWidth, saved.screenMmHeight);
    gXErrors = 0;
    setCrtc(d, p, saved.x, saved.y, saved.mode, saved.rotation, saved.outputs);
}

} // namespace

Rect desktopRect()
{
    PrimaryOutput p = findPrimary();
    if (!p.display)
        return {};
    int width = 0, height = 0;
    if (currentModeSize(p, width, height))
        return {0, 0, width, height};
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
    int currentWidth = 0, currentHeight = 0;
    if (currentModeSize(p, currentWidth, currentHeight) && currentWidth == width && currentHeight == height)
        return 0;

    Display* d = p.display.get();
    const int screen = DefaultScreen(d);
    SavedLayout saved{p.info->crtc, p.crtc->x, p.crtc->y, p.crtc->mode, p.crtc->rotation,
                      std::vector<RROutput>(p.crtc->outputs, p.crtc->outputs + p.crtc->noutput),
                      DisplayWidth(d, screen), DisplayHeight(d, screen),
                      DisplayWidthMM(d, screen), DisplayHeightMM(d, screen)};
    int screenWidth = 0, screenHeight = 0;
    screenSizeFor(p, width, height, screenWidth, screenHeight);
    const int mmWidth = saved.screenMmWidth * screenWidth / std::max(1, saved.screenWidth);
    const int mmHeight = saved.screenMmHeight * screenHeight / std::max(1, saved.screenHeight);

    gXErrors = 0;
    const auto previousHandler = XSetErrorHandler(countXError);
    XGrabServer(d);
    // Off first, so that the screen may shrink; then the screen size; then the new mode. Any
    // refusal puts everything back as it was: a failed change changes nothing.
    const bool done = setCrtc(d, p, saved.x, saved.y, None, RR_Rotate_0, {}) &&
                      setScreen(d, screenWidth, screenHeight, mmWidth, mmHeight) &&
                      setCrtc(d, p, saved.x, saved.y, mode, saved.rotation, saved.outputs);
    if (!done)
        restore(d, p, saved);
    XUngrabServer(d);
    XSync(d, False);
    XSetErrorHandler(previousHandler);
    return done ? 0 : kChangeFailed;
}

} // namespace platform::x11
