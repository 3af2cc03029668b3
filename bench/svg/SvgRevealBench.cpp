// Times reveal steps of the program's three drawings at 1920x1080 in three phases (the first
// steps, half revealed, fully revealed): median and 99th percentile of the whole step on the
// main thread and of its parts (the wait for its picture, the picture's making and its loading
// into a texture on the reveal's own threads, the upload on the main thread). Paced as the
// program paces them: the document is loaded one frame before the first step (the least lead the
// per-frame update gives), or a second before it (as update reads it ahead of the switch), and the
// steps follow each other every third frame. The same steps back to back, where each waits for its
// whole picture, show the cost without the lead. Then a full redraw (new surface, whole document
// in one pass, new texture) as every step would cost without the kept raster and the bands, and
// rsvg-convert rendering the same document at the same size.
//
// The machine's stalls are watched (bench/support/StallWatch.h): the last columns give the steps
// with no stall seen in their span (from the step before, or the document's loading, to their
// end), and their p99.
//
// Usage: DISPLAY=:N svg_reveal_bench [main]
// The pictures are loaded ahead in the reveal's own context, as setup starts it in the program;
// with "main", the main thread uploads them, as it does where that context cannot be made.

#include "bench/support/StallWatch.h"
#include "effects/SvgReveal.h"

#include "framework/cairo/Context.h"
#include "framework/cairo/SurfaceImage.h"
#include "framework/cairo/SvgRendererCairo.h"

#include "tests/support/GlTestContext.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Sample {
    double total, wait, make, load, upload;
    Clock::time_point from, to;  // the span of the step's work, its picture's making included
};

constexpr auto kFrame = std::chrono::microseconds(16667);

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void report(const std::string& doc, const std::string& phase, const std::vector<Sample>& samples,
            const std::vector<StallWatch::Span>& stalls)
{
    std::vector<double> unstalled;
    for (const Sample& s : samples)
        if (StallWatch::overlapMs(stalls, s.from, s.to) == 0)
            unstalled.push_back(s.total);
    auto column = [&](double Sample::*field) {
        std::vector<double> v;
        for (const Sample& s : samples)
            v.push_back(s.*field);
        return std::pair{percentile(v, 0.5), percentile(v, 0.99)};
    };
    const auto [t50, t99] = column(&Sample::total);
    const auto [w50, w99] = column(&Sample::wait);
    const auto [m50, m99] = column(&Sample::make);
    const auto [l50, l99] = column(&Sample::load);
    const auto [u50, u99] = column(&Sample::upload);
    std::printf("%-28s %-20s %5zu  %7.2f %7.2f | %6.2f %6.2f | %6.2f %6.2f | %6.2f %6.2f | %6.2f %6.2f | %5zu %7.2f\n",
                doc.c_str(), phase.c_str(), samples.size(), t50, t99, w50, w99, m50, m99, l50, l99, u50, u99,
                unstalled.size(), unstalled.empty() ? 0.0 : percentile(unstalled, 0.99));
}

// Steps as the per-frame update makes them, `count` of them from the reveal count `start`, on a
// freshly read document (so the first of them builds the kept raster); `skip` steps are warm-up.
// Paced: the document is loaded `lead` before the first step (one frame where update loads it at
// the take, a second where it reads it ahead of the switch), and the steps come every third
// frame; otherwise they follow each other at once.
std::vector<Sample> revealSteps(const fs::path& file, float start, int count, int skip, int repeats, bool paced,
                                Clock::duration lead = kFrame)
{
    std::vector<Sample> samples;
    for (int r = 0; r < repeats; ++r) {
        const auto doc = fw::svg::Doc::create(fw::loadFile(file));
        gSvgRevealCount = start;
        if (start == 0)
            prepareSvgReveal(doc);  // what update does after loading a document
        Clock::time_point from = Clock::now();
        auto next = from + lead;
        for (int i = 0; i < count + skip; ++i) {
            if (paced)
                std::this_thread::sleep_until(next);
            const auto t0 = Clock::now();
            renderSvgTexture(doc, SlowFillVisitor{0, gSvgRevealCount, &gSvgRevealCount, 1.0f, 0});
            glFinish();
            const double total = ms(Clock::now() - t0);
            next = t0 + 3 * kFrame;
            const SvgRevealTimings& t = lastSvgRevealTimings();
            if (i >= skip)
                samples.push_back({total, t.waitMs, t.makeMs, t.loadMs, t.uploadMs, from, Clock::now()});
            from = t0;
        }
    }
    return samples;
}

// What every step cost before: a new surface, the whole document, a new texture.
std::vector<Sample> fullRedraws(const fs::path& file, float start, int count)
{
    const auto doc = fw::svg::Doc::create(fw::loadFile(file));
    float reveal = start;
    std::vector<Sample> samples;
    fw::gl::TextureRef texture;
    for (int i = 0; i < count; ++i) {
        const auto t0 = Clock::now();
        fw::cairo::SurfaceImage surface(1920, 1080, false);
        {
            fw::cairo::Context context(surface);
            fw::cairo::SvgRendererCairo renderer(context);
            renderer.setVisitor(SlowFillVisitor{0, reveal, &reveal, 1.0f, 0});
            doc->render(renderer);
        }
        surface.flush();
        const auto t1 = Clock::now();
        texture = fw::gl::Texture::create(surface.getImageSource());
        texture->setWrapS(GL_REPEAT);
        texture->setWrapT(GL_REPEAT);
        texture->bind(1);
        glFinish();
        const auto t2 = Clock::now();
        samples.push_back({ms(t2 - t0), 0, ms(t1 - t0), 0, ms(t2 - t1), t0, t2});
    }
    return samples;
}

