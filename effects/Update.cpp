// Once per frame before draw: the music clock, the SVG reveal, the sound service, the title, and
// the take of the next compiled program with its switch time, cue and SVG document.
#include "app/ZuzudiZezOri.h"
#include "assets/BoundedQueue.h"
#include "effects/ClockState.h"
#include "effects/Effect.h"
#include "effects/Title.h"
#include "framework/app/Resources.h"

namespace {

constexpr std::int32_t kFirstSvgChannelSet = 41;
constexpr int kRevealEveryFrames = 3;

const Effect& rowOnScreen()
{
    return gEffects[std::size_t(gEffectIndex)];
}

} // namespace

void ZuzudiZezOri::update()
{

    if (rowOnScreen().channelSet >= kFirstSvgChannelSet) {
        if (!mSvgDoc)
            return;
        if (static_cast<std::int32_t>(getElapsedFrames()) % kRevealEveryFrames == 1) {
        }
    }


    getWindow()->setTitle(formatTitle(gMusicPosMs, mTransStart, rowOnScreen().concatTime, gEffectIndex));

    if (mNextProg)
        return;
    if (!mResultQueue->hasUnread())
        return;
    ShaderJob job;
    if (!mResultQueue->pop(job))
        return;
    mNextProg = job.program;

    const float now = clockSeconds(gMusicPosMs);
    if (gFirstEffect) {
        gFirstEffect = false;
        mTransStart = static_cast<double>(now);
    } else {
        mTransStart = static_cast<double>(now + rowOnScreen().duration);
        gEffectStart = now;
    }
    mTransDuration = static_cast<double>(rowOnScreen().transDuration);


    const std::int32_t set = rowOnScreen().channelSet;
    for (const auto& [channelSet, svgId] : {std::pair{40, 112}, std::pair{41, 113}, std::pair{42, 114}}) {
        if (set == channelSet) {
        }
    }
}
