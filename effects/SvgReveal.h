#pragma once
// The SVG reveal: the node visitor that draws the first nodes as authored and outlines the next,
// the reveal counter it advances, and the rasteriser that draws a document into a 1920x1080
// texture left bound on texture unit 1. Called on the main thread only, with the main GL context
// current; the pictures themselves are drawn on threads of their own (RevealAhead), and loaded
// into textures there too once startSvgRevealUploads has made their context (RevealTextures).

#include "framework/gl/Texture.h"
#include "framework/svg/Doc.h"
#include "framework/svg/Node.h"
#include "framework/svg/Style.h"
#include "platform/GlContext.h"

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

// Whether the texture shows the whole of `doc`: its reveal has nothing left to draw.
bool isSvgRevealComplete(const fw::svg::DocRef& doc);

// Makes the reveal's threads anew, their pictures loaded into textures off the main thread in an
// OpenGL context of their own that shares objects with the main one, which must be current on
// the calling thread and stays current. False when that context cannot be made (nothing of it is
// left behind): the main thread then uploads each step's picture itself, as it does without this
// call, to the same effect. A worker that cannot make the context current falls back the same way.
bool startSvgRevealUploads(platform::DeviceContext dc);
// Ends the reveal's threads and their context; before the main context goes, which must be
// current. gSvgTexture stays as it is; a later step starts the threads again, uploading itself.
void endSvgReveal();

// What the last call of renderSvgTexture cost, in milliseconds: the wait on the main thread for
// its picture, the time the picture took to make and to load into its texture (both off the main
// thread, mostly before the call), and the upload on the main thread where it was not loaded
// ahead. `drew` is false for a step that found the drawing complete on the texture already. For
// the benchmarks; nothing in the program reads it.
struct SvgRevealTimings {
    double waitMs = 0, makeMs = 0, loadMs = 0, uploadMs = 0;
    bool drew = false, loadedAhead = false;
};
const SvgRevealTimings& lastSvgRevealTimings();
