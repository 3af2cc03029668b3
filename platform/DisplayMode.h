#pragma once
// Display-mode services of the primary output. Result codes follow the program's table:
// 0 the mode is set (or was already in force), -1 the change failed, -2 no mode of that size.

namespace platform {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The primary output's rectangle on the screen; all zero when the display cannot be asked.
Rect desktopRect();

// Sets the primary output to a mode of exactly width x height (the output's preferred refresh
// for that size) and sizes the screen to it. Asking for the size in force changes nothing.
int changeDisplaySettings(int width, int height);

} // namespace platform
