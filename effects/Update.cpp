// Once per frame before draw: the music clock, the SVG reveal, the sound service, the title, and
// the take of the next compiled program with its switch time, cue and SVG document.
#include "app/ZuzudiZezOri.h"
#include "assets/BoundedQueue.h"
#include "audio/SoundCues.h"
#include "audio/SoundHandles.h"
#include "effects/ClockState.h"
#include "effects/Effect.h"
#include "effects/SvgReveal.h"
#include "effects/Title.h"
#include "framework/app/Resources.h"
#include "framework/svg/Doc.h"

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
    gMusicChannel.getPosition(&gMusicPosMs, snd::TIMEUNIT_MS);

    if (rowOnScreen().channelSet >= kFirstSvgChannelSet) {
        if (!mSvgDoc)
            return;
        if (static_cast<std::int32_t>(getElapsedFrames()) % kRevealEveryFrames == 1) {
            renderSvgTexture(mSvgDoc, SlowFillVisitor{0.0f, gSvgRevealCount, &gSvgRevealCount, 1.0f, 0.0f});
        }
    }

    gSystem.update();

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

    fireSoundCue(*this, rowOnScreen().cue);

    const std::int32_t set = rowOnScreen().channelSet;
    for (const auto& [channelSet, svgId] : {std::pair{40, 112}, std::pair{41, 113}, std::pair{42, 114}}) {
        if (set == channelSet) {
            mSvgDoc = fw::svg::Doc::create(fw::app::loadResource(svgId, "SVG"), {});
            gSvgRevealCount = 0.0f;
            prepareSvgReveal(mSvgDoc);
        }
    }
}
