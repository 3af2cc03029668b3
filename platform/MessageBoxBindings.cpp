// The deliverables' message box: SDL's.
#include "platform/MessageBox.h"
#include "platform/sdl/SdlMessageBox.h"

namespace platform {

void messageBox(SDL_Window* owner, const std::string& text, const std::string& title)
{
    sdl::messageBox(owner, text, title);
}

} // namespace platform
