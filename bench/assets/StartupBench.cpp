// Start-up's asset loading, step by step as setup makes it, on the real resources: the 42
// textures in slot order (decode, then upload), the pass-through program and SVG 112. Prints
// the median of several runs of each part (each column on its own, so the parts need not add up
// to the total exactly), its share of the whole, and the slots that cost most.
// Run on a display: DISPLAY=:N tarnvale_startup_bench [runs]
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
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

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

struct Run {
    std::array<double, kTextureSlotImages.size()> decode{};
    std::array<double, kTextureSlotImages.size()> upload{};
    double decodePng = 0, decodeJpeg = 0;
    int pngSlots = 0;
    double program = 0, svg = 0, total = 0;
};

bool isPng(const fw::DataSourceRef& source)
{
    return source->size() > 0 && source->bytes()[0] == 0x89;
}

// One start-up's worth; the textures stay alive until the end, as the slots keep them.
Run loadOnce()
{
    Run run;
    fw::gl::Texture::Format format;
    format.setWrap(GL_REPEAT, GL_REPEAT);
    format.setInternalFormat(GL_RGBA);
    std::vector<fw::gl::TextureRef> slots;

    const auto start = Clock::now();
    for (std::size_t slot = 0; slot < kTextureSlotImages.size(); ++slot) {
        auto t = Clock::now();
        const auto source = fw::app::loadResource(kTextureSlotImages[slot], "IMAGE");
        const auto image = fw::loadImage(source);
        run.decode[slot] = msSince(t);
        const bool png = isPng(source);
        (png ? run.decodePng : run.decodeJpeg) += run.decode[slot];
        run.pngSlots += png;
        t = Clock::now();
        slots.push_back(fw::gl::Texture::create(*image, format));
        glFinish();  // count the copy into the driver here, not in whatever comes next
        run.upload[slot] = msSince(t);
    }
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
    tarnvale::test::GlTestContext gl;
    std::vector<Run> samples;
    for (int i = 0; i < runs; ++i)
        samples.push_back(loadOnce());

    auto column = [&](auto pick) {
        std::vector<double> values;
        for (const Run& run : samples)
            values.push_back(pick(run));
        return median(values);
    };
    const double total = column([](const Run& r) { return r.total; });
    const double decode = column([](const Run& r) { return std::accumulate(r.decode.begin(), r.decode.end(), 0.0); });
    const double upload = column([](const Run& r) { return std::accumulate(r.upload.begin(), r.upload.end(), 0.0); });
    const double png = column([](const Run& r) { return r.decodePng; });
    const double jpeg = column([](const Run& r) { return r.decodeJpeg; });
    const double program = column([](const Run& r) { return r.program; });
    const double svg = column([](const Run& r) { return r.svg; });
    const double rest = column([](const Run& r) {
        return r.total - std::accumulate(r.decode.begin(), r.decode.end(), 0.0) -
               std::accumulate(r.upload.begin(), r.upload.end(), 0.0);
    });

    std::printf("start-up asset loading, median of %d runs (ms); rest = total - decode - upload\n", runs);
    std::printf("  %-34s %9.1f  100.0%%\n", "total", total);
    std::printf("  %-34s %9.1f  %5.1f%%\n", "decode, 42 images", decode, 100 * decode / total);
    const int pngSlots = samples.front().pngSlots;
    const int jpegSlots = int(kTextureSlotImages.size()) - pngSlots;
    char label[64];
    std::snprintf(label, sizeof label, "of which PNG (%d slots)", pngSlots);
    std::printf("    %-32s %9.1f\n", label, png);
    std::snprintf(label, sizeof label, "of which JPEG (%d slots)", jpegSlots);
    std::printf("    %-32s %9.1f\n", label, jpeg);
    std::printf("  %-34s %9.1f  %5.1f%%\n", "upload, 42 textures", upload, 100 * upload / total);
    std::printf("  %-34s %9.1f  %5.1f%%\n", "rest", rest, 100 * rest / total);
    std::printf("    %-32s %9.1f\n", "pass-through program", program);
    std::printf("    %-32s %9.1f\n", "SVG 112 parse", svg);

    struct Slot {
        std::size_t slot;
        double decode, upload;
    };
    std::vector<Slot> slots;
    for (std::size_t s = 0; s < kTextureSlotImages.size(); ++s)
        slots.push_back({s, column([s](const Run& r) { return r.decode[s]; }),
                         column([s](const Run& r) { return r.upload[s]; })});
    std::sort(slots.begin(), slots.end(),
              [](const Slot& a, const Slot& b) { return a.decode + a.upload > b.decode + b.upload; });
    std::printf("costliest slots (median ms)\n  slot  IMAGE   decode   upload\n");
    for (std::size_t i = 0; i < 6; ++i)
        std::printf("  %4zu  %5d  %7.1f  %7.1f\n", slots[i].slot, kTextureSlotImages[slots[i].slot],
                    slots[i].decode, slots[i].upload);
    return 0;
}
