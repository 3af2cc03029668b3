#include "platform/x11/PrimaryOutputModes.h"

#include <algorithm>

namespace platform::x11 {
namespace {

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

struct Primary {
    const OutputInfo* output = nullptr;
    const CrtcInfo* crtc = nullptr;
    const ModeInfo* mode = nullptr;  // the CRTC's current mode
};

const ModeInfo* modeById(const RandrState& state, RandrId id)
{
    for (const ModeInfo& mode : state.modes)
        if (id != 0 && mode.id == id)
            return &mode;
    return nullptr;
}

const CrtcInfo* crtcById(const RandrState& state, RandrId id)
{
    for (const CrtcInfo& crtc : state.crtcs)
        if (id != 0 && crtc.config.crtc == id)
            return &crtc;
    return nullptr;
}

bool sideways(std::uint16_t rotation)
{
    return (rotation & (kRotate90 | kRotate270)) != 0;
}

// A mode's size as the user sees it on a CRTC with this rotation.
Size shownSize(const ModeInfo& mode, std::uint16_t rotation)
{
    return sideways(rotation) ? Size{mode.height, mode.width} : Size{mode.width, mode.height};
}

// The primary output, or with none set the first connected output that is lit.
Primary findPrimary(const RandrState& state)
{
    Primary p;
    for (const OutputInfo& output : state.outputs) {
        if (state.primary != 0 ? output.id == state.primary
                               : output.connected && crtcById(state, output.crtc) != nullptr) {
            p.output = &output;
            break;
        }
    }
    if (p.output)
        p.crtc = crtcById(state, p.output->crtc);
    if (p.crtc)
        p.mode = modeById(state, p.crtc->config.mode);
    return p;
}

// The output's first mode that shows width x height with the given rotation; 0 when none does.
RandrId findMode(const RandrState& state, const OutputInfo& output, Size wanted, std::uint16_t rotation)
{
    for (RandrId id : output.modes) {
        const ModeInfo* mode = modeById(state, id);
        if (mode && !mode->interlaced && shownSize(*mode, rotation) == wanted)
            return id;
    }
    return 0;
}

// The smallest screen from the origin that holds every lit CRTC, one of them (`moved`) at the
// area given instead of where the state has it.
ScreenSize screenHolding(const RandrState& state, RandrId moved, int x, int y, Size size)
{
    ScreenSize screen{x + size.width, y + size.height};
    for (const CrtcInfo& crtc : state.crtcs) {
        if (crtc.config.crtc == moved || crtc.config.mode == 0)
            continue;
        screen.width = std::max(screen.width, crtc.config.x + crtc.width);
        screen.height = std::max(screen.height, crtc.config.y + crtc.height);
    }
    return screen;
}

// The smallest screen that holds every lit CRTC where the server says it is.
ScreenSize screenHoldingAll(const RandrState& state)
{
    return screenHolding(state, 0, 0, 0, {});
}

ScreenSize atLeast(ScreenSize a, ScreenSize b)
{
    return {std::max(a.width, b.width), std::max(a.height, b.height)};
}

} // namespace

Rect PrimaryOutputModes::desktopRect()
{
    const std::optional<RandrState> state = mServer.read();
    if (!state)
        return {};
    const Primary p = findPrimary(*state);
    if (!p.mode)
        return {0, 0, state->screen.width, state->screen.height};
    const Size shown = shownSize(*p.mode, p.crtc->config.rotation);
    return {0, 0, shown.width, shown.height};
}

Rect PrimaryOutputModes::outputArea()
{
    const std::optional<RandrState> state = mServer.read();
    if (!state)
        return {};
    const Primary p = findPrimary(*state);
    if (!p.mode)
        return {};
    const Size shown = shownSize(*p.mode, p.crtc->config.rotation);
    const int x = p.crtc->config.x, y = p.crtc->config.y;
    return {x, y, x + shown.width, y + shown.height};
}

int PrimaryOutputModes::change(int width, int height)
{
    const std::optional<RandrState> state = mServer.read();
    if (!state)
        return kDisplayChangeFailed;
    const Primary p = findPrimary(*state);
    if (!p.mode)
        return kDisplayChangeFailed;
    const CrtcConfig& current = p.crtc->config;
    const Size wanted{width, height};
    const Size shown = shownSize(*p.mode, current.rotation);
    if (shown == wanted)
        return 0;

    CrtcConfig target = current;
    std::optional<ScreenSize> exactScreen;
    if (mOriginal && mOriginal->crtc.crtc == current.crtc && Size{mOriginal->width, mOriginal->height} == wanted) {
        // Back to the desktop as it was found: its own mode and rotation, and its screen.
        target = mOriginal->crtc;
        exactScreen = mOriginal->screen;
    } else {
        target.mode = findMode(*state, *p.output, wanted, current.rotation);
        if (target.mode == 0)
            return kDisplayBadMode;
    }
    if (!mOriginal)
        mOriginal = Original{current, state->screen, shown.width, shown.height};
    return apply(*state, current, target, exactScreen) ? 0 : kDisplayChangeFailed;
}

// The CRTC is never turned off: Xwayland refuses that, and a screen smaller than a lit CRTC is
// refused everywhere. So: grow the screen if the new area needs it, set the CRTC, then size the
// screen to what the server reports the CRTCs now cover (Xorg: the new mode; Xwayland: the
// output's own size, so its screen is left alone). A refused step undoes the steps before it.
bool PrimaryOutputModes::apply(const RandrState& before, const CrtcConfig& current, const CrtcConfig& target,
                               const std::optional<ScreenSize>& exactScreen)
{
    const ModeInfo* mode = modeById(before, target.mode);
    if (!mode)
        return false;
    const ScreenSize needed = screenHolding(before, target.crtc, target.x, target.y, shownSize(*mode, target.rotation));
    const ScreenSize room = atLeast(before.screen, exactScreen ? atLeast(needed, *exactScreen) : needed);

    const bool grown = room != before.screen;
    if (grown && !mServer.setScreenSize(room))
        return false;
    if (!mServer.setCrtc(target)) {
        if (grown)
            mServer.setScreenSize(before.screen);
        return false;
    }
    std::optional<ScreenSize> fitted = exactScreen;
    if (!fitted) {
        if (const std::optional<RandrState> after = mServer.read())
            fitted = screenHoldingAll(*after);
    }
    if (fitted && *fitted == room)
        return true;
    if (fitted && mServer.setScreenSize(*fitted))
        return true;
    mServer.setCrtc(current);
    if (grown)
        mServer.setScreenSize(before.screen);
    return false;
}

} // namespace platform::x11
