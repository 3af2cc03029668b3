// The pictures of reveal steps made on the reveal's own threads, without GL: whichever way a step
// is asked for (prepared ahead, prepared and then replaced, not prepared at all, asked again after
// another), the picture taken is exactly a full redraw of that step, and the picture lent to the
// caller stays as it was taken while later ones are made. A loader on the worker keeps a copy of
// each picture surface from the rows each picture rewrote, never touching the lent one's. Run
// under ThreadSanitizer too.

#include "effects/RevealAhead.h"

#include "framework/cairo/Context.h"
#include "framework/cairo/SvgRendererCairo.h"
#include "framework/svg/Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = RevealPictures::kWidth, kHeight = RevealPictures::kHeight;

// Five nodes with boxes of more than one square unit, one a layered group, spread over the height
// so that each lies in bands of its own.
const char* kSpread = R"~(<svg width="1920" height="1080">
  <path fill="#336699" d="M10 10H400V300H10Z"/>
  <g opacity="0.5"><path fill="#ff0000" stroke="#ffffff" stroke-width="7" d="M100 250L700 520L90 600Z"/></g>
  <path fill="none" stroke="#00ff00" stroke-width="3" d="M50 700C400 600 800 1000 1900 1070"/>
  <path fill="#ffff00" d="M1500 100H1900V1079H1500Z"/>
</svg>)~";

fw::svg::DocRef parse(std::string_view text)
{
    return fw::svg::Doc::create(fw::DataSource::fromBuffer(std::vector<std::uint8_t>(text.begin(), text.end())));
}

RevealRequest requestFor(const fw::svg::DocRef& doc, float count)
{
    RevealRequest r;
    r.doc = doc;
    r.visitor = SlowFillVisitor{0, count, nullptr, 1.0f, 0};
    return r;
}

struct Redraw {
    std::vector<std::uint8_t> bytes;
    std::optional<float> countOut;
};

Redraw fullRedraw(const fw::svg::Doc& doc, float count)
{
    fw::cairo::SurfaceImage surface(kWidth, kHeight, false);
    float written = -1;
    {
        fw::cairo::Context context(surface);
        fw::cairo::SvgRendererCairo renderer(context);
        renderer.setVisitor(SlowFillVisitor{0, count, &written, 1.0f, 0});
        doc.render(renderer);
    }
    surface.flush();
    Redraw r;
    r.bytes.assign(surface.getData(), surface.getData() + static_cast<std::size_t>(surface.getStride()) * kHeight);
    if (written >= 0)
        r.countOut = written;
    return r;
}

// The colour bytes of two rasters in the RGB24 layout differ nowhere (the fourth byte is unused).
bool sameColours(const std::uint8_t* a, const std::uint8_t* b, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        if (i % 4 != 3 && a[i] != b[i])
            return false;
    return true;
}

void expectFullRedraw(const RevealPicture& picture, const fw::svg::Doc& doc, float count, const char* how)
{
    const Redraw expected = fullRedraw(doc, count);
    ASSERT_NE(picture.surface, nullptr) << how;
    EXPECT_TRUE(sameColours(picture.surface->getData(), expected.bytes.data(), expected.bytes.size()))
        << how << ", count " << count;
    EXPECT_EQ(picture.countOut, expected.countOut) << how << ", count " << count;
}

// Ways to ask for the step at `count` of `doc`; `other` is another document.
enum class Ask { PreparedAhead, NotPrepared, PreparedOtherThenTaken, PreparedThenReplacedThenTaken, TakenTwice };

struct AskCase {
    Ask ask;
    const char* name;
};

const AskCase kAsks[] = {
    {Ask::PreparedAhead, "prepared ahead"},
    {Ask::NotPrepared, "not prepared"},
    {Ask::PreparedOtherThenTaken, "another document prepared, this one taken"},
    {Ask::PreparedThenReplacedThenTaken, "prepared, replaced by another step, taken"},
    {Ask::TakenTwice, "taken after another step was taken"},
};

