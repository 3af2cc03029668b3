#include "platform/x11/SdlXConnection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib-xcb.h>

namespace platform::x11 {
namespace {

xcb_connection_t* connect()
{
    // The display modes are X11's: another of SDL's drivers would put the window on another
    // connection, or on none.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return nullptr;
    // SDL shows its Display only through a window: a hidden one, never mapped, asked and gone.
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    if (!probe)
        return nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    Display* display = nullptr;
    if (SDL_GetWindowWMInfo(probe, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        display = info.info.x11.display;
    SDL_DestroyWindow(probe);
    return display ? XGetXCBConnection(display) : nullptr;
}

} // namespace

xcb_connection_t* sdlXConnection()
{
    static xcb_connection_t* const connection = connect();
    return connection;
}

} // namespace platform::x11
