// The primer on its own: what it keeps and when it takes a program.
#include "EffectsFixture.h"

#include "effects/ProgramPrimer.h"
#include "platform/GlContext.h"

namespace effects_test {
namespace {

using ProgramPrimerTest = EffectsTest;

// A program drawn in both contexts and deleted while both live can crash llvmpipe in a later draw
// of the main context: the primer holds each one until its own context is gone.
TEST_F(ProgramPrimerTest, KeepsTheProgramsItDrewUntilItStops)
{
    ProgramPrimer primer;
    ASSERT_TRUE(primer.start(platform::getDC(mGl.window())));
    GLuint id = 0;
    {
        const fw::gl::GlslProgRef program = buildProgram(kChannelOneFrag);
        id = program->getHandle();
        ASSERT_TRUE(primer.prime(program, {}));
        primer.waitUntilIdle();
    }  // the caller lets go of its last reference
    EXPECT_EQ(primer.primedCount(), 1);
    EXPECT_TRUE(glIsProgram(id)) << "kept while both contexts live";
    primer.stop();
    EXPECT_FALSE(glIsProgram(id)) << "deleted once the primer's context is gone";
}

TEST_F(ProgramPrimerTest, TakesNoProgramUnlessRunning)
{
    ProgramPrimer primer;
    const fw::gl::GlslProgRef program = buildProgram(kChannelOneFrag);
    EXPECT_FALSE(primer.taking());
    EXPECT_FALSE(primer.prime(program, {})) << "not started";
    ASSERT_TRUE(primer.start(platform::getDC(mGl.window())));
    EXPECT_TRUE(primer.taking());
    primer.stop();
    EXPECT_FALSE(primer.taking());
    EXPECT_FALSE(primer.prime(program, {})) << "stopped";
    EXPECT_TRUE(primer.idle());
    primer.waitUntilIdle();  // returns at once
    EXPECT_EQ(primer.primedCount(), 0);
}

} // namespace
} // namespace effects_test
