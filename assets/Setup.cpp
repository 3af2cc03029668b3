// Start-up: the queues, the loader, the sound system, the common assets, the schedule and its
// load requests, in that order; last, the SVG reveal's threads with their own context, and the
// program primer with its own.
#include "app/FatalError.h"
#include "app/ZuzudiZezOri.h"
#include "assets/BoundedQueue.h"
#include "assets/DecodeAhead.h"
#include "assets/ResourceIds.h"
#include "audio/SoundSystemLifetime.h"
#include "assets/TextureSlots.h"
#include "effects/Effect.h"
#include "effects/Schedule.h"
#include "effects/SvgReveal.h"
#include "framework/app/Resources.h"
#include "framework/svg/Doc.h"

#include <algorithm>
#include <exception>

void ZuzudiZezOri::setup()
{
    // The two queues are plain heap objects that shutdown deletes.
    mRequestQueue = new BoundedQueue;
    mResultQueue = new BoundedQueue;

    if (!createLoaderThreadAndContext())
        fatalError(this, "Failed to create the loader thread and context.");

    startSoundSystem();

    try {
        fw::gl::Texture::Format format;
        format.setWrap(GL_REPEAT, GL_REPEAT);
        format.setInternalFormat(GL_RGBA);
        {
            // Workers decode the slots ahead while this thread uploads them in slot order; a slot
            // that fails raises here in its turn, so the slots before it are filled and it and
            // every later slot stay empty. Leaving the scope, by the end or a raise, joins them.
            DecodeAhead images(kTextureSlotImages.size(), decodeSlotImage);
            for (std::size_t slot = 0; slot < kTextureSlotImages.size(); ++slot)
                mTextures[slot] = fw::gl::Texture::create(*images.take(), format);
        }
        mPassThroughProg = fw::gl::GlslProg::create(fw::app::loadResource(kVertexShaderFrag, "FRAG"),
                                                    fw::app::loadResource(kPassThroughFrag, "FRAG"));
        mSvgDoc = fw::svg::Doc::create(fw::app::loadResource(kFirstSvg, "SVG"), {});
    } catch (const std::exception& error) {
        fatalError(this, "Failed to load common textures and shaders:\n%s", error.what());
    }

    for (int row = 1; row <= kScheduledRows; ++row) {
        const ScheduleRow& values = kSchedule[std::size_t(row - 1)];
        {
            const ShaderJob request(values.fragId);
            mRequestQueue->push(request);
        }
        gEffects[std::size_t(row)].set(values.duration, 0.0f, values.channelSet, values.cue);
        if (std::find(std::begin(kGroupEndRows), std::end(kGroupEndRows), row) != std::end(kGroupEndRows))
            resetEffectClock();
    }

    // Without that context the reveal's steps upload on this thread, to the same pictures: the
    // result is not reported. After the slots, so that its textures are not made while they are.
    const platform::DeviceContext dc = platform::getDC(getWindow() ? getWindow()->getNative() : nullptr);
    startSvgRevealUploads(dc);
    // Without the primer's context each program is drawn ahead here alone: not reported either.
    mPrimer.start(dc);
}
