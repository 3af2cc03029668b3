// The reveal's pictures loaded into textures ahead, on the reveal's worker in a context of its own,
// as the main context sees them: read back through a frame buffer after steps made ahead and
// compared with full redraws; the texture shown keeps its picture while later ones are loaded;
// where that context cannot be made or made current, the main thread uploads the same pictures;
// and ending the reveal ends the context and deletes the textures while the main one is current.
// Run under ThreadSanitizer too.

#include "RevealSupport.h"

#include "framework/cairo/Context.h"
#include "framework/cairo/SurfaceImage.h"
#include "framework/cairo/SvgRendererCairo.h"

#include "tests/support/FaultyGlContext.h"
#include "tests/support/GlTestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using tarnvale::test::GlContextFault;

// Nodes spread over the height, one a layered group, so that the rows each step rewrites lie in
// different bands and a texture that skipped a step's rows would show it.
const char* kSpread = R"~(<svg width="1920" height="1080">
  <path fill="#336699" d="M10 10H400V300H10Z"/>
  <g opacity="0.5"><path fill="#ff0000" stroke="#ffffff" stroke-width="7" d="M100 250L700 520L90 600Z"/></g>
  <path fill="none" stroke="#00ff00" stroke-width="3" d="M50 700C400 600 800 1000 1900 1070"/>
  <path fill="#ffff00" d="M1500 100H1900V1079H1500Z"/>
  <path fill="#ff8800" d="M600 40H900V90H600Z"/>
  <path fill="#8800ff" d="M700 900H1300V1000H700Z"/>
</svg>)~";
const char* kOther = R"~(<svg width="1920" height="1080">
  <path fill="#ffffff" d="M0 0H1920V1080H0Z"/></svg>)~";

// What the main context reads from the texture through a frame buffer, blue, green, red, alpha,
// first row first.
std::vector<std::uint8_t> readThroughFramebuffer(const fw::gl::Texture& texture)
{
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.getId(), 0);
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(texture.getWidth()) * texture.getHeight() * 4);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    EXPECT_EQ(status, GLenum(GL_FRAMEBUFFER_COMPLETE));
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, texture.getWidth(), texture.getHeight(), GL_BGRA, GL_UNSIGNED_BYTE, bgra.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glDeleteFramebuffers(1, &framebuffer);
    return bgra;
}

// The step at `count` drawn in one pass, and where it leaves the counter.
struct Redraw {
    std::vector<std::uint8_t> bgrx;
    float countAfter;
};

Redraw fullRedraw(const fw::svg::Doc& doc, float count)
{
    fw::cairo::SurfaceImage full(reveal::kWidth, reveal::kHeight, false);
    Redraw r{{}, count};
    {
        fw::cairo::Context context(full);
        fw::cairo::SvgRendererCairo renderer(context);
        renderer.setVisitor(SlowFillVisitor{0, count, &r.countAfter, 1.0f, 0});
        doc.render(renderer);
    }
    full.flush();
    r.bgrx.assign(full.getData(), full.getData() + static_cast<std::size_t>(full.getStride()) * reveal::kHeight);
    return r;
}

// The first row and column where the colours differ, or an empty text.
std::string firstDifference(const std::vector<std::uint8_t>& texture, const std::vector<std::uint8_t>& expected)
{
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (i % 4 != 3 && texture[i] != expected[i]) {
            const std::size_t pixel = i / 4;
            return "pixel " + std::to_string(pixel % reveal::kWidth) + "," + std::to_string(pixel / reveal::kWidth) +
                   " channel " + std::to_string(i % 4) + " is " + std::to_string(texture[i]) + ", a full redraw gives " +
                   std::to_string(expected[i]);
        }
    return {};
}

class RevealUpload : public testing::Test {
protected:
    void SetUp() override
    {
        tarnvale::test::setGlContextFault(GlContextFault::None);
        gSvgRevealCount = 0;
    }
    void TearDown() override
    {
        reveal::endThreads();
        gSvgTexture.reset();
        tarnvale::test::setGlContextFault(GlContextFault::None);
    }

    // Steps through the whole reveal of `doc` as update makes it, the next step prepared while
    // the frames between run, each step read back and compared with a full redraw; true when
    // every step was loaded ahead rather than uploaded here.
    bool revealMatchesFullRedraws(const fw::svg::DocRef& doc, const std::string& name)
    {
        bool everyStepLoadedAhead = true;
        gSvgRevealCount = 0;
        prepareSvgReveal(doc);  // what update does after loading a document
        int stepsWithoutProgress = 0;
        for (int stepNo = 0; stepsWithoutProgress < 2; ++stepNo) {
            EXPECT_LT(stepNo, 100) << name << ": the reveal does not end";
            if (stepNo >= 100)
                break;
            std::this_thread::sleep_for(50ms);  // the three frames between two steps
            const float before = gSvgRevealCount;
            reveal::step(doc);
            const Redraw expected = fullRedraw(*doc, before);
            EXPECT_EQ(gSvgRevealCount, expected.countAfter) << name << " step " << stepNo;
            const SvgRevealTimings& timings = lastSvgRevealTimings();
            everyStepLoadedAhead = everyStepLoadedAhead && (timings.loadedAhead || !timings.drew);
            const std::string difference = firstDifference(readThroughFramebuffer(*gSvgTexture), expected.bgrx);
            EXPECT_EQ(difference, "") << name << " step " << stepNo << " (count " << before << ")";
            if (!difference.empty())
                break;
            stepsWithoutProgress = gSvgRevealCount == before ? stepsWithoutProgress + 1 : 0;
        }
        return everyStepLoadedAhead;
    }

