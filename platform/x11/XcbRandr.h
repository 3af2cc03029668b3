#pragma once
// The RandR requests of the display-mode layer on one xcb connection, each one checked: an X
// error comes back as the answer to that request, never through a process-wide handler (the
// loader thread makes GL calls on the same display meanwhile).

#include "platform/x11/RandrRequests.h"

#include <xcb/xcb.h>

namespace platform::x11 {

class XcbRandr final : public RandrRequests {
public:
    // The connection stays its owner's; it must outlive this object.
    explicit XcbRandr(xcb_connection_t* connection);

    std::optional<RandrState> read() override;
    bool setCrtc(const CrtcConfig& config) override;
    bool setScreenSize(const ScreenSize& size) override;

private:
    xcb_connection_t* mConnection;
    xcb_window_t mRoot = 0;
    bool mUsable = false;  // RandR 1.3 or later
    // Millimetres per pixel of the screen as first found: a resized screen keeps its DPI.
    double mMmPerPixelX = 0, mMmPerPixelY = 0;
    // The configuration the last reading saw; a change is refused if it has moved on since.
    xcb_timestamp_t mConfigTimestamp = XCB_CURRENT_TIME;
};

} // namespace platform::x11
