// The ShaderToy uniforms read back from a linked program after setShaderUniforms, and how often
// OpenGL is asked for their locations.
#include "EffectsFixture.h"

#include "effects/ClockState.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace effects_test {
namespace {

// Records the names glGetUniformLocation is asked for while it lives, by swapping libepoxy's
// entry point for one that notes the name and forwards.
class LocationQueries {
public:
    // The warm-up call is made before record is installed, so its empty name is never noted.
    explicit LocationQueries(GLuint anyProgram)
    {
        // libepoxy resolves the entry point at its first call; swap the resolved one.
        glGetUniformLocation(anyProgram, "");
        // Read only after the warm-up, so it holds the resolved function that record forwards to.
        sForward = epoxy_glGetUniformLocation;
        sAsked = &mAsked;
        // From here on, every glGetUniformLocation call lands in mAsked, the test's own reads
        // through floatOf and intOf included. Tests therefore call take() to drop names they asked
        // for themselves.
        epoxy_glGetUniformLocation = &record;
    }
    // The statics are shared, so only one instance may live at a time. The entry point is restored
    // before sAsked is cleared.
    ~LocationQueries()
    {
        epoxy_glGetUniformLocation = sForward;
        sAsked = nullptr;
    }
    LocationQueries(const LocationQueries&) = delete;
    LocationQueries& operator=(const LocationQueries&) = delete;

    // The names asked since the last call, sorted.
    std::vector<std::string> take()
    {
        // Swapping empties mAsked, so the next take returns only later names. Sorting makes the
        // comparison with sentNames independent of upload order, while duplicates stay, so a name
        // asked twice makes the lists differ.
        std::vector<std::string> names;
        names.swap(mAsked);
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    static GLint GLAPIENTRY record(GLuint program, const GLchar* name)
    {
        sAsked->push_back(name);
        return sForward(program, name);
    }
    // Static because record is a plain function pointer with no object to reach. sAsked points at
    // the live instance's mAsked.
    static inline decltype(epoxy_glGetUniformLocation) sForward = nullptr;
    static inline std::vector<std::string>* sAsked = nullptr;
    std::vector<std::string> mAsked;
};

// The local time zone set far from UTC while it lives, so that a local date would differ.
class FarTimeZone {
public:
    FarTimeZone()
    {
        // An absent TZ is kept as nullopt, so the destructor unsets it rather than setting it to
        // an empty string.
        if (const char* tz = std::getenv("TZ"))
            mPrevious = tz;
        // In POSIX form, FAR-14 puts local time 14 hours ahead of UTC, so from 10:00 UTC on, the
        // local date is a day later.
        setenv("TZ", "FAR-14", 1);
        // tzset makes the C library reread TZ; the destructor repeats it for the restored value.
        tzset();
    }
    ~FarTimeZone()
    {
        if (mPrevious)
            setenv("TZ", mPrevious->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    FarTimeZone(const FarTimeZone&) = delete;
    FarTimeZone& operator=(const FarTimeZone&) = delete;

private:
    std::optional<std::string> mPrevious;
};

template <std::size_t N>
std::array<float, N> floats(GLuint program, const std::string& name)
{
    // A missing name gives location -1, so the read fails, EXPECT_GE records it, and the zeros
    // stay.
    std::array<float, N> values{};
    const GLint location = glGetUniformLocation(program, name.c_str());
    EXPECT_GE(location, 0) << name;
    glGetUniformfv(program, location, values.data());
    return values;
}

float floatOf(GLuint program, const std::string& name)
{
    return floats<1>(program, name)[0];
}

int intOf(GLuint program, const std::string& name)
{
    // Starts at -1 so that a failed read cannot look like a valid unit.
    GLint value = -1;
    const GLint location = glGetUniformLocation(program, name.c_str());
    EXPECT_GE(location, 0) << name;
    glGetUniformiv(program, location, &value);
    return value;
}

// (year, month, day, seconds of the day) of UTC at `time`.
std::array<float, 4> utcDate(std::time_t time)
{
    std::tm utc{};
    // gmtime_r ignores TZ, so FarTimeZone has no effect here. tm_year counts from 1900 and tm_mon
    // from 0, hence the additions.
    gmtime_r(&time, &utc);
    return {float(utc.tm_year + 1900), float(utc.tm_mon + 1), float(utc.tm_mday),
            float(utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec)};
}

// Every name the setter sends: 32 uploads, elements 7 and 8 and iChannel8 among them.
std::vector<std::string> sentNames()
{
    std::vector<std::string> names{"iResolution", "iGlobalTime", "iMouse", "iDate", "iSampleRate"};
    for (int k = 0; k <= 8; ++k) {
        names.push_back("iChannelTime[" + std::to_string(k) + "]");
        names.push_back("iChannelResolution[" + std::to_string(k) + "]");
        names.push_back("iChannel" + std::to_string(k));
    }
    // Sorted to match what take() returns.
    std::sort(names.begin(), names.end());
    return names;
}

class Uniforms : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        // A freshly linked program for each test, whose locations have not been asked for yet.
        mProgram = buildProgram(kEveryUniformFrag);
    }
    fw::gl::GlslProgRef mProgram;
};

TEST_F(Uniforms, EveryUniformOfTheHeaderGetsItsValue)
{
    const FarTimeZone farAway;
    mApp->mMouse = {11.0f, 22.0f, 33.0f, 44.0f};
    // With slot 3 empty, iChannelResolution[3] is expected to be 1, 1, 1.
    mApp->mTextures[3].reset();
    // Unit 2 holds slot 5's texture, as a channel set may leave it.
    mApp->mTextures[5]->bind(2);
    // 90500 ms is 90.5 s; less the effect start of 80 s, that gives 10.5.
    gMusicPosMs = 90500;
    // Drains earlier errors so that the check after the call sees only the setter's.
    while (glGetError() != GL_NO_ERROR) {
    }
    // The two readings bracket the second the setter read, and the iDate check accepts any second
    // between them, in case the clock ticks during the call.
    const std::time_t before = std::time(nullptr);
    mApp->setShaderUniforms(mProgram, 80.0f);
    const std::time_t after = std::time(nullptr);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "every upload matches its declared type";

    const GLuint p = mProgram->getHandle();
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(GLuint(current), p) << "left bound for the quad";
    EXPECT_EQ(floats<3>(p, "iResolution"), (std::array<float, 3>{float(kWidth), float(kHeight), 1.0f}));
    EXPECT_EQ(floatOf(p, "iGlobalTime"), 10.5f);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(::testing::Message() << "element " << k);
        EXPECT_EQ(floatOf(p, "iChannelTime[" + std::to_string(k) + "]"), 10.5f);
        const std::array<float, 3> size = k == 3 ? std::array<float, 3>{1.0f, 1.0f, 1.0f}
                                                 : std::array<float, 3>{float(slotWidth(k)), float(slotHeight(k)), 1.0f};
        EXPECT_EQ(floats<3>(p, "iChannelResolution[" + std::to_string(k) + "]"), size);
    }
    // Setting uniforms leaves unit 2's binding alone.
    EXPECT_EQ(boundTexture(2), mApp->mTextures[5]->getId());
    EXPECT_EQ(floats<4>(p, "iMouse"), (std::array<float, 4>{11.0f, 22.0f, 33.0f, 44.0f}));
    for (int k = 0; k <= 7; ++k)
        EXPECT_EQ(intOf(p, "iChannel" + std::to_string(k)), k);
    const std::array<float, 4> date = floats<4>(p, "iDate");
    bool matched = false;
    for (std::time_t t = before; t <= after; ++t)
        matched = matched || date == utcDate(t);
    EXPECT_TRUE(matched) << "iDate " << date[0] << "-" << date[1] << "-" << date[2] << " " << date[3]
                         << " s is not UTC between the calls' seconds " << before << " and " << after;
    EXPECT_EQ(floatOf(p, "iSampleRate"), 44000.0f);
    // iMusicEvent is not among the names sent, so it keeps its value of 0 from linking.
    EXPECT_EQ(floatOf(p, "iMusicEvent"), 0.0f);
}

struct ClockCase {
    std::uint32_t posMs;
    float effectStart;
    float time;
};

TEST_F(Uniforms, EffectTimeIsTheClockLessTheStartInEveryElement)
{
    // At about 2.1 million, floats are 0.25 apart, which is why the third case expects 0.75.
    const ClockCase cases[] = {
        {90500, 80.0f, 10.5f},
        {1000, 5.0f, -4.0f},                // before its start
        {2147483648u, 2147483.0f, 0.75f},   // 2^31 ms is unsigned: 2147483.648 s to the nearest float
        {0, 0.0f, 0.0f},
    };
    const GLuint p = mProgram->getHandle();
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.posMs << " ms from " << c.effectStart << " s");
        gMusicPosMs = c.posMs;
        mApp->setShaderUniforms(mProgram, c.effectStart);
        EXPECT_EQ(floatOf(p, "iGlobalTime"), c.time);
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(floatOf(p, "iChannelTime[" + std::to_string(k) + "]"), c.time) << "element " << k;
    }
}

