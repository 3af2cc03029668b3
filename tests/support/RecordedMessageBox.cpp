#include "tests/support/RecordedMessageBox.h"

#include "platform/MessageBox.h"

namespace tarnvale::test {
namespace {
void (*gHook)() = nullptr;
}

std::vector<RecordedBox>& recordedMessageBoxes()
{
    static std::vector<RecordedBox> boxes;
    return boxes;
}

void setMessageBoxHook(void (*hook)())
{
    gHook = hook;
}

} // namespace tarnvale::test

namespace platform {

void messageBox(SDL_Window* owner, const std::string& text, const std::string& title)
{
    tarnvale::test::recordedMessageBoxes().push_back({text, title, owner != nullptr});
    if (tarnvale::test::gHook)
        tarnvale::test::gHook();
}

} // namespace platform
