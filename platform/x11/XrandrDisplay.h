#pragma once
#include "platform/DisplayMode.h"

namespace platform::x11 {

Rect desktopRect();
int changeDisplaySettings(int width, int height);
// Makes Xlib usable from several threads (the loader context shares the window); must run
// before any other Xlib call of the process.
void initThreads();

} // namespace platform::x11
