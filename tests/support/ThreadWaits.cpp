/*
 * Tells whether a thread is blocked in a futex call, and on which address, by reading
 * /proc/self/task/<tid>/syscall. The first field there is the syscall number and the next is its
 * first argument. Tests use this to check whether a thread waits on an address inside a given
 * object's bytes. pollUntil re-checks a condition every 200 microseconds until it holds or the
 * limit passes.
 */
#include "tests/support/ThreadWaits.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace tarnvale::test {
namespace {

// On systems that define SYS_futex_time64, waits may use that number as well as SYS_futex.
bool isFutex(long number)
{
#ifdef SYS_futex_time64
    if (number == SYS_futex_time64)
        return true;
#endif
    return number == SYS_futex;
}

// The address a thread waits on, when it is blocked in a futex call; 0 otherwise.
std::uintptr_t futexAddress(const std::filesystem::path& task)
{
    // The file reads "running", or fails to open once the thread has ended. In either case one of
    // the two reads fails and the function answers 0.
    std::ifstream file(task / "syscall");
    std::string number, first;
    if (!(file >> number >> first))
        return 0;  // "running", or gone
    try {
        if (!isFutex(std::stol(number)))
            return 0;
        // The argument is printed in hex, which for a futex call is the waited-on address.
        return static_cast<std::uintptr_t>(std::stoull(first, nullptr, 16));
    } catch (const std::exception&) {
        return 0;
    }
}

bool inside(std::uintptr_t address, const void* object, std::size_t size)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(object);
    // This is a half-open range, so an address equal to begin + size is outside the object.
    return address >= begin && address < begin + size;
}

} // namespace

pid_t currentThreadId()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

bool threadWaitsInside(pid_t thread, const void* object, std::size_t size)
{
    return inside(futexAddress("/proc/self/task/" + std::to_string(thread)), object, size);
}

bool someThreadWaitsInside(const void* object, std::size_t size)
{
    std::error_code error;
    // Passing an error_code means an unreadable task directory yields no entries and a false
    // answer instead of an exception.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        if (inside(futexAddress(task.path()), object, size))
            return true;
    }
    return false;
}

bool pollUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    // Once the limit has passed, the function returns false without checking the condition again.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace tarnvale::test
