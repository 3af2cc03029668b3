// Every scene shader on Mesa, one table over the 48 ids: built as the loader builds it (FRAG 64,
// then FRAG 66 followed at once by the scene text) it compiles and links; drawn at 64x36 with its
// row's textures on their units, it shows a picture that is not all one colour at 25% and at 75%
// of its row, and the two pictures differ.

#include "tools/contact_sheet/rig/SceneFrame.h"
#include "tools/contact_sheet/rig/SceneProgram.h"
#include "tools/contact_sheet/rig/SceneRows.h"
#include "tools/contact_sheet/rig/SceneTextures.h"
#include "tools/contact_sheet/rig/SvgRasters.h"
#include "tools/contact_sheet/rig/UnitBindings.h"

#include "tests/support/GlTestContext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 64, kHeight = 36;
constexpr int kFewLevels = 4;  // differences up to this are rounding, not a picture

std::string caseName(const testing::TestParamInfo<int>& info)
{
    char name[16];
    std::snprintf(name, sizeof name, "Frag%03d", info.param);
    return name;
}

class SceneShaderOnMesa : public testing::TestWithParam<int> {
public:
    // Decoding the 42 textures takes seconds: once for all cases.
    static void SetUpTestSuite()
    {
        context = std::make_unique<tarnvale::test::GlTestContext>(kWidth, kHeight);
        textures = std::make_unique<scenes::SceneTextures>();
        // Unit 1 of the SVG rows: any white-on-black picture will do.
        const auto pattern = scenes::whiteOnBlackPattern();
        for (const int svg : scenes::kSvgDocuments)
            textures->setSvgRaster(svg, pattern);
    }
    static void TearDownTestSuite()
    {
        textures.reset();
        context.reset();
    }

protected:
    // The program, or a failure that says why there is none.
    fw::gl::GlslProgRef build()
    {
        try {
            return scenes::buildSceneProgram(GetParam());
        } catch (const std::exception& error) {
            ADD_FAILURE() << "FRAG " << GetParam() << " does not compile behind FRAG 66:\n" << error.what();
            return nullptr;
        }
    }

    static std::unique_ptr<tarnvale::test::GlTestContext> context;
    static std::unique_ptr<scenes::SceneTextures> textures;
};

std::unique_ptr<tarnvale::test::GlTestContext> SceneShaderOnMesa::context;
std::unique_ptr<scenes::SceneTextures> SceneShaderOnMesa::textures;

TEST_P(SceneShaderOnMesa, CompilesAndLinksBehindTheHeader)
{
    const auto program = build();
    ASSERT_TRUE(program);
    const auto failure = scenes::linkFailure(*program);
    EXPECT_FALSE(failure) << "FRAG " << GetParam() << " does not link:\n" << failure.value_or("");
}

TEST_P(SceneShaderOnMesa, DrawsAMovingPictureWithItsRowsTextures)
{
    const auto program = build();
    ASSERT_TRUE(program);
    ASSERT_FALSE(scenes::linkFailure(*program));

    const scenes::SceneRow row = scenes::sceneRow(GetParam());
    // Ids that no row requests get channel set 0's units, those of the table's first entry.
    const scenes::UnitBindings units = scenes::bindingsAtRow(row.row);
    scenes::SceneFrame frame(kWidth, kHeight);
    const float early = 0.25f * row.span, late = 0.75f * row.span;
    frame.draw(*program, *textures, units, early);
    const scenes::Picture first = frame.read();
    frame.draw(*program, *textures, units, late);
    const scenes::Picture second = frame.read();

    const std::string where = "row " + std::to_string(row.row) + ", t = ";
    EXPECT_GT(first.spread(), kFewLevels) << "all one colour at " << where << early << " s";
    EXPECT_GT(second.spread(), kFewLevels) << "all one colour at " << where << late << " s";
    EXPECT_GT(scenes::largestDifference(first, second), kFewLevels)
        << "the same picture at " << where << early << " s and " << late << " s";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneShaderOnMesa, testing::ValuesIn(scenes::kSceneIds), caseName);

} // namespace
