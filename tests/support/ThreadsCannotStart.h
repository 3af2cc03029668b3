#pragma once
// For tests of what happens when the system cannot start another thread.

#include <pthread.h>

#include <cstddef>

namespace tarnvale::test {

// While it lives, no new thread can start: the default stack of a new thread is made too large
// to map, so the thread's creation fails as it does when the system runs out of threads.
class ThreadsCannotStart {
public:
    ThreadsCannotStart()
    {
        pthread_getattr_default_np(&mSaved);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        pthread_attr_setstacksize(&huge, std::size_t{1} << 46);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~ThreadsCannotStart()
    {
        pthread_setattr_default_np(&mSaved);
        pthread_attr_destroy(&mSaved);
    }
    ThreadsCannotStart(const ThreadsCannotStart&) = delete;
    ThreadsCannotStart& operator=(const ThreadsCannotStart&) = delete;

private:
    pthread_attr_t mSaved;
};

} // namespace tarnvale::test
