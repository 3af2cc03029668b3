#pragma once
// SIGINT, SIGTERM and SIGHUP ask the run loop to quit, as closing the window does, so that shutdown runs.

namespace fw::app {

void installQuitSignals();
bool quitSignalled();

// A console whose reader has gone (`program 2>&1 | head -1`) must not end the program, least of
// all with the display still changed: SIGPIPE is ignored, and the write that meets the closed
// pipe fails and is dropped instead.
void ignoreClosedPipes();

} // namespace fw::app
