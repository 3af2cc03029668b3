// The ShaderToy uniforms of the effect on screen, sent by name every frame.
#include "app/ZuzudiZezOri.h"
#include "effects/ClockState.h"

#include <ctime>
#include <string>

namespace {

constexpr int kChannelSlots = 9;  // elements 0 to 8; the header declares 7, so 7 and 8 find no location

// Gives year, month from 1 to 12, day of month, and seconds since midnight in UTC; 13:05:10, for
// example, gives 46800 + 300 + 10 = 47110.
fw::Vec4f utcDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return {float(utc.tm_year + 1900), float(utc.tm_mon + 1), float(utc.tm_mday),
            float(utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec)};
}

// Names made once: the per-frame uploads allocate nothing for them.
struct UniformNames {
    std::string channelTime[kChannelSlots];
    std::string channelResolution[kChannelSlots];
    std::string channel[kChannelSlots];
    // Element k gets its three names built once; k = 2 gives iChannelTime[2],
    // iChannelResolution[2] and iChannel2.
    UniformNames()
    {
        for (int k = 0; k < kChannelSlots; ++k) {
            channelTime[k] = "iChannelTime[" + std::to_string(k) + "]";
            channelResolution[k] = "iChannelResolution[" + std::to_string(k) + "]";
            channel[k] = "iChannel" + std::to_string(k);
        }
    }
};

const UniformNames& names()
{
    // Built on the first call only; a function-local static is initialised once, so later frames
    // reuse the same strings.
    static const UniformNames instance;
    return instance;
}

} // namespace

void ZuzudiZezOri::setShaderUniforms(fw::gl::GlslProgRef program, float effectStart)
{
    // A null program sets nothing and leaves whatever program was bound still bound.
    if (!program)
        return;
    program->bind();

    const fw::Vec2i size = getWindowSize();
    const fw::Vec3f resolution{float(size.x), float(size.y), 1.0f};
    // Every iChannelTime element receives this same value, the music clock minus the start of the
    // effect.
    const float effectTime = clockSeconds(gMusicPosMs) - effectStart;
    fw::Vec3f slotSizes[kChannelSlots];
    for (int k = 0; k < kChannelSlots; ++k) {
        const auto& texture = mTextures[std::size_t(k)];
        // An empty slot reports 1 by 1 by 1 instead of a texture's width and height.
        slotSizes[k] = texture ? fw::Vec3f{float(texture->getWidth()), float(texture->getHeight()), 1.0f}
                               : fw::Vec3f{1.0f, 1.0f, 1.0f};
    }
    const fw::Vec4f date = utcDate();
    const UniformNames& n = names();

    program->uniform("iResolution", resolution);
    program->uniform("iGlobalTime", effectTime);
    for (int k = 0; k < kChannelSlots; ++k)
        program->uniform(n.channelTime[k], effectTime);
    for (int k = 0; k < kChannelSlots; ++k)
        program->uniform(n.channelResolution[k], slotSizes[k]);
    program->uniform("iMouse", mMouse);
    for (int k = 0; k < kChannelSlots; ++k)
        program->uniform(n.channel[k], k);
    program->uniform("iDate", date);
    program->uniform("iSampleRate", 44000.0f);
}
