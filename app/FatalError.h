#pragma once
// The one report to the user: a modal box titled "Fatal Error" (its title and text on the console
// when no box can be shown), then a quit.

namespace fw::app {
class AppBasic;
}

// Set while a report is shown; a second report meanwhile shows nothing.
extern bool gInFatalError;

// printf-style; the text is cut at 4095 characters.
void fatalError(fw::app::AppBasic* app, const char* format, ...) __attribute__((format(printf, 2, 3)));
