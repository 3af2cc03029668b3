#include "effects/RevealPictures.h"

#include "framework/cairo/Context.h"
#include "framework/cairo/SvgRendererCairo.h"

#include <chrono>
#include <cstring>
#include <limits>

namespace {

// Walks a document as a visitor-less render does, noting the visits and the layered groups.
class LayerRecorder : public fw::svg::Renderer {
public:
    struct Span {
        std::size_t first, last;
    };
    std::vector<Span> spans;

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

// Draws the visits of `window` of the document onto `surface`, clipped to the rows [top, bottom).
void drawRows(fw::cairo::SurfaceImage& surface, int top, int bottom, const fw::svg::Doc& doc,
              const fw::svg::Renderer::Visitor& visitor, fw::svg::Renderer::VisitWindow window)
{
    {
        fw::cairo::Context context(surface);
        context.clipToRows(top, bottom);
        fw::cairo::SvgRendererCairo renderer(context);
        if (visitor)
            renderer.setVisitor(visitor);
        renderer.setVisitWindow(window);
        doc.render(renderer);
    }
    surface.flush();
}

void copyRows(const fw::cairo::SurfaceImage& from, fw::cairo::SurfaceImage& to, int top, int bottom)
{
    const auto stride = static_cast<std::size_t>(from.getStride());
    std::memcpy(to.getData() + stride * static_cast<std::size_t>(top),
                from.getData() + stride * static_cast<std::size_t>(top), stride * static_cast<std::size_t>(bottom - top));
    to.markDirty();
}

void clearRows(fw::cairo::SurfaceImage& surface, int top, int bottom)
{
    const auto stride = static_cast<std::size_t>(surface.getStride());
    std::memset(surface.getData() + stride * static_cast<std::size_t>(top), 0, stride * static_cast<std::size_t>(bottom - top));
    surface.markDirty();
}

} // namespace

bool RevealRequest::sameStep(const RevealRequest& other) const
{
    if (doc != other.doc || revealAll != other.revealAll)
        return false;
    if (revealAll)
        return true;
    const SlowFillVisitor &a = visitor, &b = other.visitor;
    return a.visitCount == b.visitCount && a.revealLimit == b.revealLimit && a.areaBudget == b.areaBudget &&
           a.outlinedArea == b.outlinedArea;
}

fw::cairo::SurfaceImage& RevealPictures::scratch(int thread)
{
    auto& slot = mScratch[static_cast<std::size_t>(thread)];
    if (!slot)
        slot.emplace(kWidth, kHeight, false);
    return *slot;
}

fw::cairo::SurfaceImage& RevealPictures::picture(int index)
{
    auto& slot = mPictures[static_cast<std::size_t>(index)];
    if (!slot)
        slot.emplace(kWidth, kHeight, false);
    return *slot;
}

void RevealPictures::makeSurfaces()
{
    if (!mAuthored)
        mAuthored.emplace(kWidth, kHeight, false);
    std::vector<fw::cairo::SurfaceImage*> all{&*mAuthored};
    for (int i = 0; i < kPictures; ++i)
        all.push_back(&picture(i));
    for (int thread = 0; thread < mBands.threads(); ++thread)
        all.push_back(&scratch(thread));
    // New surfaces are black: writing black keeps them so.
    for (fw::cairo::SurfaceImage* surface : all)
        clearRows(*surface, 0, kHeight);
}

void RevealPictures::adopt(const fw::svg::DocRef& doc)
{
    if (doc == mDoc)
        return;
    mDoc = doc;
    LayerRecorder recorder;
    doc->render(recorder);
    mLayers.clear();
    for (const auto& span : recorder.spans)
        mLayers.push_back({span.first, span.last});
    mTotalVisits = recorder.getVisitCount();
    mAuthoredValid = false;
    mAuthoredVisits = 0;
}

// The largest cut at or below `wanted` that no layered group straddles: a surface that holds
// only the first part of a layered group cannot be finished later.
std::size_t RevealPictures::safeCut(std::size_t wanted) const
{
    std::size_t cut = wanted;
    for (bool moved = true; moved;) {
        moved = false;
        for (const LayerSpan& span : mLayers)
            if (span.first <= cut && cut < span.last && !(span.first == 0 && cut == 0)) {
                cut = span.first == 0 ? 0 : span.first - 1;
                moved = true;
            }
    }
    return cut;
}

RevealPicture RevealPictures::make(const RevealRequest& request, int into, int base)
{
    const auto start = std::chrono::steady_clock::now();
    adopt(request.doc);
    const std::size_t prefix = request.revealAll ? mTotalVisits : authoredPrefix(request.visitor, mTotalVisits);
    const bool complete = prefix >= mTotalVisits;
    const std::size_t cut = safeCut(prefix);
    // Starting afresh clears the kept raster band by band rather than making a new one, whose
    // pages the system would have to find again.
    const bool restart = !mAuthoredValid || mAuthoredVisits > cut;
    if (restart)
        mAuthoredVisits = 0;
    if (!mAuthored)
        mAuthored.emplace(kWidth, kHeight, false);
    const bool addAuthored = cut > mAuthoredVisits;
    const bool drawVisitor = !complete || cut < mTotalVisits;
    fw::cairo::SurfaceImage& out = picture(into);
    const fw::cairo::SurfaceImage* compareWith = base >= 0 ? &picture(base) : nullptr;
    // From here on the surface holds a picture of its own, even if a band fails part-way.
    const std::uint64_t replaces = mContents[static_cast<std::size_t>(into)];
    mContents[static_cast<std::size_t>(into)] = ++mLastContent;

    // Each band keeps what its visitor wrote, the first and last of its rows that changed from
    // `base`, and those that changed from what the surface held.
    constexpr float kNothingWritten = -1;
    struct RowSpan {
        int first = std::numeric_limits<int>::max(), last = -1;
        void add(int row)
        {
            first = std::min(first, row);
            last = row;
        }
    };
    struct BandResult {
        float countOut = kNothingWritten;
        RowSpan changed, rewritten;
    };
    std::vector<BandResult> results(kBands);
    const fw::svg::Doc& doc = *request.doc;
    mAuthoredValid = false;  // until every band is done, should one of them fail
    // Each band is drawn on its thread's own raster with the clip one row wider than the band on
    // either side, and only the band's rows are kept: cairo works out a row where its clip cuts
    // edges apart a little differently from a row that edges run through, and the band's rows
    // must come out exactly as in one pass over the whole raster. The rows beside the band are
    // left as they happen to be: drawing changes each pixel by what lies on that pixel alone.
    // The identity of the result with full redraws is checked at every step of the program's
    // drawings by the reveal's tests; it holds for this cut into bands, and finer cuts have been
    // seen to change a pixel by one level.
    mBands.run(kHeight, kBands, [&](int thread, int band, int top, int bottom) {
        fw::cairo::SurfaceImage& scratch = this->scratch(thread);
        const int clipTop = std::max(0, top - 1), clipBottom = std::min(kHeight, bottom + 1);
        if (restart)
            clearRows(scratch, top, bottom);
        else
            copyRows(*mAuthored, scratch, top, bottom);
        if (addAuthored)
            drawRows(scratch, clipTop, clipBottom, doc, nullptr, {.paintFrom = mAuthoredVisits + 1, .stopAfter = cut});
        if (addAuthored || restart)
            copyRows(scratch, *mAuthored, top, bottom);
        BandResult& result = results[static_cast<std::size_t>(band)];
        if (drawVisitor) {
            // The visitor answers yes to the visits already drawn; it sees them all the same, so
            // its counters and what it writes come out as in a full render.
            SlowFillVisitor visitor = request.visitor;
            visitor.revealOut = &result.countOut;
            fw::svg::Renderer::Visitor call;
            if (!request.revealAll)
                call = visitor;
            drawRows(scratch, clipTop, clipBottom, doc, call, {.paintFrom = cut + 1});
        }
        const auto stride = static_cast<std::size_t>(out.getStride());
        for (int y = top; y < bottom; ++y)
            if (std::memcmp(scratch.getData() + stride * y, out.getData() + stride * y, stride) != 0)
                result.rewritten.add(y);
        copyRows(scratch, out, top, bottom);
        if (compareWith) {
            for (int y = top; y < bottom; ++y)
                if (std::memcmp(out.getData() + stride * y, compareWith->getData() + stride * y, stride) != 0)
                    result.changed.add(y);
        }
    });
    mAuthoredVisits = std::max(mAuthoredVisits, cut);
    mAuthoredValid = true;

    RevealPicture made;
    made.surface = &out;
    made.index = into;
    made.complete = complete;
    made.base = base;
    if (results.front().countOut != kNothingWritten)
        made.countOut = results.front().countOut;
    made.replaces = replaces;
    made.content = mContents[static_cast<std::size_t>(into)];
    made.firstChanged = made.firstRewritten = kHeight;
    for (const BandResult& r : results) {
        made.firstChanged = std::min(made.firstChanged, r.changed.first);
        made.lastChanged = std::max(made.lastChanged, r.changed.last);
        made.firstRewritten = std::min(made.firstRewritten, r.rewritten.first);
        made.lastRewritten = std::max(made.lastRewritten, r.rewritten.last);
    }
    made.makeMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return made;
}
