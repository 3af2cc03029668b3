/*
 * Formats a printf-style report into a 4096-byte buffer and trims a UTF-8 character that the cut
 * split. It then shows the report in a box, or on the console, and quits the app. While a report
 * is shown, a flag turns any second report into a no-op.
 */
#include "app/FatalError.h"

#include "framework/app/AppBasic.h"
#include "platform/MessageBox.h"

#include <cstdarg>
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

bool gInFatalError = false;

namespace {

constexpr std::size_t kReportBuffer = 4096;

// A cut can split a UTF-8 sequence; drop the broken tail rather than show garbage.
std::size_t wholeUtf8Length(const char* text, std::size_t length)
{
    std::size_t start = length;
    // Steps back over continuation bytes to the last lead byte. For example, a cut ending in 0xE2
    // and one continuation byte stops with the lead two bytes from the end.
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        --start;
    if (start == 0)
        return length;
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    const std::size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Continuing that example, the lead expects 3 bytes but only 2 remain, so the length drops to
    // just before the lead.
    return length - (start - 1) >= expected ? length : start - 1;
}

} // namespace

void fatalError(fw::app::AppBasic* app, const char* format, ...)
{
    if (gInFatalError)
        return;
    gInFatalError = true;

    char text[kReportBuffer];
    va_list args;
    va_start(args, format);
    const int wanted = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // A negative return is a formatting error and leaves an empty report. A larger return means
    // the text was cut to 4095 bytes.
    std::size_t length = wanted < 0 ? 0 : std::min<std::size_t>(std::size_t(wanted), kReportBuffer - 1);
    if (wanted >= 0 && std::size_t(wanted) > length)
        length = wholeUtf8Length(text, length);

    SDL_Window* owner = app->getWindow() ? app->getWindow()->getNative() : nullptr;
    const std::string report(text, length);
    const char* const title = "Fatal Error";
    // Where no box can be shown the report still reaches the user, on the console.
    if (!platform::messageBox(owner, report, title))
        app->console() << title << ": " << report << "\n" << std::flush;
    app->quit();
    gInFatalError = false;
}
