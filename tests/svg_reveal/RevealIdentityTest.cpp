// The kept raster changes the cost of a step, not its result: at every step of a reveal the
// texture holds exactly the bytes of a full redraw of the document with the same visitor, and the
// counter moves the same way.

#include "RevealSupport.h"

#include "framework/cairo/Context.h"
#include "framework/cairo/SurfaceImage.h"
#include "framework/cairo/SvgRendererCairo.h"

#include "tests/support/GlTestContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Layered groups (opacity below 1) that the reveal enters part-way, nested transforms, and a
// hidden group: the cases a kept raster could get wrong.
const char* kLayersAndTransforms = R"~(<svg width="1920" height="1080">
  <path fill="#336699" d="M0 0H400V300H0Z"/>
  <g opacity="0.5" transform="translate(40 20)">
    <path fill="#ff0000" d="M10 10H150V150H10Z"/>
    <path fill="#00ff00" stroke="#ffffff" stroke-width="6" d="M80 80H220V220H80Z"/>
    <g transform="rotate(12 100 100)" opacity="0.7">
      <path fill="#ffff00" d="M60 120H200V180H60Z"/>
      <path fill="#00ffff" d="M120 40H180V200H120Z"/>
    </g>
  </g>
  <g transform="matrix(0.6,0,0,0.6,300,50)">
    <path fill="none" stroke="#ffffff" stroke-width="4" d="M0 0C100 -50 200 150 300 0"/>
    <g style="display:none"><path fill="#ff00ff" d="M0 0H500V500H0Z"/></g>
    <path fill="#ff8800" opacity="0.5" stroke="#0000ff" d="M20 40H200V200H20Z"/>
    <path d="M0 300H100"/>
  </g>
  <path fill="#8888ff" d="M500 10H700V200H500Z"/>
</svg>)~";

// Shapes that cross the rows where the pictures are cut into bands (every 67 or 68 rows), with
// thick mitred and square-capped strokes, near-horizontal edges, curves and layered groups, and
// a path that goes on after a close without a move.
const char* kAcrossBands = R"~(<svg width="1920" height="1080">
  <path fill="#204080" stroke="#ffcc00" stroke-width="9" stroke-linejoin="miter" stroke-miterlimit="10"
        d="M40 60L400 70L60 140ZL500 200L20 280Z"/>
  <path fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="square"
        d="M600 66.5H1200M600 134.6H1200M650 40V300"/>
  <g opacity="0.6" transform="rotate(3 960 540)">
    <path fill="#ff4400" d="M300 330C700 200 900 600 1300 400L1250 560Z"/>
    <path fill="#00ff88" fill-opacity="0.5" stroke="#8800ff" stroke-width="3" d="M200 470L1600 478L1580 545L220 536Z"/>
  </g>
  <path fill="#ff00ff" opacity="0.7" stroke="#00ffff" stroke-width="12" d="M1400 590L1800 612L1700 700Z"/>
  <path fill="none" stroke="#88ff88" stroke-width="1" d="M10 1079C600 800 1200 1079 1910 742"/>
  <path fill="#aaaaaa" fill-rule="evenodd" d="M800 800H1100V1000H800ZM850 876H1050V946H850Z"/>
</svg>)~";

class RevealIdentity : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sGl = std::make_unique<tarnvale::test::GlTestContext>();
        reveal::startThreads(sGl->window());
    }
    static void TearDownTestSuite()
    {
        reveal::endThreads();
        gSvgTexture.reset();
        sGl.reset();
    }

    // Steps through the whole reveal from `start`, comparing each step with a full redraw.
    static void revealMatchesFullRedraws(const fw::svg::DocRef& doc, const std::string& name, float start = 0)
    {
        gSvgRevealCount = start;
        float expectedCount = start;
        int stepsWithoutProgress = 0;
        for (int stepNo = 0; stepsWithoutProgress < 2; ++stepNo) {
            ASSERT_LT(stepNo, 2000) << name << ": the reveal does not end";
            const float before = gSvgRevealCount;
            reveal::step(doc);

            fw::cairo::SurfaceImage full(reveal::kWidth, reveal::kHeight, false);
            {
                fw::cairo::Context context(full);
                fw::cairo::SvgRendererCairo renderer(context);
                renderer.setVisitor(SlowFillVisitor{0, expectedCount, &expectedCount, 1.0f, 0});
                doc->render(renderer);
            }
            full.flush();

            ASSERT_EQ(gSvgRevealCount, expectedCount) << name << " step " << stepNo;
            const auto texels = reveal::readTexture(*gSvgTexture);
            for (int y = 0; y < reveal::kHeight; ++y) {
                const std::uint8_t* row = full.getData() + static_cast<std::size_t>(y) * full.getStride();
                const std::uint8_t* tex = texels.data() + static_cast<std::size_t>(y) * reveal::kWidth * 4;
                for (int x = 0; x < reveal::kWidth; ++x)
                    for (int c = 0; c < 3; ++c)
                        if (row[x * 4 + c] != tex[x * 4 + c])
                            FAIL() << name << " step " << stepNo << " (count " << before << "): pixel " << x << ","
                                   << y << " channel " << c << " is " << int(tex[x * 4 + c]) << ", a full redraw gives "
                                   << int(row[x * 4 + c]);
            }
            stepsWithoutProgress = gSvgRevealCount == before ? stepsWithoutProgress + 1 : 0;
        }
    }

    static std::unique_ptr<tarnvale::test::GlTestContext> sGl;
};
std::unique_ptr<tarnvale::test::GlTestContext> RevealIdentity::sGl;

TEST_F(RevealIdentity, ProgramsDrawingsAtEveryStep)
{
    int drawings = 0;
    for (const auto& entry : fs::directory_iterator(SVG_RESOURCE_DIR)) {
        if (entry.path().extension() != ".svg")
            continue;
        ++drawings;
        revealMatchesFullRedraws(fw::svg::Doc::create(fw::loadFile(entry.path())), entry.path().filename().string());
    }
    EXPECT_EQ(drawings, 3);
}

TEST_F(RevealIdentity, LayeredAndTransformedGroupsEnteredPartWay)
{
    revealMatchesFullRedraws(reveal::parse(kLayersAndTransforms), "layers and transforms");
}

TEST_F(RevealIdentity, ShapesAcrossTheBandsOfThePictures)
{
    revealMatchesFullRedraws(reveal::parse(kAcrossBands), "across bands");
}

TEST_F(RevealIdentity, CountSetBackOnTheSameDocument)
{
    const auto doc = reveal::parse(kLayersAndTransforms);
    revealMatchesFullRedraws(doc, "first reveal");
    revealMatchesFullRedraws(doc, "second reveal", 0);
    revealMatchesFullRedraws(doc, "from the middle", 5);
}

} // namespace
