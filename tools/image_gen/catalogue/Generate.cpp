/*
 * Turns catalogue entries into encoded files. renderPicture paints a fresh canvas, quantizes it to
 * the encoding's channel count and encodes it as PNG or JPEG, adding text only when the entry has
 * a comment. generateAll filters and orders the entries, then runs a small pool of threads that
 * take pictures from a shared counter and write each result under every id. It collects one
 * message per failure.
 */
#include "catalogue/Generate.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "encode/FileWriter.h"
#include "encode/JpegEncoder.h"
#include "encode/PngEncoder.h"
#include "encode/Quantize.h"

namespace imagegen {
namespace {

// This is written as the PNG Software text, and only alongside a comment.
constexpr std::string_view kSoftware = "tarnvale_image_gen";

bool isPng(Encoding e) { return e == Encoding::PngRgba || e == Encoding::PngRgb; }

}  // namespace

std::vector<std::uint8_t> renderPicture(const Picture& picture) {
    Canvas canvas(picture.width, picture.height);
    picture.paint(canvas);
    if (isPng(picture.encoding)) {
        PngOptions options;
        options.channels = picture.encoding == Encoding::PngRgba ? 4 : 3;
        // Pictures without a comment get no text chunks at all, not even Software.
        if (!picture.comment.empty()) {
            options.texts.push_back({"Software", std::string(kSoftware)});
            options.texts.push_back({"Comment", std::string(picture.comment)});
        }
        return encodePng(quantize(canvas, options.channels), picture.width, picture.height, options);
    }
    JpegOptions options;
    // Only JpegProgressive asks for a progressive scan.
    options.progressive = picture.encoding == Encoding::JpegProgressive;
    if (!picture.comment.empty()) options.comment = std::string(picture.comment);
    // JPEG is always quantized to three channels, so any alpha the painter drew is dropped.
    return encodeJpeg(quantize(canvas, 3), picture.width, picture.height, options);
}

std::vector<std::string> generateAll(const std::filesystem::path& outDir, const std::vector<int>& onlyIds) {
    const std::vector<Picture>& pictures = catalogue();
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // An entry is kept when any one of its ids is requested. Asking for 145 alone still writes
        // both IMAGE-132.jpg and IMAGE-145.jpg.
        const bool wanted = onlyIds.empty() || std::any_of(pictures[i].ids.begin(), pictures[i].ids.end(), [&](int id) {
                                return std::find(onlyIds.begin(), onlyIds.end(), id) != onlyIds.end();
                            });
        if (wanted) order.push_back(i);
    }
    // Largest first, so the long jobs start early and the small ones fill the gaps at the end.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Areas are compared as long. The 4288x2844 moon map, about 12.2 million pixels, sorts
        // first.
        return static_cast<long>(pictures[a].width) * pictures[a].height >
               static_cast<long>(pictures[b].width) * pictures[b].height;
    });

    // A shared cursor into `order`: each fetch_add hands one picture to exactly one worker.
    std::atomic<std::size_t> next{0};
    std::mutex failuresMutex;
    std::vector<std::string> failures;
    auto work = [&] {
        // A worker stops once the cursor passes the end. Extra increments after that are harmless.
        for (std::size_t i = next.fetch_add(1); i < order.size(); i = next.fetch_add(1)) {
            const Picture& picture = pictures[order[i]];
            try {
                const std::vector<std::uint8_t> bytes = renderPicture(picture);
                for (const int id : picture.ids) writeFile(outDir / fileName(id, picture.encoding), bytes);
            } catch (const std::exception& e) {
                // Several workers can fail at once, so the vector is guarded.
                const std::lock_guard lock(failuresMutex);
                failures.push_back(fileName(picture.ids.front(), picture.encoding) + ": " + e.what());
            }
        }
    };
    {
        // Pictures also paint their rows in parallel, so a few pictures at a time keep every core
        // busy without holding too many large canvases in memory.
        const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 2U, 6U);
        // jthreads join when the vector is destroyed at the end of this block, so every worker has
        // finished before the failures are sorted.
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < workers; ++i) threads.emplace_back(work);
    }
    // Failures arrive in completion order, which varies from run to run. Sorting makes the report
    // repeatable.
    std::sort(failures.begin(), failures.end());
    return failures;
}

}  // namespace imagegen
