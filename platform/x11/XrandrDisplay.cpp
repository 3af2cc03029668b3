#include "platform/x11/XrandrDisplay.h"

#include "platform/x11/PrimaryOutputModes.h"
#include "platform/x11/SdlXConnection.h"
#include "platform/x11/XcbRandr.h"

#include <X11/Xlib.h>
#include <mutex>
#include <optional>

namespace platform::x11 {
namespace {

// The requests and the rules over them, for the one connection of the run.
struct Session {
    explicit Session(xcb_connection_t* connection) : randr(connection), modes(randr) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    XcbRandr randr;
    PrimaryOutputModes modes;
};

std::mutex gSessionMutex;

// Made at the first call, under the mutex; null when there is no X display to ask.
Session* session()
{
    static std::optional<Session> made;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (xcb_connection_t* connection = sdlXConnection())
            made.emplace(connection);
    }
    return made ? &*made : nullptr;
}

} // namespace

void initThreads()
{
    XInitThreads();
}

Rect desktopRect()
{
    std::lock_guard lock(gSessionMutex);
    Session* s = session();
    return s ? s->modes.desktopRect() : Rect{};
}

int changeDisplaySettings(int width, int height)
{
    std::lock_guard lock(gSessionMutex);
    Session* s = session();
    return s ? s->modes.change(width, height) : kDisplayChangeFailed;
}

Rect primaryOutputArea()
{
    std::lock_guard lock(gSessionMutex);
    Session* s = session();
    return s ? s->modes.outputArea() : Rect{};
}

} // namespace platform::x11
