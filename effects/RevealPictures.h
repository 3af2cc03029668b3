#pragma once
// The pictures of SVG reveal steps, made without GL so that they can be made off the main thread.
// What a step shows depends only on the document and the visits drawn as authored, so a raster
// of the first visits drawn as authored is kept and only newly revealed visits are added to it;
// a step's picture is a copy of it with the outlines drawn on top. Every drawing is split into
// horizontal bands drawn on the threads of a BandCrew, each pixel exactly as one pass over the
// whole raster draws it. Used from one thread at a time.

#include "effects/SvgReveal.h"
#include "framework/cairo/BandCrew.h"
#include "framework/cairo/SurfaceImage.h"
#include "framework/svg/Doc.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// One step as the caller asks for it: the document and the visitor's fields as made.
struct RevealRequest {
    fw::svg::DocRef doc;
    bool revealAll = false;  // an empty visitor: every node as authored
    SlowFillVisitor visitor{0, 0, nullptr, 1.0f, 0};

    // Whether the two requests make the same picture (the visitor's output pointer aside).
    bool sameStep(const RevealRequest& other) const;
};

struct RevealPicture {
    const fw::cairo::SurfaceImage* surface = nullptr;
    int index = -1;                   // which of the picture surfaces holds it
    std::optional<float> countOut;    // what the visitor wrote through its output, if anything
    bool complete = false;            // the whole document as authored
    int base = -1;                    // the picture it was compared with, or -1
    int firstChanged = 0, lastChanged = -1;  // rows that differ from `base`; none when first > last
    // What the surface held before this picture and what it holds now, each named by a number
    // that no other content of any surface has had (kBlack: a new surface), and the rows that
    // differ from what it held before. A copy of the surface kept elsewhere (a texture) that
    // holds `replaces` is brought up to this picture by these rows alone.
    std::uint64_t replaces = 0, content = 0;
    int firstRewritten = 0, lastRewritten = -1;
    double makeMs = 0;                // time to make it
    // Set by the taker's loader, if any (RevealAhead): the picture is also in the loader's own
    // copy of this surface, finished, and the time that took.
    bool loaded = false;
    double loadMs = 0;
};

class RevealPictures {
public:
    static constexpr int kWidth = 1920, kHeight = 1080;
    static constexpr int kPictures = 3;
    static constexpr int kBands = 16;
    static constexpr std::uint64_t kBlack = 0;  // the content of a surface not drawn into yet

    explicit RevealPictures(fw::cairo::BandCrew& bands) : mBands(bands), mScratch(static_cast<std::size_t>(bands.threads())) {}

    // Makes the picture of `request` into picture `into`, comparing it with picture `base`
    // (-1: none) row by row. `into` must not be the picture anyone else reads.
    RevealPicture make(const RevealRequest& request, int into, int base);

    // Makes every surface now and has the system find its pages, which a first step would
    // otherwise wait for. Raises fw::Exception when a surface cannot be made.
    void makeSurfaces();

private:
    struct LayerSpan {
        std::size_t first, last;  // visits of a group drawn in a layer of its own
    };

    void adopt(const fw::svg::DocRef& doc);
    std::size_t safeCut(std::size_t wanted) const;
    fw::cairo::SurfaceImage& picture(int index);
    fw::cairo::SurfaceImage& scratch(int thread);

    fw::cairo::BandCrew& mBands;
    fw::svg::DocRef mDoc;
    std::vector<LayerSpan> mLayers;
    std::size_t mTotalVisits = 0;
    std::optional<fw::cairo::SurfaceImage> mAuthored;  // visits 1..mAuthoredVisits as authored
    bool mAuthoredValid = false;                       // false: holds another document's visits
    std::size_t mAuthoredVisits = 0;
    std::array<std::optional<fw::cairo::SurfaceImage>, kPictures> mPictures;
    std::array<std::uint64_t, kPictures> mContents{};  // what each picture surface holds
    std::uint64_t mLastContent = kBlack;
    std::vector<std::optional<fw::cairo::SurfaceImage>> mScratch;  // one for each thread of the crew
};
