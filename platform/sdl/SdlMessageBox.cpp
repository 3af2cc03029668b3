/*
 * Shows the box through SDL's simple message box with the error icon; SDL's zero return counts as
 * shown.
 */
#include "platform/sdl/SdlMessageBox.h"

#include <SDL.h>

namespace platform::sdl {

bool messageBox(SDL_Window* owner, const std::string& utf8Text, const std::string& utf8Title)
{
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, utf8Title.c_str(), utf8Text.c_str(), owner) == 0;
}

} // namespace platform::sdl
