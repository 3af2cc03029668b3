// Decoding ahead on worker threads: every image handed out once and in order, the lookahead
// bound, a failure seen in its own turn even when a later image failed first, and nothing left
// running or held once the object ends. The stand-in decode makes a 1-pixel-high picture whose
// width is the image's index, so a taken picture says which image it is.
#include "assets/DecodeAhead.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <latch>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

std::unique_ptr<fw::ImageSource> newStandIn(std::size_t index)
{
    return std::make_unique<fw::ImageSource>(int(index), 1, fw::ChannelOrder::RGBA, index * 4,
                                             std::vector<std::uint8_t>(index * 4));
}

fw::ImageSourceRef standIn(std::size_t index)
{
    return newStandIn(index);
}

struct Limits {
    const char* name;
    unsigned workers;
    std::size_t lookahead;
};

TEST(DecodeAhead, HandsOutEveryImageOnceAndInOrder)
{
    constexpr std::size_t kCount = 24;
    const Limits cases[] = {
        {"no worker: the taker decodes", 0, 4},
        {"one worker, no lookahead beyond the next", 1, 1},
        {"three workers", 3, 2},
        {"more workers than images", 40, 64},
    };
    for (const Limits& limits : cases) {
        SCOPED_TRACE(limits.name);
        std::array<std::atomic<int>, kCount> decodes{};
        {
            DecodeAhead images(kCount, [&](std::size_t index) {
                ++decodes[index];
                return standIn(index);
            }, {limits.workers, limits.lookahead});
            EXPECT_LE(images.workerCount(), std::min<std::size_t>(limits.workers, kCount));
            for (std::size_t i = 0; i < kCount; ++i)
                EXPECT_EQ(images.take()->getWidth(), int(i));
            EXPECT_THROW(images.take(), std::logic_error) << "every image has been taken";
        }
        for (std::size_t i = 0; i < kCount; ++i)
            EXPECT_EQ(decodes[i], 1) << "image " << i;
    }
}

TEST(DecodeAhead, StartsNoMoreImagesThanTheLookaheadWhileNoneIsTaken)
{
    constexpr std::size_t kLookahead = 3;
    std::atomic<std::size_t> started{0};
    std::latch lookaheadStarted(kLookahead);
    {
        DecodeAhead images(20, [&](std::size_t index) {
            if (++started <= kLookahead)
                lookaheadStarted.count_down();
            return standIn(index);
        }, {8, kLookahead});
        lookaheadStarted.wait();
    }
    EXPECT_EQ(started, kLookahead);
}

// Image 1 fails only once image 4 has failed: the taker must still see image 1's failure, after
// image 0.
TEST(DecodeAhead, AFailureIsSeenInItsOwnTurnEvenWhenALaterImageFailedFirst)
{
    std::latch laterFailed(1);
    std::array<std::atomic<int>, 8> decodes{};
    DecodeAhead images(decodes.size(), [&](std::size_t index) {
        ++decodes[index];
        if (index == 4) {
            laterFailed.count_down();
            throw std::runtime_error("image 4 failed");
        }
        if (index == 1) {
            laterFailed.wait();
            throw std::runtime_error("image 1 failed");
        }
        return standIn(index);
    }, {3, 8});

    EXPECT_EQ(images.take()->getWidth(), 0);
    try {
        images.take();
        FAIL() << "image 1's failure was not raised";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "image 1 failed");
    }
    EXPECT_EQ(decodes[4], 1) << "the later image did fail, first";
}

// One worker, nothing taken: once image 0 has failed, the worker has nothing more to start.
TEST(DecodeAhead, NoImageAfterAFailedOneIsStarted)
{
    std::latch failing(1);
    std::array<std::atomic<int>, 4> decodes{};
    {
        DecodeAhead images(decodes.size(), [&](std::size_t index) -> fw::ImageSourceRef {
            ++decodes[index];
            if (index == 0) {
                failing.count_down();
                throw std::runtime_error("image 0 failed");
            }
            return standIn(index);
        }, {1, 4});
        failing.wait();
    }
    EXPECT_EQ(decodes[0], 1);
    EXPECT_EQ(decodes[1] + decodes[2] + decodes[3], 0);
}

// The object ends with images decoded and not taken, and one worker amid a decode: it waits for
// that decode, and every picture made has been freed once it is gone.
TEST(DecodeAhead, EndingJoinsTheWorkersAndFreesEveryImageNotTaken)
{
    std::atomic<int> alive{0};
    std::atomic<bool> slowDecodeReturned{false};
    std::latch slowDecodeStarted(1);
    std::mutex gateMutex;
    std::condition_variable gateOpened;
    bool gateOpen = false;
    auto counted = [&](std::size_t index) {
        ++alive;
        return fw::ImageSourceRef(newStandIn(index).release(), [&](fw::ImageSource* image) {
            delete image;
            --alive;
        });
    };
    std::thread opener;
    {
        DecodeAhead images(6, [&](std::size_t index) {
            if (index == 3) {
                slowDecodeStarted.count_down();
                std::unique_lock lock(gateMutex);
                gateOpened.wait(lock, [&] { return gateOpen; });
                auto image = counted(index);
                slowDecodeReturned = true;
                return image;
            }
            return counted(index);
        }, {2, 6});
        EXPECT_EQ(images.take()->getWidth(), 0);
        slowDecodeStarted.wait();
        opener = std::thread([&] {
            std::lock_guard lock(gateMutex);
            gateOpen = true;
            gateOpened.notify_one();
        });
    }
    EXPECT_TRUE(slowDecodeReturned) << "the end waited for the decode under way";
    EXPECT_EQ(alive, 0) << "no decoded picture outlives the object";
    opener.join();
}

} // namespace
