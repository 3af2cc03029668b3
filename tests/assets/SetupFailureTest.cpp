// Start-up loading with one asset missing or spoilt. Each executable embeds a table that lacks or
// spoils the asset named by TARNVALE_BROKEN_TYPE, TARNVALE_BROKEN_ID and TARNVALE_BROKEN_HOW
// ("missing", "damaged" image data, or a "broken" shader text); the tests below work out from
// those what setup must leave behind.
#include "tests/assets/SetupFixture.h"

#include "assets/BoundedQueue.h"
#include "tests/assets/ExpectedProgramme.h"

#include <algorithm>
#include <string_view>

namespace {

using tarnvale::test::GlContextFault;

constexpr std::string_view kBrokenType = TARNVALE_BROKEN_TYPE;
constexpr int kBrokenId = TARNVALE_BROKEN_ID;
constexpr std::string_view kBrokenHow = TARNVALE_BROKEN_HOW;

const std::string kAssetReport = "Failed to load common textures and shaders:\n";

struct Outcome {
    std::size_t firstEmptySlot;  // slots before it are set
    bool programSet;
    bool docSet;
    std::string reportStart;     // the report begins with this
    bool reportExact;            // and is nothing more
};

Outcome expectedOutcome()
{
    const std::string missing = "Failed to load resource: #" + std::to_string(kBrokenId) + " type: " +
                                std::string(kBrokenType);
    if (kBrokenType == "IMAGE") {
        const auto first = std::find(expected::kSlotImages.begin(), expected::kSlotImages.end(), kBrokenId);
        const auto slot = std::size_t(first - expected::kSlotImages.begin());
        if (kBrokenHow == "missing")
            return {slot, false, false, kAssetReport + missing, true};
        return {slot, false, false, kAssetReport + "Cannot decode PNG: ", false};
    }
    if (kBrokenType == "FRAG")
        return {42, false, false, kAssetReport + (kBrokenId == 64 ? "VERTEX: " : "FRAGMENT: "), false};
    return {42, true, false, kAssetReport + missing, true};
}

void expectAssetReport(const std::string& text)
{
    const Outcome outcome = expectedOutcome();
    if (outcome.reportExact) {
        EXPECT_EQ(text, outcome.reportStart);
    } else {
        EXPECT_EQ(text.rfind(outcome.reportStart, 0), 0u) << text;
        EXPECT_GT(text.size(), outcome.reportStart.size()) << "the reason follows";
    }
}

TEST_F(SetupTest, AFailedAssetIsReportedOnceAndWhatCameBeforeItStays)
{
    runSetup(GlContextFault::MakeCurrent);
    const auto texts = boxTexts();
    ASSERT_EQ(texts.size(), 1u);
    expectAssetReport(texts[0]);
    EXPECT_TRUE(mApp->isQuitRequested()) << "no frame follows";

    const Outcome outcome = expectedOutcome();
    expectSlotsSetBefore(outcome.firstEmptySlot);
    EXPECT_EQ(bool(mApp->mPassThroughProg), outcome.programSet);
    EXPECT_EQ(bool(mApp->mSvgDoc), outcome.docSet);
    expectScheduleFilled();
    expectScheduleRequestsQueued();
}

TEST_F(SetupTest, AFailedLoaderAndAFailedAssetGiveTwoReportsTheLoadersFirst)
{
    runSetup(GlContextFault::GetDC);
    const auto texts = boxTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Failed to create the loader thread and context.");
    expectAssetReport(texts[1]);
    EXPECT_TRUE(mApp->isQuitRequested());
    expectSlotsSetBefore(expectedOutcome().firstEmptySlot);
    expectScheduleFilled();
    expectScheduleRequestsQueued();
}

} // namespace
