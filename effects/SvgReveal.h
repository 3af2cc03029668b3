#pragma once
// The SVG reveal: the node visitor that draws the first nodes as authored and outlines the next,
// the reveal counter it advances, and the rasteriser that draws a document into a 1920x1080
// texture left bound on texture unit 1. Called on the main thread only, with the main GL context
// current; the pictures themselves are drawn on threads of their own (RevealAhead).

#include "framework/gl/Texture.h"
#include "framework/svg/Doc.h"
#include "framework/svg/Node.h"
#include "framework/svg/Style.h"

#include <functional>

struct SlowFillVisitor {
    float visitCount = 0;
    float revealLimit;
    float* revealOut;
    float areaBudget = 1.0f;
    float outlinedArea = 0;

    bool operator()(const fw::svg::Node& node, fw::svg::Style* style);
};

extern float gSvgRevealCount;
extern fw::gl::TextureRef gSvgTexture;

void renderSvgTexture(fw::svg::DocRef doc,
                      const std::function<bool(const fw::svg::Node&, fw::svg::Style*)>& visitor);

// Starts making, off the main thread, the picture that the first reveal step of a freshly loaded
// document will show; the step itself still comes when the per-frame update makes it.
void prepareSvgReveal(const fw::svg::DocRef& doc);

// What the last call of renderSvgTexture cost, in milliseconds: the wait on the main thread for
// its picture, the time the picture took to make (off the main thread, mostly before the call),
// and the upload. `drew` is false for a step that found the drawing complete on the texture
// already. For the benchmarks; nothing in the program reads it.
struct SvgRevealTimings {
    double waitMs = 0, makeMs = 0, uploadMs = 0;
    bool drew = false;
};
const SvgRevealTimings& lastSvgRevealTimings();
