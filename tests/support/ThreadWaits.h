#pragma once
// Seeing that a thread waits where a test expects it to, without sleeping and hoping: the kernel
// tells which system call a thread is blocked in (/proc/self/task/<id>/syscall), and a thread that
// waits on a std::mutex or std::condition_variable is blocked in a futex wait on a word that lies
// inside that mutex or condition variable.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>

namespace tarnvale::test {

// The kernel's id of the calling thread.
pid_t currentThreadId();

// True when thread `thread` of this process is blocked in a futex wait on a word inside the
// `size` bytes at `object`: on a mutex or condition variable that is part of the object.
bool threadWaitsInside(pid_t thread, const void* object, std::size_t size);
// The same for any thread of this process.
bool someThreadWaitsInside(const void* object, std::size_t size);

template <class T>
bool someThreadWaitsInside(const T& object)
{
    return someThreadWaitsInside(&object, sizeof(T));
}
template <class T>
bool threadWaitsInside(pid_t thread, const T& object)
{
    return threadWaitsInside(thread, &object, sizeof(T));
}

// Polls `condition` until it holds; false when it still does not after `limit`, which only keeps
// a test whose thread never gets there from hanging.
bool pollUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds limit = std::chrono::seconds(30));

} // namespace tarnvale::test
