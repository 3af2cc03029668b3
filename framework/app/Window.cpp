/*
 * Passes the window title to SDL as UTF-8 and reads it back from the native window held.
 */
#include "framework/app/Window.h"

#include <SDL.h>

namespace fw::app {

void Window::setTitle(const std::string& utf8Title)
{
    SDL_SetWindowTitle(mNative, utf8Title.c_str());
}

std::string Window::getTitle() const
{
    return SDL_GetWindowTitle(mNative);
}

} // namespace fw::app