TEST(RevealAhead, EveryStepIsAFullRedrawHoweverItIsAskedFor)
{
    const auto doc = parse(kSpread);
    const auto other = parse(kSpread);  // the same text, another document
    for (const AskCase& a : kAsks) {
        RevealAhead ahead;
        for (float count = 0; count <= 6; ++count) {
            const RevealRequest request = requestFor(doc, count);
            switch (a.ask) {
            case Ask::PreparedAhead: ahead.prepare(request); break;
            case Ask::NotPrepared: break;
            case Ask::PreparedOtherThenTaken: ahead.prepare(requestFor(other, count)); break;
            case Ask::PreparedThenReplacedThenTaken:
                ahead.prepare(request);
                ahead.prepare(requestFor(doc, count + 2));
                break;
            case Ask::TakenTwice: ahead.take(requestFor(doc, count + 1)); break;
            }
            expectFullRedraw(ahead.take(request), *doc, count, a.name);
        }
    }
}

TEST(RevealAhead, EmptyVisitorDrawsEverythingAsAuthored)
{
    const auto doc = parse(kSpread);
    RevealAhead ahead;
    RevealRequest request;
    request.doc = doc;
    request.revealAll = true;
    const RevealPicture picture = ahead.take(request);
    EXPECT_TRUE(picture.complete);
    expectFullRedraw(picture, *doc, 1000, "empty visitor");
}

TEST(RevealAhead, LentPictureStaysAsTakenWhileLaterOnesAreMade)
{
    const auto doc = parse(kSpread);
    RevealAhead ahead;
    const RevealPicture lent = ahead.take(requestFor(doc, 1));
    const std::vector<std::uint8_t> asTaken(lent.surface->getData(),
                                            lent.surface->getData() + lent.surface->getStride() * kHeight);
    // Each prepared step is made into a picture that is neither lent nor waiting to be taken.
    for (float count = 2; count <= 6; ++count) {
        ahead.prepare(requestFor(doc, count));
        ahead.prepare(requestFor(doc, count + 10));
    }
    const RevealPicture later = ahead.take(requestFor(doc, 16));
    EXPECT_NE(later.index, lent.index);
    EXPECT_EQ(std::memcmp(lent.surface->getData(), asTaken.data(), asTaken.size()), 0);
}

TEST(RevealAhead, ChangedRowsAreTheRowsThatDifferFromThePictureShownBefore)
{
    const auto doc = parse(kSpread);
    RevealAhead ahead;
    RevealPicture before = ahead.take(requestFor(doc, 0));
    for (float count = 1; count <= 5; ++count) {
        std::vector<std::uint8_t> shown(before.surface->getData(),
                                        before.surface->getData() + before.surface->getStride() * kHeight);
        ahead.prepare(requestFor(doc, count));
        const RevealPicture now = ahead.take(requestFor(doc, count));
        ASSERT_EQ(now.base, before.index) << "count " << count;
        const auto stride = static_cast<std::size_t>(now.surface->getStride());
        for (int y = 0; y < kHeight; ++y) {
            const bool differs =
                std::memcmp(now.surface->getData() + stride * y, shown.data() + stride * y, stride) != 0;
            if (differs) {
                ASSERT_TRUE(now.firstChanged <= y && y <= now.lastChanged) << "count " << count << " row " << y;
            }
            if (y == now.firstChanged || y == now.lastChanged) {
                EXPECT_TRUE(differs) << "count " << count << " row " << y << " is named changed";
            }
        }
        before = now;
    }
}

// A loader that keeps a copy of each picture surface in memory, as RevealTextures keeps one in a
// texture: brought up by the rewritten rows alone when it holds what the surface held before,
// whole otherwise. It counts loads made off the worker's thread or into the copy that the test
// says is lent.
class CopyingLoader : public PictureLoader {
public:
    explicit CopyingLoader(bool canBegin) : mCanBegin(canBegin)
    {
        for (auto& copy : mCopies)
            copy.assign(kBytes, 0);  // black, as a new surface is
    }

