#include "effects/SvgReveal.h"

#include "framework/cairo/Context.h"
#include "framework/cairo/SurfaceImage.h"
#include "framework/cairo/SvgRendererCairo.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

constexpr int kWidth = 1920, kHeight = 1080;
using Visitor = std::function<bool(const fw::svg::Node&, fw::svg::Style*)>;

// Visits [first, last] of a group drawn in a layer of its own (opacity below 1): a surface that
// holds only the first part of it cannot be finished later, so the kept raster never ends inside.
struct LayerSpan {
    std::size_t first, last;
};

// Walks a document as a visitor-less render does, noting the visits and the layered groups.
class LayerRecorder : public fw::svg::Renderer {
public:
    std::vector<LayerSpan> spans;

protected:
    void pushTransform(const fw::svg::Matrix&) override {}
    void popTransform() override {}
    void pushLayer() override { mOpen.push_back(getVisitCount()); }
    void popLayer(float) override
    {
        spans.push_back({mOpen.back(), getVisitCount()});
        mOpen.pop_back();
    }
    void drawPath(const fw::svg::Path&, const fw::svg::Style&) override {}

private:
    std::vector<std::size_t> mOpen;
};

// What carries over between rasterisations. The raster depends only on the document and the
// visits drawn as authored, so a surface of the first visits drawn as authored is kept and only
// the newly revealed ones are added to it; each step copies it and draws the outlines on the copy.
struct RevealState {
    std::weak_ptr<fw::svg::Doc> doc;
    std::vector<LayerSpan> layers;
    std::size_t totalVisits = 0;
    std::optional<fw::cairo::SurfaceImage> authored;  // visits 1..authoredVisits as authored
    std::size_t authoredVisits = 0;
    // Two copies in turn, so the one shown last stays as it was uploaded.
    std::optional<fw::cairo::SurfaceImage> outputs[2];
    int current = 0;
    // The texture made here last, and the surface it still matches (null when none does).
    const fw::gl::Texture* texture = nullptr;
    const fw::cairo::SurfaceImage* uploadedFrom = nullptr;
    // The texture last uploaded showed the whole document as authored.
    const fw::gl::Texture* completeTexture = nullptr;
};

RevealState& state()
{
    static RevealState s;
    return s;
}

SvgRevealTimings gTimings;

// Adds the time from its making to its end to one of the timings.
class Stopwatch {
public:
    explicit Stopwatch(double& into) : mInto(into), mStart(std::chrono::steady_clock::now()) {}
    ~Stopwatch() { mInto += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mStart).count(); }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

private:
    double& mInto;
    std::chrono::steady_clock::time_point mStart;
};

bool sameDoc(const std::weak_ptr<fw::svg::Doc>& kept, const fw::svg::DocRef& doc)
{
    return !kept.expired() && !kept.owner_before(doc) && !doc.owner_before(kept);
}

void adopt(RevealState& s, const fw::svg::DocRef& doc)
{
    if (sameDoc(s.doc, doc))
        return;
    s.doc = doc;
    LayerRecorder recorder;
    doc->render(recorder);
    s.layers = std::move(recorder.spans);
    s.totalVisits = recorder.getVisitCount();
    s.authored.reset();
    s.authoredVisits = 0;
    s.completeTexture = nullptr;
}

// How many visits from the start the visitor answers yes to without touching the style.
std::size_t authoredPrefix(const SlowFillVisitor& v, std::size_t total)
{
    float count = v.visitCount;  // the same float steps the visitor takes
    std::size_t n = 0;
    while (n < total && v.revealLimit >= count + 1) {
        count += 1;
        ++n;
    }
    return n;
}

// The largest cut at or below `wanted` that no layered group straddles.
std::size_t safeCut(const std::vector<LayerSpan>& layers, std::size_t wanted)
{
    std::size_t cut = wanted;
    for (bool moved = true; moved;) {
        moved = false;
        for (const LayerSpan& span : layers)
            if (span.first <= cut && cut < span.last && !(span.first == 0 && cut == 0)) {
                cut = span.first == 0 ? 0 : span.first - 1;
                moved = true;
            }
    }
    return cut;
}

void draw(fw::cairo::SurfaceImage& surface, const fw::svg::Doc& doc, const Visitor& visitor,
          fw::svg::Renderer::VisitWindow window)
{
    fw::cairo::Context context(surface);
    fw::cairo::SvgRendererCairo renderer(context);
    if (visitor)
        renderer.setVisitor(visitor);
    renderer.setVisitWindow(window);
    doc.render(renderer);
}

