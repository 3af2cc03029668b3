/*
 * The ring stores elements newest first. pushFront moves the front back one slot and writes there,
 * so index 0 is the latest push and index mUnread-1 the oldest unread element. The queue methods
 * run under one mutex and wait on the not-full and not-empty conditions.
 */
#include "assets/BoundedQueue.h"

BoundedQueue::Ring::Ring() : mSlots(std::make_unique<std::optional<ShaderJob>[]>(kCapacity)) {}

BoundedQueue::Ring::~Ring()
{
    for (std::uint32_t i = 0; i < mHeld; ++i)
        mSlots[(mFront + i) % kCapacity].reset();
}

void BoundedQueue::Ring::pushFront(const ShaderJob& item)
{
    // Adding capacity before the modulo keeps the value unsigned-safe. For example, a front of 0
    // becomes 199.
    const std::uint32_t front = (mFront + kCapacity - 1) % kCapacity;
    // Until all 200 slots are filled once, each push fills a fresh slot. After that it overwrites
    // the slot behind the front.
    if (mHeld < kCapacity) {
        mSlots[front].emplace(item);
        ++mHeld;
    } else {
        *mSlots[front] = item;  // the oldest element, necessarily a popped one
    }
    mFront = front;  // only once the copy has succeeded
}

ShaderJob& BoundedQueue::Ring::at(std::uint32_t index)
{
    return *mSlots[(mFront + index) % kCapacity];
}

BoundedQueue::BoundedQueue() = default;
BoundedQueue::~BoundedQueue() = default;

bool BoundedQueue::push(const ShaderJob& item)
{
    std::unique_lock lock(mMutex);
    while (mUnread >= kCapacity) {
        if (mCancelled)
            return false;
        mNotFull.wait(lock);
    }
    if (mCancelled)
        return false;
    mRing.pushFront(item);
    ++mUnread;
    mNotEmpty.notify_one();
    return true;
}

bool BoundedQueue::pop(ShaderJob& destination)
{
    std::unique_lock lock(mMutex);
    while (mUnread == 0) {
        if (mCancelled)
            return false;
        mNotEmpty.wait(lock);
    }
    if (mCancelled)
        return false;
    --mUnread;
    // For example, three unread elements sit at indices 0 to 2. mUnread drops to 2, and at(2) is
    // the oldest, which keeps the queue first-in-first-out.
    destination = mRing.at(mUnread);
    mNotFull.notify_one();
    return true;
}

bool BoundedQueue::peek(std::uint32_t after, ShaderJob& destination)
{
    std::lock_guard lock(mMutex);
    if (mCancelled || after >= mUnread)
        return false;
    // An after of 0 reads index mUnread-1, the element pop would return next.
    destination = mRing.at(mUnread - 1 - after);
    return true;
}

bool BoundedQueue::hasUnread()
{
    std::lock_guard lock(mMutex);
    return mUnread > 0;
}

bool BoundedQueue::hasRoom()
{
    std::lock_guard lock(mMutex);
    return mUnread < kCapacity;
}

void BoundedQueue::cancel()
{
    std::lock_guard lock(mMutex);
    mCancelled = true;
    mNotEmpty.notify_all();
    mNotFull.notify_all();
}
