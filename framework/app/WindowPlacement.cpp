/*
 * Turns a settings position, given relative to the output, into a screen position, and decides
 * whether the window should ask for the fullscreen state.
 */
#include "framework/app/WindowPlacement.h"

namespace fw::app {

WindowPlacement placeWindow(const Settings& settings, const platform::Rect& output)
{
    WindowPlacement placement;
    if (!settings.isWindowPosSpecified())
        return placement;
    const Vec2i pos = settings.getWindowPos();
    placement.position = Vec2i{output.left + pos.x, output.top + pos.y};
    const Vec2i size = settings.getWindowSize();
    // An all-zero area has no width, so an unknown output never gives fullscreen. Example: output
    // (1920,0) to (3840,1080), position (0,0), borderless, 1920x1080 gives screen position
    // (1920,0) with fullscreen.
    const bool outputKnown = output.right > output.left && output.bottom > output.top;
    placement.fullscreen = outputKnown && settings.isBorderless() && pos == Vec2i{0, 0} &&
                           size == Vec2i{output.right - output.left, output.bottom - output.top};
    return placement;
}

} // namespace fw::app
