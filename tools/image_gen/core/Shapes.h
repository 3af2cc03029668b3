#pragma once
// Anti-aliased shape rasterisers. Each shape is a signed distance in pixels (negative inside);
// coverage is the distance clamped over one pixel, which gives clean edges at any size.

#include <span>

#include "core/Canvas.h"

namespace imagegen {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    Rect inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

// Signed distances, usable on their own to build other shapes.
float sdRoundedRect(Vec2 p, Rect r, float radius);
float sdSegment(Vec2 p, Vec2 a, Vec2 b);
float sdPolygon(Vec2 p, std::span<const Vec2> vertices);

// Composites `color` over the pixels inside `bounds`, each with coverage(pixel centre) in [0, 1].
template <class Coverage>
void fillCoverage(Canvas& canvas, Rect bounds, Color color, Coverage&& coverage);

// Composites `color` over the pixels inside `bounds` with coverage from the signed distance.
template <class Distance>
void fillDistance(Canvas& canvas, Rect bounds, Color color, Distance&& distance);

void fillRect(Canvas& canvas, Rect r, Color color);
void fillRoundedRect(Canvas& canvas, Rect r, float radius, Color color);
void strokeRoundedRect(Canvas& canvas, Rect r, float radius, float lineWidth, Color color);
void fillCircle(Canvas& canvas, Vec2 c, float radius, Color color);
void strokeCircle(Canvas& canvas, Vec2 c, float radius, float lineWidth, Color color);
// Arc from angle a0 to a1 (radians, a0 < a1, clockwise on screen since y points down).
void strokeArc(Canvas& canvas, Vec2 c, float radius, float a0, float a1, float lineWidth, Color color);
void drawLine(Canvas& canvas, Vec2 a, Vec2 b, float lineWidth, Color color);
void fillPolygon(Canvas& canvas, std::span<const Vec2> vertices, Color color);

// Adds a soft light falling off as 1 / (1 + (d / radius)^2), cut off at a few radii.
void addGlow(Canvas& canvas, Vec2 c, float radius, Color color, float intensity);

}  // namespace imagegen

#include "core/ShapesImpl.h"
