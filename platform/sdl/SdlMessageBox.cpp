#include "platform/sdl/SdlMessageBox.h"

#include <SDL.h>

namespace platform::sdl {

void messageBox(SDL_Window* owner, const std::string& utf8Text, const std::string& utf8Title)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, utf8Title.c_str(), utf8Text.c_str(), owner);
}

} // namespace platform::sdl
