#pragma once
// A modal message box with an error icon and an OK button; blocks until it is closed. Returns
// false when no box could be shown (no display, or no message system on it): the caller must
// then bring the text to the user another way.

#include <string>

struct SDL_Window;

namespace platform {

bool messageBox(SDL_Window* owner, const std::string& utf8Text, const std::string& utf8Title);

} // namespace platform
