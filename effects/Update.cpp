// Once per frame before draw: the music clock, the SVG reveal, the sound service, the title, and
// the take of the next compiled program with its switch time, cue and SVG document (read ahead
// in the last second before the switch when it can be).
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

#include <utility>

namespace {

constexpr std::int32_t kFirstSvgChannelSet = 41;
constexpr int kRevealEveryFrames = 3;
constexpr double kDocumentLeadSeconds = 1.0;  // before the switch to a row that loads one

// The SVG resource a row of this channel set loads at its take, or 0.
int documentOfSet(std::int32_t channelSet)
{
    switch (channelSet) {
    case 40: return 112;
    case 41: return 113;
    case 42: return 114;
    default: return 0;
    }
}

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

    if (mNextProg) {
        loadNextSvgDocAhead();
        return;
    }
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

    if (const int svgId = documentOfSet(rowOnScreen().channelSet)) {
        if (mSvgDocAhead && mSvgDocAheadId == svgId)
            mSvgDoc = std::move(mSvgDocAhead);
        else
            mSvgDoc = fw::svg::Doc::create(fw::app::loadResource(svgId, "SVG"), {});
        gSvgRevealCount = 0.0f;
        prepareSvgReveal(mSvgDoc);
    }
    mSvgDocAhead.reset();
    mSvgDocAheadId = 0;
}

// Shortly before the switch to a row that loads a document, reads that document and starts its
// first picture, so that the row's first step finds it made instead of waiting for it. Not while
// the row on screen still reveals, whose steps would drop that picture and wait behind it; its
// document stays in mSvgDoc until the take.
void ZuzudiZezOri::loadNextSvgDocAhead()
{
    const std::int32_t nextRow = gEffectIndex + 1;
    if (mSvgDocAhead || nextRow >= kEffectRows)
        return;
    const int svgId = documentOfSet(gEffects[std::size_t(nextRow)].channelSet);
    if (!svgId || static_cast<double>(clockSeconds(gMusicPosMs)) < mTransStart - kDocumentLeadSeconds)
        return;
    if (rowOnScreen().channelSet >= kFirstSvgChannelSet && !isSvgRevealComplete(mSvgDoc))
        return;
    mSvgDocAhead = fw::svg::Doc::create(fw::app::loadResource(svgId, "SVG"), {});
    mSvgDocAheadId = svgId;
    prepareSvgReveal(mSvgDocAhead);
}
