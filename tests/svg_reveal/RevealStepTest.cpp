// Reveal steps on small documents: what each step draws, outlines and leaves out, what it does to
// the counter, and the texture it leaves bound.

#include "RevealSupport.h"

#include "tests/support/GlTestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using reveal::Rgb;

namespace {

// kBlack is where nothing is drawn, kCyan is what the probes expect on the outline of the node a
// step is on, and red and green are the two squares' fills.
constexpr Rgb kBlack{0, 0, 0}, kCyan{0xCC, 0xFF, 0xFF}, kRed{255, 0, 0}, kGreen{0, 255, 0};

// Squares on half-pixel edges, so a one-unit outline covers whole pixels.
const char* kTwoSquares = R"~(<svg width="1920" height="1080">
  <path fill="#ff0000" d="M10.5 10.5H50.5V50.5H10.5Z"/>
  <path fill="#00ff00" d="M60.5 10.5H100.5V50.5H60.5Z"/></svg>)~";
// The first node is a stroke with no fill area; the case ZeroAreaNodeLetsTheNextBeOutlinedToo
// expects one step from count 0 to take the count to 2 and outline both the line and the square.
const char* kLineThenSquare = R"~(<svg width="1920" height="1080">
  <path stroke="#ff0000" d="M10 30.5H50"/>
  <path fill="#00ff00" d="M60.5 10.5H100.5V50.5H60.5Z"/></svg>)~";
// The group counts as a node ahead of its children: at count 0 the probes stay black, and at count
// 1 the first child is outlined.
const char* kGroupOfTwo = R"~(<svg width="1920" height="1080"><g>
  <path fill="#ff0000" d="M10.5 10.5H50.5V50.5H10.5Z"/>
  <path fill="#00ff00" d="M60.5 10.5H100.5V50.5H60.5Z"/></g></svg>)~";
// The hidden path still takes a count step but leaves nothing on the texture, so at count 1 the
// green square is the one outlined.
const char* kHiddenFirst = R"~(<svg width="1920" height="1080">
  <path style="display:none" fill="#ff0000" d="M10.5 10.5H50.5V50.5H10.5Z"/>
  <path fill="#00ff00" d="M60.5 10.5H100.5V50.5H60.5Z"/></svg>)~";

struct Probe {
    int x, y;
    Rgb color;
};

// countBefore is written to gSvgRevealCount before the step, countAfter is what it must read
// afterwards, and emptyVisitor passes a default visitor to renderSvgTexture in place of the one
// reveal::step builds; name becomes the test's name through the generator at the instantiation.
struct StepCase {
    const char* name;
    const char* doc;
    float countBefore;
    bool emptyVisitor;
    float countAfter;
    std::vector<Probe> probes;
};

// Points: the left edge of the first square (10, 30; a filled square covers only half of it, so
// its fill is probed at 11, 30), its inside (30, 30); the same for the
// second square (60, 30) and (80, 30); the line's own pixels (30, 30).
const StepCase kSteps[] = {
    {"FirstStepOutlinesNodeOneOnly", kTwoSquares, 0, false, 1,
     {{10, 30, kCyan}, {30, 30, kBlack}, {60, 30, kBlack}, {80, 30, kBlack}}},
    {"SecondStepDrawsNodeOneAndOutlinesNodeTwo", kTwoSquares, 1, false, 2,
     {{11, 30, kRed}, {30, 30, kRed}, {60, 30, kCyan}, {80, 30, kBlack}}},
    {"AllRevealedDrawsAllAndWritesNothing", kTwoSquares, 2, false, 2,
     {{11, 30, kRed}, {30, 30, kRed}, {61, 30, kGreen}, {80, 30, kGreen}}},
    {"ZeroAreaNodeLetsTheNextBeOutlinedToo", kLineThenSquare, 0, false, 2,
     {{30, 30, kCyan}, {60, 30, kCyan}, {80, 30, kBlack}}},
    {"GroupIsOutlinedWithItsChildrenLeftOut", kGroupOfTwo, 0, false, 1,
     {{10, 30, kBlack}, {30, 30, kBlack}, {60, 30, kBlack}}},
    {"GroupRevealedOutlinesItsFirstChild", kGroupOfTwo, 1, false, 2,
     {{10, 30, kCyan}, {30, 30, kBlack}, {60, 30, kBlack}}},
    {"HiddenNodeTakesAStep", kHiddenFirst, 0, false, 1, {{10, 30, kBlack}, {60, 30, kBlack}}},
    {"AfterTheHiddenNodeTheNextIsOutlined", kHiddenFirst, 1, false, 2, {{10, 30, kBlack}, {60, 30, kCyan}}},
    {"EmptyVisitorDrawsAllAndWritesNothing", kTwoSquares, 0, true, 0, {{30, 30, kRed}, {80, 30, kGreen}}},
};

// One GL context and one start of the reveal's threads serve every case of the suite; teardown
// ends the threads first, then drops the texture while the test's context still exists, then the
// context.
class RevealStep : public testing::TestWithParam<StepCase> {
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
    static std::unique_ptr<tarnvale::test::GlTestContext> sGl;
};
std::unique_ptr<tarnvale::test::GlTestContext> RevealStep::sGl;

