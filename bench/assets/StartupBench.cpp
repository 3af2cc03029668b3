// Start-up's asset loading, step by step as setup makes it, on the real resources: the 42
// textures in slot order (decoded ahead on worker threads, uploaded on this thread), the
// pass-through program and SVG 112. Prints the median of several runs of each part (each column
// on its own, so the parts need not add up to the total exactly): on this thread the wait for
// decodes, the uploads and the rest; on the decoding threads the decode time of the images, PNG
// and JPEG apart; and the slots that cost most.
// Run on a display: DISPLAY=:N tarnvale_startup_bench [runs [workers [lookahead]]]
// (workers 0: this thread decodes every image itself, one after the other, before its upload;
// the lookahead is three images per worker unless given)
#include "assets/DecodeAhead.h"
#include "assets/ResourceIds.h"
#include "assets/TextureSlots.h"
#include "framework/app/Resources.h"
#include "framework/gl/GlslProg.h"
#include "framework/gl/Texture.h"
#include "framework/image/ImageSource.h"
#include "framework/svg/Doc.h"
#include "tests/support/GlTestContext.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kSlots = kTextureSlotImages.size();

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double sum(const std::array<double, kSlots>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

bool isPngSlot(std::size_t slot)
{
    const auto bytes = fw::app::loadResource(kTextureSlotImages[slot], "IMAGE")->bytes();
    return !bytes.empty() && bytes[0] == 0x89;
}

struct Run {
    std::array<double, kSlots> decode{};  // on whichever thread decoded the slot
    std::array<double, kSlots> wait{};    // this thread, waiting for the slot's decode
    std::array<double, kSlots> upload{};
    double program = 0, svg = 0, total = 0;
    std::size_t workers = 0;
    double mostHeldMb = 0;  // decoded pictures held at once, before their upload ends
};

// Bytes of decoded pictures alive, and the most at any moment.
struct Held {
    std::atomic<std::size_t> now{0}, most{0};
    void add(std::size_t bytes)
    {
        const std::size_t after = now += bytes;
        std::size_t seen = most;
        while (after > seen && !most.compare_exchange_weak(seen, after)) {
        }
    }
};

std::size_t bytesOf(const fw::ImageSource& image)
{
    return image.getRowBytes() * std::size_t(image.getHeight());
}

// One start-up's worth; the textures stay alive until the end, as the slots keep them.
Run loadOnce(DecodeAhead::Limits limits)
{
    Run run;
    fw::gl::Texture::Format format;
    format.setWrap(GL_REPEAT, GL_REPEAT);
    format.setInternalFormat(GL_RGBA);
    std::vector<fw::gl::TextureRef> slots;

    Held held;
    const auto start = Clock::now();
    {
        // Each slot's decode time is written by the thread that decodes it, and read here only
        // after the workers have been joined.
        DecodeAhead images(kSlots, [&run, &held](std::size_t slot) {
            const auto t = Clock::now();
            auto image = decodeSlotImage(slot);
            run.decode[slot] = msSince(t);
            held.add(bytesOf(*image));
            return image;
        }, limits);
        run.workers = images.workerCount();
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            auto t = Clock::now();
            const auto image = images.take();
            run.wait[slot] = msSince(t);
            t = Clock::now();
            slots.push_back(fw::gl::Texture::create(*image, format));
            glFinish();  // count the copy into the driver here, not in whatever comes next
            run.upload[slot] = msSince(t);
            held.now -= bytesOf(*image);
        }
    }
    run.mostHeldMb = double(held.most) / (1024 * 1024);
    auto t = Clock::now();
    const auto program = fw::gl::GlslProg::create(fw::app::loadResource(kVertexShaderFrag, "FRAG"),
                                                  fw::app::loadResource(kPassThroughFrag, "FRAG"));
    glFinish();
    run.program = msSince(t);
    t = Clock::now();
    const auto doc = fw::svg::Doc::create(fw::app::loadResource(kFirstSvg, "SVG"), {});
    run.svg = msSince(t);
    run.total = msSince(start);
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    DecodeAhead::Limits limits = DecodeAhead::defaultLimits();
    if (argc > 2)
        limits = {unsigned(std::max(0, std::atoi(argv[2]))), std::max<std::size_t>(1, 3 * std::size_t(std::atoi(argv[2])))};
    if (argc > 3)
        limits.lookahead = std::size_t(std::max(1, std::atoi(argv[3])));

    tarnvale::test::GlTestContext gl;
    std::vector<Run> samples;
    for (int i = 0; i < runs; ++i)
        samples.push_back(loadOnce(limits));

    std::array<bool, kSlots> png{};
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        png[slot] = isPngSlot(slot);
    const auto pngSlots = std::size_t(std::count(png.begin(), png.end(), true));

    auto column = [&](auto pick) {
        std::vector<double> values;
        for (const Run& run : samples)
            values.push_back(pick(run));
        return median(values);
    };
    auto decodeOf = [&](bool ofPng) {
        return column([&](const Run& r) {
            double total = 0;
            for (std::size_t slot = 0; slot < kSlots; ++slot)
                total += png[slot] == ofPng ? r.decode[slot] : 0;
            return total;
        });
    };
    const double total = column([](const Run& r) { return r.total; });
    const double wait = column([](const Run& r) { return sum(r.wait); });
    const double upload = column([](const Run& r) { return sum(r.upload); });
    const double rest = column([](const Run& r) { return r.total - sum(r.wait) - sum(r.upload); });
    const double decode = column([](const Run& r) { return sum(r.decode); });

    std::printf("start-up asset loading, median of %d runs (ms); %zu decoding threads, lookahead %zu\n", runs,
                samples.front().workers, limits.lookahead);
    std::printf("  %-36s %9.1f  100.0%%\n", "total", total);
    std::printf("  on this thread (rest = total - wait - upload)\n");
    std::printf("    %-34s %9.1f  %5.1f%%\n", "waiting for decodes", wait, 100 * wait / total);
    std::printf("    %-34s %9.1f  %5.1f%%\n", "upload, 42 textures", upload, 100 * upload / total);
    std::printf("    %-34s %9.1f  %5.1f%%\n", "rest", rest, 100 * rest / total);
    std::printf("      %-32s %9.1f\n", "pass-through program", column([](const Run& r) { return r.program; }));
    std::printf("      %-32s %9.1f\n", "SVG 112 parse", column([](const Run& r) { return r.svg; }));
    std::printf("    %-34s %9.1f MB\n", "most decoded pixels held at once",
                column([](const Run& r) { return r.mostHeldMb; }));
    std::printf("  on the decoding threads, summed over the slots\n");
    std::printf("    %-34s %9.1f\n", "decode, 42 images", decode);
    char label[64];
    std::snprintf(label, sizeof label, "of which PNG (%zu slots)", pngSlots);
    std::printf("      %-32s %9.1f\n", label, decodeOf(true));
    std::snprintf(label, sizeof label, "of which JPEG (%zu slots)", kSlots - pngSlots);
    std::printf("      %-32s %9.1f\n", label, decodeOf(false));

    struct Slot {
        std::size_t slot;
        double decode, wait, upload;
    };
    std::vector<Slot> slots;
    for (std::size_t s = 0; s < kSlots; ++s)
        slots.push_back({s, column([s](const Run& r) { return r.decode[s]; }),
                         column([s](const Run& r) { return r.wait[s]; }),
                         column([s](const Run& r) { return r.upload[s]; })});
    std::sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.decode > b.decode; });
    std::printf("costliest decodes (median ms)\n  slot  IMAGE   decode     wait   upload\n");
    for (std::size_t i = 0; i < 6; ++i)
        std::printf("  %4zu  %5d  %7.1f  %7.1f  %7.1f\n", slots[i].slot, kTextureSlotImages[slots[i].slot],
                    slots[i].decode, slots[i].wait, slots[i].upload);
    return 0;
}
