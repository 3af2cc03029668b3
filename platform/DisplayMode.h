#pragma once
// Display-mode services of the primary output. Result codes follow the program's table:
// 0 the mode is set (or was already in force), -1 the change failed, -2 no mode of that size.

namespace platform {

inline constexpr int kDisplayChangeFailed = -1;
inline constexpr int kDisplayBadMode = -2;

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Rect&) const = default;
};

// The primary output's current size as the user sees it (sides swapped on a rotated output), as
// a rectangle from (0, 0); all zero when the display cannot be asked.
Rect desktopRect();

// Sets the primary output to a mode that shows exactly width x height (the output's first such
// mode, its rotation kept). The screen follows the output; other outputs stay where they are;
// a refused step puts everything back. Asking for the size in force changes nothing; asking for
// the size found before the first change brings back that mode and rotation exactly.
int changeDisplaySettings(int width, int height);

} // namespace platform
