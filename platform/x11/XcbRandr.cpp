/*
 * Implements the RandR requests over xcb. The constructor records the root window, the screen's
 * millimetres per pixel and whether the server offers RandR 1.3 or later; until that last holds,
 * read, setCrtc and setScreenSize all decline. read sends its queries in batches before gathering
 * the replies, and it stores the configuration timestamp. setCrtc passes that timestamp back, so a
 * change based on a stale reading is refused. setScreenSize keeps the DPI first found by scaling
 * the physical size with the stored ratios.
 */
#include "platform/x11/XcbRandr.h"

#include <xcb/randr.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace platform::x11 {
namespace {

// xcb allocates replies and errors with malloc and they are released with free, so Reply owns them
// through this deleter.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Takes a reply and drops the error that may come instead of it.
template <typename T, typename Cookie, typename Fetch>
Reply<T> take(xcb_connection_t* c, Cookie cookie, Fetch fetch)
{
    xcb_generic_error_t* error = nullptr;
    Reply<T> reply(fetch(c, cookie, &error));
    // The error is freed unread: callers treat a missing reply as the only sign of failure.
    std::free(error);
    return reply;
}

} // namespace

XcbRandr::XcbRandr(xcb_connection_t* connection) : mConnection(connection)
{
    if (!mConnection || xcb_connection_has_error(mConnection))
        return;
    // Only the first screen of the setup is used; its root window is the target of every later
    // request.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data;
    if (!screen)
        return;
    mRoot = screen->root;
    // The zero check avoids dividing by zero; the ratios then stay 0, and setScreenSize falls back
    // to its 1 mm floor.
    if (screen->width_in_pixels > 0 && screen->height_in_pixels > 0) {
        mMmPerPixelX = double(screen->width_in_millimeters) / screen->width_in_pixels;
        mMmPerPixelY = double(screen->height_in_millimeters) / screen->height_in_pixels;
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(mConnection, &xcb_randr_id);
    // Without RandR, mUsable stays false and every request method declines.
    if (!extension || !extension->present)
        return;
    auto version = take<xcb_randr_query_version_reply_t>(
        mConnection, xcb_randr_query_version(mConnection, XCB_RANDR_MAJOR_VERSION, XCB_RANDR_MINOR_VERSION),
        xcb_randr_query_version_reply);
    // Example: a server answering 1.2 is not usable; 1.3, 1.5 or 2.0 is.
    mUsable = version && (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 3));
}

