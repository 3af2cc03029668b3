#pragma once
// SDL's own X connection, the one the program's window is made on. A mode change sent on it
// belongs to the same X client as the window: Xwayland emulates a change for the one client that
// made it, scales only that client's fullscreen window, and ends the emulation when the client
// disconnects. So the display-mode layer talks on this connection, which lives for the process.

#include <xcb/xcb.h>

namespace platform::x11 {

// Starts SDL's video subsystem on X11 at the first call and keeps it started for the rest of the
// process (the run loop's own start and stop of it only move SDL's count). Null when SDL's
// video cannot start on an X display. Main thread.
xcb_connection_t* sdlXConnection();

} // namespace platform::x11
