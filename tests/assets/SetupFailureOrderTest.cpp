// Start-up loading with two slots failing at once on the decoding threads: slot 5 (IMAGE 133) is a
// large PNG cut short, whose decode fails only after most of its rows, and slot 6 (IMAGE 134) is
// missing, which fails at once and so, with more than one worker, first. The report must be slot
// 5's, and exactly the slots before it filled.
#include "tests/assets/SetupFixture.h"

#include <string>

namespace {

using tarnvale::test::GlContextFault;

TEST_F(SetupTest, TheFirstFailingSlotInSlotOrderIsReportedWhicheverFailedFirst)
{
    runSetup(GlContextFault::MakeCurrent);
    const auto texts = boxTexts();
    ASSERT_EQ(texts.size(), 1u);
    const std::string slot5 = "Failed to load common textures and shaders:\nCannot decode PNG: ";
    EXPECT_EQ(texts[0].rfind(slot5, 0), 0u) << texts[0];
    EXPECT_TRUE(mApp->isQuitRequested());
    expectSlotsSetBefore(5);
    EXPECT_FALSE(mApp->mPassThroughProg);
    EXPECT_FALSE(mApp->mSvgDoc);
    expectScheduleFilled();
    expectScheduleRequestsQueued();
}

} // namespace
