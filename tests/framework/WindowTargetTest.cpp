// The mark that tells the run loop a frame drew into the window is the drawing thread's own: a
// draw in another thread's context neither marks nor clears the main thread's frame.
#include "framework/gl/WindowTarget.h"

#include <gtest/gtest.h>

#include <thread>

TEST(WindowTarget, ADrawOnAnotherThreadLeavesThisThreadsMarkAlone)
{
    fw::gl::setWindowIsTarget(true);
    fw::gl::takeWindowDrawn();
    std::thread other([] {
        fw::gl::noteDrawing();  // this thread's window target is its own: true to start with
        EXPECT_TRUE(fw::gl::takeWindowDrawn());
        fw::gl::setWindowIsTarget(false);
    });
    other.join();
    EXPECT_FALSE(fw::gl::takeWindowDrawn()) << "not marked by the other thread's draw";
    fw::gl::noteDrawing();
    EXPECT_TRUE(fw::gl::takeWindowDrawn()) << "the window is still this thread's target";
}
