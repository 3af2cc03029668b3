// The deliverables' message box: SDL's.
#include "platform/MessageBox.h"
#include "platform/sdl/SdlMessageBox.h"

namespace platform {

bool messageBox(SDL_Window* owner, const std::string& text, const std::string& title)
{
    return sdl::messageBox(owner, text, title);
}

} // namespace platform
