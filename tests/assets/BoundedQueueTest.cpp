// The bounded queue with real threads: order, waiting when full or empty, cancel, and how long
// popped elements keep their programs.
#include "assets/BoundedQueue.h"
#include "tests/support/ThreadWaits.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <thread>

namespace {

ShaderJob job(int id)
{
    return ShaderJob(id);
}

// A program stand-in: GlslProg owns a GL object, so the tests use a handle's reference count
// through a null-deleting shared_ptr of a never-dereferenced object instead.
fw::gl::GlslProgRef fakeProgram(std::shared_ptr<int>& witness)
{
    witness = std::make_shared<int>(0);
    return fw::gl::GlslProgRef(witness, reinterpret_cast<fw::gl::GlslProg*>(witness.get()));
}

TEST(BoundedQueue, ComesOutInTheOrderItWentIn)
{
    BoundedQueue queue;
    ShaderJob out;
    for (int id : {1, 2, 3})
        ASSERT_TRUE(queue.push(job(id)));
    ASSERT_TRUE(queue.pop(out));
    EXPECT_EQ(out.fragId, 1);
    ASSERT_TRUE(queue.pop(out));
    EXPECT_EQ(out.fragId, 2);
    ASSERT_TRUE(queue.push(job(4)));
    ASSERT_TRUE(queue.pop(out));
    EXPECT_EQ(out.fragId, 3);
    ASSERT_TRUE(queue.pop(out));
    EXPECT_EQ(out.fragId, 4);
    EXPECT_FALSE(queue.hasUnread());
}

// Peeking reads the unread elements in pop order and leaves them unread, across a wrap of the ring.
TEST(BoundedQueue, PeekReadsAheadOfPopWithoutTakingAnything)
{
    BoundedQueue queue;
    ShaderJob out;
    for (std::uint32_t i = 0; i < BoundedQueue::kCapacity - 1; ++i) {  // the front nears the ring's end
        ASSERT_TRUE(queue.push(job(0)));
        ASSERT_TRUE(queue.pop(out));
    }
    for (int id : {1, 2, 3})
        ASSERT_TRUE(queue.push(job(id)));
    ASSERT_TRUE(queue.pop(out));  // 2 and 3 stay unread
    struct Case {
        std::uint32_t after;
        bool found;
        int fragId;  // what the destination holds afterwards
    };
    const Case cases[] = {{0, true, 2}, {1, true, 3}, {2, false, 77}, {200, false, 77}};
    for (const Case& c : cases) {
        ShaderJob peeked(77);
        EXPECT_EQ(queue.peek(c.after, peeked), c.found) << c.after;
        EXPECT_EQ(peeked.fragId, c.fragId) << c.after;
    }
    for (int id : {2, 3}) {
        ASSERT_TRUE(queue.pop(out));
        EXPECT_EQ(out.fragId, id);
    }
    ShaderJob peeked(77);
    EXPECT_FALSE(queue.peek(0, peeked));
    ASSERT_TRUE(queue.push(job(4)));
    queue.cancel();
    EXPECT_FALSE(queue.peek(0, peeked));
    EXPECT_EQ(peeked.fragId, 77);
}

TEST(BoundedQueue, OrderHoldsAcrossManyWrapsOfTheRing)
{
    BoundedQueue queue;
    std::thread producer([&] {
        for (int id = 0; id < 2000; ++id)
            queue.push(job(id));
    });
    ShaderJob out;
    for (int id = 0; id < 2000; ++id) {
        ASSERT_TRUE(queue.pop(out));
        ASSERT_EQ(out.fragId, id);
    }
    producer.join();
}

TEST(BoundedQueue, ReadinessTestsFollowTheUnreadCount)
{
    BoundedQueue queue;
    EXPECT_FALSE(queue.hasUnread());
    EXPECT_TRUE(queue.hasRoom());
    for (int id = 0; id < 199; ++id)
        queue.push(job(id));
    EXPECT_TRUE(queue.hasRoom());
    queue.push(job(199));
    EXPECT_FALSE(queue.hasRoom());
    EXPECT_TRUE(queue.hasUnread());
    ShaderJob out;
    queue.pop(out);
    EXPECT_TRUE(queue.hasRoom());
}

// Scenarios in which one side blocks until the other acts.
struct BlockingCase {
    const char* name;
    int prefill;                                   // elements pushed before the waiter starts
    bool waiterPushes;                             // the waiter pushes (else it pops)
    std::function<void(BoundedQueue&)> release;    // what the main thread does after settling
    bool expectedResult;
};

TEST(BoundedQueue, WaitersBlockUntilReleased)
{
    const BlockingCase cases[] = {
        {"push on a full queue waits for a pop", 200, true,
         [](BoundedQueue& q) { ShaderJob out; q.pop(out); }, true},
        {"pop on an empty queue waits for a push", 0, false,
         [](BoundedQueue& q) { q.push(job(7)); }, true},
        {"cancel wakes a waiting push with false", 200, true, [](BoundedQueue& q) { q.cancel(); }, false},
        {"cancel wakes a waiting pop with false", 0, false, [](BoundedQueue& q) { q.cancel(); }, false},
    };
    for (const BlockingCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoundedQueue queue;
        for (int id = 0; id < c.prefill; ++id)
            queue.push(job(id));
        std::atomic<bool> returned{false};
        auto waiter = std::async(std::launch::async, [&] {
            ShaderJob out(-5);
            const bool result = c.waiterPushes ? queue.push(job(1000)) : queue.pop(out);
            returned = true;
            return std::make_pair(result, out.fragId);
        });
        ASSERT_TRUE(tarnvale::test::pollUntil([&] { return tarnvale::test::someThreadWaitsInside(queue); }))
            << "the waiter never waited";
        EXPECT_FALSE(returned);
        c.release(queue);
        const auto [result, fragId] = waiter.get();
        EXPECT_EQ(result, c.expectedResult);
        if (!c.waiterPushes && !c.expectedResult) {
            EXPECT_EQ(fragId, -5) << "a refused pop must leave its destination alone";
        }
    }
}

// After a cancel, push and pop are refused whatever the queue holds, and the readiness tests
// still answer from what it held before: a refused push must not have stored its item.
struct CancelledCase {
    int prefill;
    bool hasUnread;
    bool hasRoom;
};

TEST(BoundedQueue, ACancelledQueueRefusesLaterCallsButKeepsItsCounts)
{
    const CancelledCase cases[] = {{0, false, true}, {1, true, true}, {199, true, true}, {200, true, false}};
    for (const CancelledCase& c : cases) {
        SCOPED_TRACE(c.prefill);
        BoundedQueue queue;
        for (int id = 0; id < c.prefill; ++id)
            queue.push(job(id));
        queue.cancel();
        EXPECT_FALSE(queue.push(job(1000)));
        ShaderJob out(-5);
        EXPECT_FALSE(queue.pop(out));
        EXPECT_EQ(out.fragId, -5);
        EXPECT_EQ(queue.hasUnread(), c.hasUnread);
        EXPECT_EQ(queue.hasRoom(), c.hasRoom);
    }
}

TEST(BoundedQueue, PoppedElementsKeepTheirProgramUntilOverwritten)
{
    std::shared_ptr<int> witness;
    std::weak_ptr<int> watch;
    {
        BoundedQueue queue;
        ShaderJob first(1);
        first.program = fakeProgram(witness);
        watch = witness;
        witness.reset();
        queue.push(first);
        first.program.reset();
        ShaderJob out;
        queue.pop(out);
        out.program.reset();
        EXPECT_FALSE(watch.expired()) << "the popped slot still holds the program";
        // 199 more pushes fill the ring: nothing is overwritten yet.
        for (int id = 2; id <= 200; ++id) {
            queue.push(job(id));
            queue.pop(out);
        }
        EXPECT_FALSE(watch.expired());
        // The 201st push reuses the oldest slot, the first element's.
        queue.push(job(201));
        EXPECT_TRUE(watch.expired());
    }
}

TEST(BoundedQueue, DeletingTheQueueDropsEveryHeldProgram)
{
    std::shared_ptr<int> unreadWitness, poppedWitness;
    std::weak_ptr<int> unread, popped;
    {
        BoundedQueue queue;
        ShaderJob a(1), b(2);
        a.program = fakeProgram(poppedWitness);
        b.program = fakeProgram(unreadWitness);
        popped = poppedWitness;
        unread = unreadWitness;
        poppedWitness.reset();
        unreadWitness.reset();
        queue.push(a);
        queue.push(b);
        a.program.reset();
        b.program.reset();
        ShaderJob out;
        queue.pop(out);
        out.program.reset();
        EXPECT_FALSE(popped.expired());
        EXPECT_FALSE(unread.expired());
    }
    EXPECT_TRUE(popped.expired());
    EXPECT_TRUE(unread.expired());
}

TEST(BoundedQueue, CopiesShareTheProgramAndOwnTheirPath)
{
    std::shared_ptr<int> witness;
    BoundedQueue queue;
    ShaderJob request(3);
    request.path = L"/tmp/a.frag";
    request.program = fakeProgram(witness);
    queue.push(request);
    request.path = L"changed";
    ShaderJob out;
    queue.pop(out);
    EXPECT_EQ(out.path, L"/tmp/a.frag");
    EXPECT_EQ(out.program.get(), request.program.get());
    EXPECT_EQ(witness.use_count(), 4);  // witness, request, the ring slot, out
}

} // namespace
