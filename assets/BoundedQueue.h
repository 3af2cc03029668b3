#pragma once
// Bounded blocking first-in-first-out queue of ShaderJob, capacity 200, one producer thread and
// one consumer thread. One mutex guards everything; push waits on not-full, pop on not-empty.
// Popped elements stay held in the ring, with their programs, until a push overwrites them or
// the queue is deleted. Once cancelled, push and pop return false at once, waiting or not.

#include "assets/ShaderJob.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

class BoundedQueue {
public:
    static constexpr std::uint32_t kCapacity = 200;

    BoundedQueue();
    ~BoundedQueue();
    BoundedQueue(const BoundedQueue&) = delete;
    BoundedQueue& operator=(const BoundedQueue&) = delete;

    bool push(const ShaderJob& item);
    // On false the destination is left as it was.
    bool pop(ShaderJob& destination);
    bool hasUnread();
    // Copies the unread element `after` places behind the oldest unread one, which stays unread.
    // False, and the destination left as it was, when fewer are unread (or the queue is cancelled).
    bool peek(std::uint32_t after, ShaderJob& destination);
    bool hasRoom();
    void cancel();

private:
    // Storage for 200 elements, made once; index 0 is the newest element.
    class Ring {
    public:
        Ring();
        ~Ring();
        void pushFront(const ShaderJob& item);
        ShaderJob& at(std::uint32_t index);

    private:
        std::unique_ptr<std::optional<ShaderJob>[]> mSlots;
        std::uint32_t mFront = 0;
        std::uint32_t mHeld = 0;
    };

    std::uint32_t mUnread = 0;
    Ring mRing;
    std::mutex mMutex;
    std::condition_variable mNotEmpty;
    std::condition_variable mNotFull;
    bool mCancelled = false;
};
