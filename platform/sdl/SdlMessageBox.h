/*
 * Declares SDL's implementation of the platform message box function.
 */
#pragma once
#include "platform/MessageBox.h"

namespace platform::sdl {

bool messageBox(SDL_Window* owner, const std::string& utf8Text, const std::string& utf8Title);

} // namespace platform::sdl