std::optional<RandrState> XcbRandr::read()
{
    if (!mUsable)
        return std::nullopt;
    xcb_connection_t* c = mConnection;
    // All three requests go out before any reply is awaited, so their answers cost a single round
    // trip.
    const auto geometryCookie = xcb_get_geometry(c, mRoot);
    const auto primaryCookie = xcb_randr_get_output_primary(c, mRoot);
    const auto resourcesCookie = xcb_randr_get_screen_resources_current(c, mRoot);
    auto geometry = take<xcb_get_geometry_reply_t>(c, geometryCookie, xcb_get_geometry_reply);
    auto primary = take<xcb_randr_get_output_primary_reply_t>(c, primaryCookie, xcb_randr_get_output_primary_reply);
    auto resources = take<xcb_randr_get_screen_resources_current_reply_t>(
        c, resourcesCookie, xcb_randr_get_screen_resources_current_reply);
    // Any missing reply makes the whole reading absent rather than partial.
    if (!geometry || !primary || !resources)
        return std::nullopt;

    RandrState state;
    state.screen = {geometry->width, geometry->height};
    state.primary = primary->output;
    // The per-output and per-CRTC queries below ask at this same configuration, and setCrtc later
    // sends it back.
    mConfigTimestamp = resources->config_timestamp;

    const xcb_randr_mode_info_t* modes = xcb_randr_get_screen_resources_current_modes(resources.get());
    for (int i = 0; i < xcb_randr_get_screen_resources_current_modes_length(resources.get()); ++i)
        state.modes.push_back({modes[i].id, modes[i].width, modes[i].height,
                               (modes[i].mode_flags & XCB_RANDR_MODE_FLAG_INTERLACE) != 0});

    // All questions first, then the answers: one round trip for the lot.
    const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
    std::vector<xcb_randr_get_output_info_cookie_t> outputCookies;
    for (int i = 0; i < xcb_randr_get_screen_resources_current_outputs_length(resources.get()); ++i)
        outputCookies.push_back(xcb_randr_get_output_info(c, outputs[i], mConfigTimestamp));
    const xcb_randr_crtc_t* crtcs = xcb_randr_get_screen_resources_current_crtcs(resources.get());
    std::vector<xcb_randr_get_crtc_info_cookie_t> crtcCookies;
    for (int i = 0; i < xcb_randr_get_screen_resources_current_crtcs_length(resources.get()); ++i)
        crtcCookies.push_back(xcb_randr_get_crtc_info(c, crtcs[i], mConfigTimestamp));

    bool complete = true;
    // Replies are taken in the order the cookies were sent, one per output, so i still indexes
    // outputs. A failed query is skipped so the remaining replies are still collected, but
    // complete then discards the reading.
    for (std::size_t i = 0; i < outputCookies.size(); ++i) {
        auto info = take<xcb_randr_get_output_info_reply_t>(c, outputCookies[i], xcb_randr_get_output_info_reply);
        if (!info) {
            complete = false;
            continue;
        }
        const xcb_randr_mode_t* own = xcb_randr_get_output_info_modes(info.get());
        state.outputs.push_back({outputs[i], info->connection == XCB_RANDR_CONNECTION_CONNECTED, info->crtc,
                                 std::vector<RandrId>(own, own + xcb_randr_get_output_info_modes_length(info.get()))});
    }
    for (std::size_t i = 0; i < crtcCookies.size(); ++i) {
        auto info = take<xcb_randr_get_crtc_info_reply_t>(c, crtcCookies[i], xcb_randr_get_crtc_info_reply);
        if (!info) {
            complete = false;
            continue;
        }
        const xcb_randr_output_t* lit = xcb_randr_get_crtc_info_outputs(info.get());
        // The signed 16-bit x and y widen into int; info->width and info->height are the area the
        // server reports the CRTC covering.
        CrtcConfig config{crtcs[i], info->x, info->y, info->mode, info->rotation,
                          std::vector<RandrId>(lit, lit + xcb_randr_get_crtc_info_outputs_length(info.get()))};
        state.crtcs.push_back({std::move(config), info->width, info->height});
    }
    if (!complete)
        return std::nullopt;
    return state;
}

bool XcbRandr::setCrtc(const CrtcConfig& config)
{
    if (!mUsable)
        return false;
    // Copied into xcb's output type so that a contiguous array can be passed along with its count.
    std::vector<xcb_randr_output_t> outputs(config.outputs.begin(), config.outputs.end());
    // With the stored configuration timestamp, the server answers with a failure status instead of
    // applying the change if its configuration moved on since the last read.
    auto reply = take<xcb_randr_set_crtc_config_reply_t>(
        mConnection,
        xcb_randr_set_crtc_config(mConnection, config.crtc, XCB_CURRENT_TIME, mConfigTimestamp,
                                  std::int16_t(config.x), std::int16_t(config.y), config.mode, config.rotation,
                                  std::uint32_t(outputs.size()), outputs.data()),
        xcb_randr_set_crtc_config_reply);
    // An X error leaves reply null; a reply whose status is anything but success, such as one for
    // a stale timestamp, also counts as refused.
    return reply && reply->status == XCB_RANDR_SET_CONFIG_SUCCESS;
}

bool XcbRandr::setScreenSize(const ScreenSize& size)
{
    // Non-positive sizes are declined before any request is sent.
    if (!mUsable || size.width <= 0 || size.height <= 0)
        return false;
    // Example: 1920 pixels at 0.2646 mm per pixel gives lround(508.03) = 508 mm; the 1 mm floor
    // stops a zero ratio from sending 0.
    const auto mmWidth = std::uint32_t(std::max(1L, std::lround(size.width * mMmPerPixelX)));
    const auto mmHeight = std::uint32_t(std::max(1L, std::lround(size.height * mMmPerPixelY)));
    // SetScreenSize has no reply, so the checked variant plus xcb_request_check waits on the
    // server and returns any X error as the answer.
    xcb_generic_error_t* error = xcb_request_check(
        mConnection, xcb_randr_set_screen_size_checked(mConnection, mRoot, std::uint16_t(size.width),
                                                       std::uint16_t(size.height), mmWidth, mmHeight));
    const bool accepted = error == nullptr;
    std::free(error);
    return accepted;
}

} // namespace platform::x11
