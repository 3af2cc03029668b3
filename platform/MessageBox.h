#pragma once
// A modal message box with an error icon and an OK button; blocks until it is closed.

#include <string>

struct SDL_Window;

namespace platform {

void messageBox(SDL_Window* owner, const std::string& utf8Text, const std::string& utf8Title);

} // namespace platform