double rsvgMedian(const fs::path& file, int runs)
{
    if (std::string(RSVG_CONVERT).empty())
        return 0;
    const fs::path out = fs::temp_directory_path() / ("svg-bench-" + std::to_string(::getpid()) + ".png");
    const std::string command = std::string("'") + RSVG_CONVERT + "' -w 1920 -h 1080 -b black -o '" + out.string() +
                                "' '" + file.string() + "'";
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        if (std::system(command.c_str()) != 0)
            return 0;
        times.push_back(ms(Clock::now() - t0));
    }
    fs::remove(out);
    return percentile(times, 0.5);
}

// The first step of each fresh document in runs of 20 steps: step, wait, make, load.
void printFirstOfEach(const std::vector<Sample>& steps)
{
    std::printf("%-28s   each document's first step (step/wait/make/load ms):", "");
    for (std::size_t i = 0; i < steps.size(); i += 20)
        std::printf(" %.1f/%.1f/%.1f/%.1f", steps[i].total, steps[i].wait, steps[i].make, steps[i].load);
    std::printf("\n");
}

std::size_t visitsOf(const fs::path& file)
{
    const auto doc = fw::svg::Doc::create(fw::loadFile(file));
    std::size_t visits = 0;
    std::function<void(const fw::svg::Node&)> count = [&](const fw::svg::Node& n) {
        if (const auto* g = n.asGroup())
            for (const auto& child : g->getChildren()) {
                ++visits;
                count(*child);
            }
    };
    count(*doc);
    return visits;
}

} // namespace

int main(int argc, char** argv)
{
    tarnvale::test::GlTestContext gl(64, 36);
    StallWatch watch;
    const bool uploadsAhead = !(argc > 1 && std::string(argv[1]) == "main");
    const auto startStart = Clock::now();
    if (uploadsAhead && !startSvgRevealUploads(gl.window())) {
        std::fprintf(stderr, "The reveal's upload context cannot be made.\n");
        return 1;
    }
    if (uploadsAhead)
        std::printf("Pictures loaded into textures ahead, in the reveal's own context (made and its threads "
                    "started in %.2f ms on the main thread)\n",
                    ms(Clock::now() - startStart));
    else
        std::printf("Pictures uploaded on the main thread\n");
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(SVG_RESOURCE_DIR))
        if (entry.path().extension() == ".svg")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    // The reveal's threads make their surfaces and textures as they start, which setup does long
    // before the first SVG row: an untimed reveal of the first drawing gives the steps that lead.
    revealSteps(files.front(), 0, 5, 0, 1, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    std::printf("%-28s %-20s %5s  %15s | %13s | %13s | %13s | %13s | %13s\n", "drawing", "phase", "n",
                "step median p99", "wait", "make", "load ahead", "upload", "no stall: n p99");
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        const auto visits = static_cast<float>(visitsOf(file));
        const float half = std::max(0.0f, std::floor(visits / 2));
        const auto firstSteps = revealSteps(file, 0, 20, 0, 10, true);
        report(name, "first steps", firstSteps, watch.seen());
        // The first step of each fresh document, which has the least lead: step, wait, make, load.
        printFirstOfEach(firstSteps);
        const auto readAhead = revealSteps(file, 0, 20, 0, 10, true, std::chrono::seconds(1));
        report(name, "first, read ahead", readAhead, watch.seen());
        printFirstOfEach(readAhead);
        const auto halfRevealed = revealSteps(file, half, 20, 1, 10, true);
        report(name, "half revealed", halfRevealed, watch.seen());
        const auto fullyRevealed = revealSteps(file, visits, 100, 1, 2, true);
        report(name, "fully revealed", fullyRevealed, watch.seen());
        const auto unpacedFirst = revealSteps(file, 0, 20, 0, 10, false);
        report(name, "unpaced: first", unpacedFirst, watch.seen());
        const auto unpacedHalf = revealSteps(file, half, 20, 1, 10, false);
        report(name, "unpaced: half", unpacedHalf, watch.seen());
        const auto fullFirst = fullRedraws(file, 0, 40);
        const auto fullHalf = fullRedraws(file, half, 40);
        const auto fullAll = fullRedraws(file, visits, 40);
        report(name, "full: first", fullFirst, watch.seen());
        report(name, "full: half", fullHalf, watch.seen());
        report(name, "full: all", fullAll, watch.seen());
        const double rsvg = rsvgMedian(file, 10);
        std::vector<double> all;
        for (const Sample& s : fullAll)
            all.push_back(s.total);
        if (rsvg > 0)
            std::printf("%-28s rsvg-convert -w 1920 -h 1080 (process, PNG written): median %.1f ms; "
                        "full redraw / rsvg = %.2f\n",
                        name.c_str(), rsvg, percentile(all, 0.5) / rsvg);
    }
    endSvgReveal();
    return 0;
}