    tarnvale::test::GlTestContext mGl;
};

TEST_F(RevealUpload, StepsLoadedAheadReadOnTheMainContextAreFullRedraws)
{
    ASSERT_TRUE(startSvgRevealUploads(mGl.window()));
    EXPECT_EQ(SDL_GL_GetCurrentContext(), mGl.context()) << "the main context stays current";
    EXPECT_TRUE(revealMatchesFullRedraws(reveal::parse(kSpread), "spread"));
    // Another document on the same textures, each of which holds a picture of the first one.
    EXPECT_TRUE(revealMatchesFullRedraws(reveal::parse(kOther), "other"));
    EXPECT_TRUE(revealMatchesFullRedraws(reveal::parse(kSpread), "spread again"));
}

TEST_F(RevealUpload, TheTextureShownKeepsItsPictureWhileLaterOnesAreLoaded)
{
    ASSERT_TRUE(startSvgRevealUploads(mGl.window()));
    const auto doc = reveal::parse(kSpread);
    GLuint shownBefore = 0;
    for (int stepNo = 0; stepNo < 5; ++stepNo) {
        reveal::step(doc);  // prepares the next step too
        ASSERT_TRUE(lastSvgRevealTimings().loadedAhead);
        EXPECT_NE(gSvgTexture->getId(), shownBefore) << "step " << stepNo << " rewrote the texture shown before it";
        shownBefore = gSvgTexture->getId();
        const auto asShown = readThroughFramebuffer(*gSvgTexture);
        // Other pictures are made and loaded meanwhile: the next step, then first steps of other
        // documents, each replacing the one before it, into the textures not shown.
        std::this_thread::sleep_for(100ms);
        for (int other = 0; other < 3; ++other) {
            prepareSvgReveal(reveal::parse(kOther));
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_EQ(firstDifference(readThroughFramebuffer(*gSvgTexture), asShown), "") << "step " << stepNo;
    }
}

struct FaultCase {
    GlContextFault fault;
    const char* name;
    bool contextMade;
    bool loadsAhead;
};

const FaultCase kFaults[] = {
    {GlContextFault::None, "none", true, true},
    {GlContextFault::GetDC, "no device context", false, false},
    {GlContextFault::CreateContext, "no new context", false, false},
    {GlContextFault::GetCurrentContext, "no current context", false, false},
    {GlContextFault::ShareLists, "no sharing", false, false},
    {GlContextFault::MakeCurrent, "not current on the worker", true, false},
};

TEST_F(RevealUpload, WhereTheContextFailsTheMainThreadUploadsTheSamePictures)
{
    const auto doc = reveal::parse(kSpread);
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.name);
        tarnvale::test::setGlContextFault(c.fault);
        EXPECT_EQ(startSvgRevealUploads(platform::getDC(mGl.window())), c.contextMade);
        EXPECT_EQ(SDL_GL_GetCurrentContext(), mGl.context()) << "the main context stays current";
        gSvgRevealCount = 0;
        for (int stepNo = 0; stepNo < 4; ++stepNo) {
            const float before = gSvgRevealCount;
            reveal::step(doc);
            EXPECT_EQ(lastSvgRevealTimings().loadedAhead, c.loadsAhead) << "step " << stepNo;
            const Redraw expected = fullRedraw(*doc, before);
            EXPECT_EQ(gSvgRevealCount, expected.countAfter) << "step " << stepNo;
            EXPECT_EQ(firstDifference(readThroughFramebuffer(*gSvgTexture), expected.bgrx), "") << "step " << stepNo;
        }
        reveal::endThreads();
        EXPECT_EQ(tarnvale::test::contextsNotDeleted(), 0) << "no context is left behind";
        tarnvale::test::setGlContextFault(GlContextFault::None);
    }
}

TEST_F(RevealUpload, EndingTheRevealEndsItsContextAndDeletesTheTexturesNotShown)
{
    ASSERT_TRUE(startSvgRevealUploads(platform::getDC(mGl.window())));
    const auto doc = reveal::parse(kSpread);
    std::set<GLuint> textures;
    float lastBefore = 0;
    for (int stepNo = 0; stepNo < 4; ++stepNo) {
        lastBefore = gSvgRevealCount;
        reveal::step(doc);
        textures.insert(gSvgTexture->getId());
    }
    EXPECT_GE(textures.size(), 2u) << "steps take turns on textures";
    const Redraw expected = fullRedraw(*doc, lastBefore);
    reveal::endThreads();
    EXPECT_EQ(tarnvale::test::contextsNotDeleted(), 0);
    EXPECT_EQ(SDL_GL_GetCurrentContext(), mGl.context());
    for (const GLuint id : textures)
        EXPECT_EQ(bool(glIsTexture(id)), id == gSvgTexture->getId()) << "texture " << id;
    EXPECT_EQ(firstDifference(readThroughFramebuffer(*gSvgTexture), expected.bgrx), "") << "the last step stays shown";

    // Steps after the end start the threads again and upload here.
    const float before = gSvgRevealCount;
    reveal::step(doc);
    EXPECT_FALSE(lastSvgRevealTimings().loadedAhead);
    EXPECT_EQ(firstDifference(readThroughFramebuffer(*gSvgTexture), fullRedraw(*doc, before).bgrx), "");
}

} // namespace
