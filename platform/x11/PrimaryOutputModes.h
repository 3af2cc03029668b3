#pragma once
// The display-mode rules of the primary output, over the RandR requests of one X connection:
// which mode a size means, when a change is needed, the order of requests that makes it on Xorg
// and on Xwayland alike, and the rollback when a step is refused.

#include "platform/DisplayMode.h"
#include "platform/x11/RandrRequests.h"

#include <optional>

namespace platform::x11 {

class PrimaryOutputModes {
public:
    explicit PrimaryOutputModes(RandrRequests& server) : mServer(server) {}

    // The current mode's size as the user sees it, from (0, 0); all zero when unknown.
    Rect desktopRect();
    // Where the primary output lies on the screen, at its current mode's size as the user sees
    // it; all zero when unknown.
    Rect outputArea();
    // 0, kDisplayChangeFailed or kDisplayBadMode, as changeDisplaySettings.
    int change(int width, int height);

private:
    // The primary's CRTC and the screen as the first change found them, and the size they showed.
    struct Original {
        CrtcConfig crtc;
        ScreenSize screen;
        int width = 0, height = 0;
    };

    bool apply(const RandrState& before, const CrtcConfig& current, const CrtcConfig& target,
               const std::optional<ScreenSize>& exactScreen);

    RandrRequests& mServer;
    std::optional<Original> mOriginal;
};

} // namespace platform::x11
