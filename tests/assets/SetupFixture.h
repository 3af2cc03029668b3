#pragma once
// A ZuzudiZezOri on a GL test context, with the message box, the display and the loader's
// context faults doubled. Each test runs setup once; TearDown ends the run as the run loop would
// (shutdown, delete) and puts back the globals that setup writes.

#include "app/ZuzudiZezOri.h"
#include "assets/ShaderJob.h"
#include "tests/support/FaultyGlContext.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/RecordedMessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class SetupTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs setup with the loader failing at `fault`, so that no thread takes the requests:
    //  - MakeCurrent: setup starts the loader thread, which ends before its first turn; setup
    //    sees a working loader (no report). The thread is joined before this returns.
    //  - GetDC: the loader is never made; setup reports it.
    void runSetup(tarnvale::test::GlContextFault fault);

    // Everything in the request queue, oldest first; the queue is empty afterwards.
    std::vector<ShaderJob> takeRequests();

    // Texts of the message boxes shown, in order.
    std::vector<std::string> boxTexts() const;

    // Rows 1 to 53 as the programme gives them, every other row zero.
    void expectScheduleFilled() const;
    // The 53 requests of rows 1 to 53, in row order, and nothing else.
    void expectScheduleRequestsQueued();
    // Slots before `firstEmpty` hold a texture, the others none.
    void expectSlotsSetBefore(std::size_t firstEmpty) const;

    tarnvale::test::GlTestContext mGl;
    ZuzudiZezOri* mApp = nullptr;
};