void upload(const fw::cairo::SurfaceImage& surface)
{
    Stopwatch time(gTimings.uploadMs);
    gSvgTexture = fw::gl::Texture::create(surface.getImageSource());
    gSvgTexture->setWrapS(GL_REPEAT);
    gSvgTexture->setWrapT(GL_REPEAT);
}

// Brings the texture up to `shown`. A full upload of 1920x1080 costs milliseconds, and a step
// changes a few rows, so when the texture still holds the previous picture only the band of rows
// that differ from it goes up. The texture is left bound on unit 0, as a new one would be.
void uploadChanges(RevealState& s, const fw::cairo::SurfaceImage& shown)
{
    const bool incremental = gSvgTexture && gSvgTexture.get() == s.texture && s.uploadedFrom && s.uploadedFrom != &shown;
    if (!incremental) {
        upload(shown);
        s.texture = gSvgTexture.get();
    } else {
        Stopwatch time(gTimings.uploadMs);
        const auto stride = static_cast<std::size_t>(shown.getStride());
        const std::uint8_t* now = shown.getData();
        const std::uint8_t* before = s.uploadedFrom->getData();
        int first = 0, last = kHeight - 1;
        while (first < kHeight && std::memcmp(now + first * stride, before + first * stride, stride) == 0)
            ++first;
        while (last > first && std::memcmp(now + last * stride, before + last * stride, stride) == 0)
            --last;
        glBindTexture(GL_TEXTURE_2D, gSvgTexture->getId());
        if (first <= last)
            gSvgTexture->update(shown.getImageSource(), first, last - first + 1);
    }
    // The kept raster changes as the reveal goes on; only the copies stay as they were shown.
    s.uploadedFrom = &shown == &*s.authored ? nullptr : &shown;
}

} // namespace

const SvgRevealTimings& lastSvgRevealTimings() { return gTimings; }

void renderSvgTexture(fw::svg::DocRef doc, const Visitor& visitor)
{
    gTimings = {};
    RevealState& s = state();
    const SlowFillVisitor* reveal = visitor ? visitor.target<SlowFillVisitor>() : nullptr;
    if (visitor && !reveal) {
        // A visitor whose answers cannot be foreseen: draw everything anew.
        fw::cairo::SurfaceImage surface(kWidth, kHeight, false);
        {
            Stopwatch time(gTimings.rasterMs);
            draw(surface, *doc, visitor, {});
            surface.flush();
        }
        upload(surface);
        s.texture = nullptr;
        s.uploadedFrom = nullptr;
        s.completeTexture = nullptr;
        gSvgTexture->bind(1);
        return;
    }

    adopt(s, doc);
    const std::size_t prefix = reveal ? authoredPrefix(*reveal, s.totalVisits) : s.totalVisits;
    const bool complete = prefix >= s.totalVisits;
    if (complete && gSvgTexture && gSvgTexture.get() == s.completeTexture) {
        gSvgTexture->bind(1);
        return;
    }

    const std::size_t cut = safeCut(s.layers, prefix);
    {
        Stopwatch time(gTimings.rasterMs);
        if (!s.authored || s.authoredVisits > cut) {
            if (s.authored && s.uploadedFrom == &*s.authored)
                s.uploadedFrom = nullptr;
            s.authored.emplace(kWidth, kHeight, false);
            s.authoredVisits = 0;
        }
        if (cut > s.authoredVisits) {
            draw(*s.authored, *doc, nullptr, {.paintFrom = s.authoredVisits + 1, .stopAfter = cut});
            s.authoredVisits = cut;
        }
        s.authored->flush();
    }

    const fw::cairo::SurfaceImage* shown = &*s.authored;
    if (!complete || cut < s.totalVisits) {
        s.current ^= 1;
        auto& output = s.outputs[s.current];
        if (!output)
            output.emplace(kWidth, kHeight, false);
        {
            Stopwatch time(gTimings.copyMs);
            std::memcpy(output->getData(), s.authored->getData(),
                        static_cast<std::size_t>(s.authored->getStride()) * kHeight);
            output->markDirty();
        }
        // The visitor answers yes to the visits already on the copy; it sees them all the same,
        // so its counters and what it writes come out as in a full render.
        Stopwatch time(gTimings.rasterMs);
        draw(*output, *doc, visitor, {.paintFrom = cut + 1});
        output->flush();
        shown = &*output;
    }
    uploadChanges(s, *shown);
    s.completeTexture = complete ? gSvgTexture.get() : nullptr;
    gSvgTexture->bind(1);
}
