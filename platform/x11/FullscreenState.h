#pragma once
// The fullscreen state that window managers honour (_NET_WM_STATE_FULLSCREEN): a window that
// carries it when it is mapped covers its output above panels and docks. Without a window
// manager the property is only a note and the window stays where it was put.

struct SDL_Window;

namespace platform::x11 {

// Call before the window is first shown; does nothing for a window that is not on X11.
void requestFullscreenState(SDL_Window* window);

} // namespace platform::x11
