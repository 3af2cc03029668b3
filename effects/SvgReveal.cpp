#include "effects/SvgReveal.h"

#include "effects/RevealAhead.h"
#include "effects/RevealTextures.h"
#include "framework/cairo/Context.h"
#include "framework/cairo/SurfaceImage.h"
#include "framework/cairo/SvgRendererCairo.h"

#include <chrono>
#include <memory>
#include <system_error>

float gSvgRevealCount = 0;
fw::gl::TextureRef gSvgTexture;

bool SlowFillVisitor::operator()(const fw::svg::Node& node, fw::svg::Style* style)
{
    visitCount += 1;
    if (revealLimit >= visitCount)
        return true;
    if (areaBudget <= outlinedArea)
        return false;
    const fw::Rectf box = node.getBoundingBox();
    outlinedArea += (box.x2 - box.x1) * (box.y2 - box.y1);
    *revealOut = visitCount;
    style->setStroke(fw::svg::Paint(fw::ColorA8u{0xCC, 0xFF, 0xFF, 0xFF}));
    style->setFill(fw::svg::Paint());
    return true;
}

namespace {

using Visitor = std::function<bool(const fw::svg::Node&, fw::svg::Style*)>;
using Clock = std::chrono::steady_clock;

// What the main thread knows of the texture it made last.
struct Shown {
    const fw::gl::Texture* texture = nullptr;  // null: gSvgTexture was not made from a picture
    int picture = -1;                          // the picture it holds
    // The texture, when it shows a whole document, and the step that completed it.
    const fw::gl::Texture* complete = nullptr;
    std::weak_ptr<fw::svg::Doc> completeDoc;
    bool completedByAll = false;
    float completeVisitCount = 0, completeLimit = 0;
};

Shown gShown;
SvgRevealTimings gTimings;

// The reveal's threads, and the textures they load when they can. The textures outlive the
// worker, which ends their context as it ends.
struct RevealThreads {
    explicit RevealThreads(std::unique_ptr<RevealTextures> loader) : textures(std::move(loader)) {}
    std::unique_ptr<RevealTextures> textures;  // null: the main thread uploads
    RevealAhead ahead{textures.get()};
};

std::unique_ptr<RevealThreads> gThreads;

RevealThreads& threads()
{
    if (!gThreads)
        gThreads = std::make_unique<RevealThreads>(nullptr);
    return *gThreads;
}

RevealAhead& ahead() { return threads().ahead; }

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

void uploadWhole(const fw::cairo::SurfaceImage& surface)
{
    gSvgTexture = fw::gl::Texture::create(surface.getImageSource());
    gSvgTexture->setWrapS(GL_REPEAT);
    gSvgTexture->setWrapT(GL_REPEAT);
}

// A visitor whose answers cannot be foreseen: the whole document drawn anew, here.
void redrawWithForeignVisitor(const fw::svg::Doc& doc, const Visitor& visitor)
{
    const auto start = Clock::now();
    fw::cairo::SurfaceImage surface(RevealPictures::kWidth, RevealPictures::kHeight, false);
    {
        fw::cairo::Context context(surface);
        fw::cairo::SvgRendererCairo renderer(context);
        renderer.setVisitor(visitor);
        doc.render(renderer);
    }
    surface.flush();
    gTimings.makeMs = msSince(start);
    const auto upload = Clock::now();
    uploadWhole(surface);
    gTimings.uploadMs = msSince(upload);
    gShown = {};
}

bool isShownComplete(const RevealRequest& request)
{
    if (!gSvgTexture || gSvgTexture.get() != gShown.complete || gShown.completeDoc.lock() != request.doc)
        return false;
    if (request.revealAll)
        return true;
    // A complete texture stays complete for every count at or past the one that completed it,
    // since the visitor then answers yes to every visit without touching a style.
    return !gShown.completedByAll && request.visitor.visitCount == gShown.completeVisitCount &&
           request.visitor.revealLimit >= gShown.completeLimit;
}

// Brings the texture up to `picture`: only its changed rows when the texture still holds the
// picture it was compared with, a new texture otherwise. Either way the texture is left bound on
// unit 0, as a new one would be.
void upload(const RevealPicture& picture)
{
    const auto start = Clock::now();
    const bool incremental = gSvgTexture && gSvgTexture.get() == gShown.texture && picture.base >= 0 &&
                             picture.base == gShown.picture;
    if (!incremental) {
        uploadWhole(*picture.surface);
    } else {
        glBindTexture(GL_TEXTURE_2D, gSvgTexture->getId());
        if (picture.firstChanged <= picture.lastChanged)
            gSvgTexture->update(picture.surface->getImageSource(), picture.firstChanged,
                                picture.lastChanged - picture.firstChanged + 1);
    }
    gShown.texture = gSvgTexture.get();
    gShown.picture = picture.index;
    gTimings.uploadMs = msSince(start);
}

} // namespace