TEST_P(RevealStep, DrawsOutlinesAndCounts)
{
    const StepCase& c = GetParam();
    const auto doc = reveal::parse(c.doc);
    // The global count carries over from whatever ran before, so each case sets it.
    gSvgRevealCount = c.countBefore;
    // The default visitor is given no counter to write, so this case expects the count to stay at
    // 0 while both squares are filled.
    if (c.emptyVisitor)
        renderSvgTexture(doc, {});
    else
        reveal::step(doc);
    EXPECT_EQ(gSvgRevealCount, c.countAfter);
    ASSERT_TRUE(gSvgTexture);
    // readTexture returns blue, green, red, alpha bytes, top row first; texel reorders them into
    // Rgb.
    const auto texels = reveal::readTexture(*gSvgTexture);
    for (const Probe& p : c.probes) {
        const Rgb got = reveal::texel(texels, p.x, p.y);
        EXPECT_EQ(got, p.color) << "at " << p.x << "," << p.y << ": " << got.r << " " << got.g << " " << got.b;
    }
    // Nothing is drawn beyond the squares.
    EXPECT_EQ(reveal::texel(texels, 1000, 600), kBlack);
}

// The lambda turns each case's name into the test name, so a failure names the case rather than an
// index.
INSTANTIATE_TEST_SUITE_P(Cases, RevealStep, testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// This suite takes RevealStep's suite setup and teardown; its tests use TEST_F and never read a
// parameter.
class RevealTexture : public RevealStep {};

TEST_F(RevealTexture, IsA1920By1080RgbTextureWithRepeatOnUnitOne)
{
    gSvgRevealCount = 0;
    reveal::step(reveal::parse(kTwoSquares));
    ASSERT_TRUE(gSvgTexture);
    EXPECT_EQ(gSvgTexture->getWidth(), 1920);
    EXPECT_EQ(gSvgTexture->getHeight(), 1080);
    // The internal format has no alpha, yet readTexture still reads four bytes per texel through
    // GL_BGRA.
    EXPECT_EQ(gSvgTexture->getInternalFormat(), GL_RGB);

    // After a step, unit 0 must be active again even though the drawing sits on unit 1, so queries
    // switch to unit 1 and back to unit 0 before the checks.
    GLint active = 0, onUnit1 = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE0);
    glActiveTexture(GL_TEXTURE1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &onUnit1);
    GLint wrapS = 0, wrapT = 0, minFilter = 0, magFilter = 0, maxLevel = -1, width = 0, height = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    glActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(GLuint(onUnit1), gSvgTexture->getId());
    EXPECT_EQ(wrapS, GL_REPEAT);
    EXPECT_EQ(wrapT, GL_REPEAT);
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);
    // Only level 0 exists, which matches the linear filters without mipmaps.
    EXPECT_EQ(maxLevel, 0);
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 1080);
}

TEST_F(RevealTexture, TopRowOfTheDrawingIsTheFirstRow)
{
    // Count 5 is past the one node, so the whole drawing is drawn with no outline; the one-unit
    // band at y 0 to 1 must land in texel row 0 and not in row 1079.
    gSvgRevealCount = 5;
    reveal::step(reveal::parse(R"~(<svg><path fill="#0000ff" d="M0 0H1920V1H0Z"/></svg>)~"));
    const auto texels = reveal::readTexture(*gSvgTexture);
    EXPECT_EQ(reveal::texel(texels, 500, 0), (Rgb{0, 0, 255}));
    EXPECT_EQ(reveal::texel(texels, 500, 1079), kBlack);
}

TEST_F(RevealTexture, FullyRevealedStepsKeepTheTextureBoundOnUnitOne)
{
    const auto doc = reveal::parse(kTwoSquares);
    // With two squares a count of 2 is fully revealed, so both steps draw everything and leave the
    // count at 2; the second must still rebind unit 1 and give the same bytes.
    gSvgRevealCount = 2;
    reveal::step(doc);
    const auto first = reveal::readTexture(*gSvgTexture);
    // Something else takes unit 1 between steps; the next step binds the drawing again.
    GLuint other = 0;
    glGenTextures(1, &other);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, other);
    glActiveTexture(GL_TEXTURE0);
    reveal::step(doc);
    GLint onUnit1 = 0;
    glActiveTexture(GL_TEXTURE1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &onUnit1);
    glActiveTexture(GL_TEXTURE0);
    glDeleteTextures(1, &other);
    EXPECT_EQ(GLuint(onUnit1), gSvgTexture->getId());
    EXPECT_EQ(reveal::readTexture(*gSvgTexture), first);
    EXPECT_EQ(gSvgRevealCount, 2);
}

TEST_F(RevealTexture, AnotherDocumentStartsFromItsFirstNode)
{
    // Each step takes a new document object; the last must come out as in
    // SecondStepDrawsNodeOneAndOutlinesNodeTwo, with nothing kept from the group document before
    // it.
    gSvgRevealCount = 2;
    reveal::step(reveal::parse(kTwoSquares));
    gSvgRevealCount = 0;  // what the per-frame update does when it loads a document
    reveal::step(reveal::parse(kGroupOfTwo));
    gSvgRevealCount = 1;
    reveal::step(reveal::parse(kTwoSquares));  // a new document object again, same text
    const auto texels = reveal::readTexture(*gSvgTexture);
    EXPECT_EQ(reveal::texel(texels, 30, 30), kRed);
    EXPECT_EQ(reveal::texel(texels, 60, 30), kCyan);
    EXPECT_EQ(reveal::texel(texels, 80, 30), kBlack);
}

} // namespace
