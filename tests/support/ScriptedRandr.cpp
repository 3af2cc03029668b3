/*
 * Stands in for a RandR server. Each CRTC or screen-size request is logged first, then checked
 * against the scripted state the way a server would check it. Only requests that pass change that
 * state and are marked accepted. A test can refuse chosen requests by their position in the log,
 * and can choose between Xorg behaviour and Xwayland emulation.
 */
#include "tests/support/ScriptedRandr.h"

#include <algorithm>
#include <stdexcept>

namespace tarnvale::test {

using namespace platform::x11;

namespace {

const ModeInfo* findMode(const RandrState& state, RandrId id)
{
    for (const ModeInfo& mode : state.modes)
        if (mode.id == id)
            return &mode;
    return nullptr;
}

bool sideways(std::uint16_t rotation)
{
    // This tests only the 90 and 270 degree bits, so a 180 degree rotation keeps width and height.
    return (rotation & (kRotate90 | kRotate270)) != 0;
}

} // namespace

std::optional<RandrState> ScriptedRandr::read()
{
    if (unreadable)
        return std::nullopt;
    return state;
}

bool ScriptedRandr::setCrtc(const CrtcConfig& config)
{
    // The entry is logged before any check, so refused or invalid requests still appear, with
    // accepted left false. Its index, log.size() - 1, is the key looked up in refused.
    Request& request = log.emplace_back(Request{Request::Kind::Crtc, config, {}, false});
    const auto found = std::find_if(state.crtcs.begin(), state.crtcs.end(),
                                    [&](const CrtcInfo& c) { return c.config.crtc == config.crtc; });
    if (refused.count(log.size() - 1) || found == state.crtcs.end())
        return false;
    int width = 0, height = 0;
    // Mode 0 turns the CRTC off, which leaves its size at 0 by 0 and skips the mode and output
    // checks.
    if (config.mode != 0) {
        const ModeInfo* mode = findMode(state, config.mode);
        if (!mode || config.outputs.empty())
            return false;
        // Every output named must exist and list the mode; one failing output rejects the whole
        // request.
        for (RandrId output : config.outputs) {
            const auto out = std::find_if(state.outputs.begin(), state.outputs.end(),
                                          [&](const OutputInfo& o) { return o.id == output; });
            if (out == state.outputs.end() ||
                std::find(out->modes.begin(), out->modes.end(), config.mode) == out->modes.end())
                return false;
        }
        // For example, a 1920x1080 mode rotated 90 degrees covers 1080 wide by 1920 high.
        width = sideways(config.rotation) ? mode->height : mode->width;
        height = sideways(config.rotation) ? mode->width : mode->height;
    }
    // Xwayland skips the bounds check below, because the size kept is the CRTC's current one.
    if (server == Server::Xwayland) {
        // The output keeps its size on the screen; only this client sees the new mode.
        width = found->width;
        height = found->height;
    } else if (config.x + width > state.screen.width || config.y + height > state.screen.height) {
        return false;  // BadMatch: the CRTC would leave the screen
    }
    found->config = config;
    found->width = width;
    found->height = height;
    request.accepted = true;
    return true;
}

bool ScriptedRandr::setScreenSize(const ScreenSize& size)
{
    Request& request = log.emplace_back(Request{Request::Kind::Screen, {}, size, false});
    // A zero size, or one beyond maxScreen, is rejected before the CRTCs are looked at.
    if (refused.count(log.size() - 1) || size.width < 1 || size.height < 1 ||
        size.width > maxScreen.width || size.height > maxScreen.height)
        return false;
    // CRTCs that are off (mode 0) are ignored, since they cover nothing.
    for (const CrtcInfo& crtc : state.crtcs)
        if (crtc.config.mode != 0 &&
            (crtc.config.x + crtc.width > size.width || crtc.config.y + crtc.height > size.height))
            return false;  // BadMatch: a lit CRTC would leave the screen
    // Under Xwayland the request is accepted but the screen keeps its size.
    if (server == Server::Xorg)
        state.screen = size;
    request.accepted = true;
    return true;
}

std::vector<RandrId> ScriptedRandr::crtcModesAsked() const
{
    std::vector<RandrId> modes;
    for (const Request& request : log)
        if (request.kind == Request::Kind::Crtc)
            modes.push_back(request.crtc.mode);
    return modes;
}

std::size_t ScriptedRandr::screenRequests() const
{
    return std::size_t(std::count_if(log.begin(), log.end(),
                                     [](const Request& r) { return r.kind == Request::Kind::Screen; }));
}

const CrtcInfo& ScriptedRandr::crtc(RandrId id) const
{
    for (const CrtcInfo& crtc : state.crtcs)
        if (crtc.config.crtc == id)
            return crtc;
    // An unknown id throws, so a test's lookup of a wrong CRTC fails loudly.
    throw std::out_of_range("no such CRTC");
}

} // namespace tarnvale::test
