#pragma once
// The SVG reveal: the node visitor that draws the first nodes as authored and outlines the next,
// the reveal counter it advances, and the rasteriser that draws a document into a 1920x1080
// texture left bound on texture unit 1. Main thread only, with the main GL context current.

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

// Where the last call of renderSvgTexture spent its time, in milliseconds: drawing, copying the
// kept raster, and making the texture. For the benchmarks; nothing in the program reads it.
struct SvgRevealTimings {
    double rasterMs = 0, copyMs = 0, uploadMs = 0;
};
const SvgRevealTimings& lastSvgRevealTimings();
