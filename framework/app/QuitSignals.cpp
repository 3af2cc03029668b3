/*
 * The handlers only set an atomic flag that the run loop polls through quitSignalled; SA_RESTART
 * resumes interrupted system calls instead of failing them with EINTR.
 */
#include "framework/app/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace fw::app {
namespace {

std::atomic<bool> gSignalled{false};

extern "C" void onQuitSignal(int)
{
    gSignalled.store(true);
}

} // namespace

void installQuitSignals()
{
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);  // the terminal it was started from has closed
}

bool quitSignalled()
{
    return gSignalled.load();
}

void ignoreClosedPipes()
{
    // A write to a closed pipe then fails with EPIPE.
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace fw::app