const SvgRevealTimings& lastSvgRevealTimings() { return gTimings; }

bool startSvgRevealUploads(platform::DeviceContext dc)
{
    endSvgReveal();
    std::unique_ptr<RevealTextures> textures = RevealTextures::create(dc);
    const bool made = textures != nullptr;
    try {
        gThreads = std::make_unique<RevealThreads>(std::move(textures));
    } catch (const std::system_error&) {
        return false;  // no threads now; the next step tries again, uploading itself
    }
    return made;
}

void endSvgReveal()
{
    gThreads.reset();
    // The pictures went with the threads; gSvgTexture no longer shows one of them.
    gShown.texture = nullptr;
    gShown.picture = -1;
}

bool isSvgRevealComplete(const fw::svg::DocRef& doc)
{
    return doc && gSvgTexture && gSvgTexture.get() == gShown.complete && gShown.completeDoc.lock() == doc;
}

void prepareSvgReveal(const fw::svg::DocRef& doc)
{
    RevealRequest request;
    request.doc = doc;
    ahead().prepare(request);
}

void renderSvgTexture(fw::svg::DocRef doc, const Visitor& visitor)
{
    gTimings = {};
    const SlowFillVisitor* reveal = visitor ? visitor.target<SlowFillVisitor>() : nullptr;
    if (visitor && !reveal) {
        gTimings.drew = true;
        redrawWithForeignVisitor(*doc, visitor);
        gSvgTexture->bind(1);
        return;
    }

    RevealRequest request;
    request.doc = doc;
    request.revealAll = !reveal;
    if (reveal)
        request.visitor = *reveal;
    if (isShownComplete(request)) {
        gSvgTexture->bind(1);
        return;
    }

    gTimings.drew = true;
    const auto start = Clock::now();
    RevealTextures* textures = threads().textures.get();
    if (textures)
        textures->fenceShown();
    const RevealPicture picture = ahead().take(request);
    gTimings.waitMs = msSince(start);
    gTimings.makeMs = picture.makeMs;
    gTimings.loadMs = picture.loadMs;
    gTimings.loadedAhead = picture.loaded;
    if (picture.loaded) {
        // Left bound on unit 0, as a texture made here would be.
        gSvgTexture = textures->show(picture.index);
        glBindTexture(GL_TEXTURE_2D, gSvgTexture->getId());
        gShown.texture = nullptr;
        gShown.picture = -1;
    } else {
        if (textures)
            textures->show(-1);
        upload(picture);
    }
    if (reveal && picture.countOut)
        *reveal->revealOut = *picture.countOut;
    gShown.complete = picture.complete ? gSvgTexture.get() : nullptr;
    gShown.completeDoc = doc;
    gShown.completedByAll = request.revealAll;
    gShown.completeVisitCount = request.visitor.visitCount;
    gShown.completeLimit = request.visitor.revealLimit;
    gSvgTexture->bind(1);

    if (!picture.complete && reveal) {
        // The next step, as the per-frame update will make it, from the count this one left.
        RevealRequest next = request;
        next.visitor.revealLimit = *reveal->revealOut;
        ahead().prepare(next);
    }
}
