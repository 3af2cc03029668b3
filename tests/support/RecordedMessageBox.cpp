/*
 * Replaces the platform message box with one that shows nothing. Each report is appended to a
 * process-wide list, and an optional hook can run while the box would be open.
 */
#include "tests/support/RecordedMessageBox.h"

#include "platform/MessageBox.h"

namespace tarnvale::test {
namespace {
void (*gHook)() = nullptr;
bool gAvailable = true;
}

std::vector<RecordedBox>& recordedMessageBoxes()
{
    // This list lives for the whole test process, so it keeps reports from earlier tests unless a
    // test clears it.
    static std::vector<RecordedBox> boxes;
    return boxes;
}

void setMessageBoxHook(void (*hook)())
{
    gHook = hook;
}

void setMessageBoxAvailable(bool available)
{
    gAvailable = available;
}

} // namespace tarnvale::test

namespace platform {

bool messageBox(SDL_Window* owner, const std::string& text, const std::string& title)
{
    // The report is recorded before availability is checked, so it is kept even when the box
    // answers false.
    tarnvale::test::recordedMessageBoxes().push_back({text, title, owner != nullptr});
    if (!tarnvale::test::gAvailable)
        return false;
    if (tarnvale::test::gHook)
        tarnvale::test::gHook();
    return true;
}

} // namespace platform