TEST_F(Uniforms, LocationsAreAskedOncePerProgramAndThenServedByItsMap)
{
    // Same source, but a separate program, which must be asked for its own locations.
    const auto second = buildProgram(kEveryUniformFrag);
    // Reads none of the header's uniforms: every answer is -1, and is kept all the same.
    const auto flat = buildProgram(kFlatColourFrag, {255, 0, 0});
    const std::vector<std::string> everyName = sentNames();
    LocationQueries queries(mProgram->getHandle());
    // Drops anything asked before the first frame.
    queries.take();

    gMusicPosMs = 90500;
    mApp->setShaderUniforms(mProgram, 80.0f);
    EXPECT_EQ(queries.take(), everyName) << "first frame of the program";
    gMusicPosMs = 91500;
    mApp->setShaderUniforms(mProgram, 80.0f);
    EXPECT_TRUE(queries.take().empty()) << "second frame of the program";
    // 91500 ms less 80 s gives 11.5. floatOf's own query is noted too, and the take() that follows
    // discards it.
    EXPECT_EQ(floatOf(mProgram->getHandle(), "iGlobalTime"), 11.5f) << "the map's location is the right one";
    queries.take();

    mApp->setShaderUniforms(second, 80.0f);
    EXPECT_EQ(queries.take(), everyName) << "another program asks for its own";
    mApp->setShaderUniforms(flat, 80.0f);
    // Every name is asked for even though each answer is -1.
    EXPECT_EQ(queries.take(), everyName) << "a program without the uniforms";
    mApp->setShaderUniforms(flat, 80.0f);
    EXPECT_TRUE(queries.take().empty()) << "names without a location are remembered too";
}

TEST_F(Uniforms, AnEmptyProgramHandleBindsAndAsksNothing)
{
    // A program is bound first so the check can show that a null program leaves the binding
    // unchanged.
    mProgram->bind();
    LocationQueries queries(mProgram->getHandle());
    queries.take();
    mApp->setShaderUniforms(nullptr, 80.0f);
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(GLuint(current), mProgram->getHandle());
    EXPECT_TRUE(queries.take().empty());
}

} // namespace
} // namespace effects_test
