#pragma once
// The display-mode services of the primary output, over RandR on SDL's own X connection (see
// SdlXConnection.h): the mode change and the program's window belong to one X client for the
// whole run. Safe to call from any thread; calls are serialised.

#include "platform/DisplayMode.h"

namespace platform::x11 {

Rect desktopRect();
int changeDisplaySettings(int width, int height);
// Where the primary output lies on the screen, at its current mode's size as the user sees it;
// all zero when the display cannot be asked. Windows are placed relative to it.
Rect primaryOutputArea();
// Makes Xlib usable from several threads (the loader context shares the window); must run
// before any other Xlib call of the process.
void initThreads();

} // namespace platform::x11
