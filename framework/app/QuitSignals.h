#pragma once
// SIGINT, SIGTERM and SIGHUP ask the run loop to quit, as closing the window does, so that shutdown runs.

namespace fw::app {

void installQuitSignals();
bool quitSignalled();

} // namespace fw::app
