#pragma once
// Where the run loop puts the window the settings describe. A position in the settings is
// relative to the output the program took over (the primary output, wherever it lies on the
// screen), so (0, 0) is that output's top-left corner. A borderless window that covers that
// output exactly asks the window manager for the fullscreen state, so that it stays above
// panels and docks; on a bare X server it covers the output by its place and size alone.

#include "framework/app/Settings.h"
#include "platform/DisplayMode.h"

#include <optional>

namespace fw::app {

struct WindowPlacement {
    std::optional<Vec2i> position;  // on the screen; none: centred
    bool fullscreen = false;
};

// `output` is the output's area on the screen, all zero when unknown.
WindowPlacement placeWindow(const Settings& settings, const platform::Rect& output);

} // namespace fw::app