    bool begin() noexcept override
    {
        mWorker = std::this_thread::get_id();
        ++mBegun;
        return mCanBegin;
    }
    bool load(const RevealPicture& picture) override
    {
        if (std::this_thread::get_id() != mWorker || picture.index == mLent)
            ++mFaults;
        const auto i = static_cast<std::size_t>(picture.index);
        const auto stride = static_cast<std::size_t>(picture.surface->getStride());
        std::lock_guard lock(mMutex);
        const bool whole = mHolds[i] != picture.replaces;
        const int first = whole ? 0 : picture.firstRewritten, last = whole ? kHeight - 1 : picture.lastRewritten;
        for (int y = first; y <= last; ++y)
            std::memcpy(mCopies[i].data() + stride * y, picture.surface->getData() + stride * y, stride);
        mHolds[i] = picture.content;
        return true;
    }
    void end() noexcept override
    {
        if (std::this_thread::get_id() != mWorker)
            ++mFaults;
        ++mEnded;
    }

    void lend(int index) { mLent = index; }  // -1 while a take may change it
    std::vector<std::uint8_t> copyOf(int index)
    {
        std::lock_guard lock(mMutex);
        return mCopies[static_cast<std::size_t>(index)];
    }
    int faults() const { return mFaults; }
    int begun() const { return mBegun; }
    int ended() const { return mEnded; }

private:
    static constexpr std::size_t kBytes = std::size_t{kWidth} * 4 * kHeight;
    const bool mCanBegin;
    std::thread::id mWorker;
    std::atomic<int> mLent{-1}, mFaults{0}, mBegun{0}, mEnded{0};
    std::mutex mMutex;
    std::array<std::vector<std::uint8_t>, RevealPictures::kPictures> mCopies;
    std::array<std::uint64_t, RevealPictures::kPictures> mHolds{};
};

TEST(RevealAhead, ALoaderKeepsACopyOfEachSurfaceAndNeverTouchesTheLentOnes)
{
    const auto doc = parse(kSpread);
    const auto other = parse(kSpread);
    CopyingLoader loader(true);
    {
        RevealAhead ahead(&loader);
        for (float count = 0; count <= 6; ++count) {
            loader.lend(-1);
            const RevealPicture picture = ahead.take(requestFor(doc, count));
            loader.lend(picture.index);
            EXPECT_TRUE(picture.loaded) << "count " << count;
            const Redraw expected = fullRedraw(*doc, count);
            EXPECT_TRUE(sameColours(loader.copyOf(picture.index).data(), expected.bytes.data(), expected.bytes.size()))
                << "count " << count;
            // Pictures made and dropped meanwhile, into the other surfaces: the next step of
            // another document, then this document's next step.
            ahead.prepare(requestFor(other, count + 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ahead.prepare(requestFor(doc, count + 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            EXPECT_TRUE(sameColours(loader.copyOf(picture.index).data(), expected.bytes.data(), expected.bytes.size()))
                << "the lent copy changed, count " << count;
        }
    }
    EXPECT_EQ(loader.faults(), 0) << "loads off the worker or into the lent copy";
    EXPECT_EQ(loader.begun(), 1);
    EXPECT_EQ(loader.ended(), 1);
}

TEST(RevealAhead, ALoaderThatCannotBeginLeavesEveryPictureToTheTaker)
{
    const auto doc = parse(kSpread);
    CopyingLoader loader(false);
    {
        RevealAhead ahead(&loader);
        for (float count = 0; count <= 2; ++count) {
            const RevealPicture picture = ahead.take(requestFor(doc, count));
            EXPECT_FALSE(picture.loaded);
            expectFullRedraw(picture, *doc, count, "not loaded");
            const std::vector<std::uint8_t> copy = loader.copyOf(picture.index);
            EXPECT_TRUE(std::all_of(copy.begin(), copy.end(), [](std::uint8_t b) { return b == 0; }))
                << "nothing is loaded";
        }
    }
    EXPECT_EQ(loader.begun(), 1);
    EXPECT_EQ(loader.ended(), 1) << "ended all the same";
}

} // namespace
