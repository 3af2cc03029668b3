/*
 * Defines signed distance functions for rounded rectangles, segments and polygons, which are
 * negative inside and positive outside. The fill and stroke routines pass a bounding rectangle and
 * a distance lambda to fillDistance. Strokes are made by taking the absolute distance to an
 * outline minus half the line width. addGlow writes light straight onto the canvas with a falloff
 * that reaches exactly zero six radii out.
 */
#include "core/Shapes.h"

#include <cmath>

namespace imagegen {
namespace {

Rect boundsOf(Vec2 c, float extent) { return {c.x - extent, c.y - extent, 2 * extent, 2 * extent}; }

}  // namespace

// Shrinking the half extents by the radius rounds the corners. In a 10x10 rect with radius 0, the
// centre gives -5 and a point 7 units right of the centre gives 2.
float sdRoundedRect(Vec2 p, Rect r, float radius) {
    const Vec2 c = r.center();
    const float hx = r.w * 0.5f - radius, hy = r.h * 0.5f - radius;
    const float qx = std::fabs(p.x - c.x) - hx, qy = std::fabs(p.y - c.y) - hy;
    const float outside = length(Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)});
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float sdSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = dot(ba, ba);
    // A zero-length segment is treated as the point a.
    const float h = len2 > 0 ? clamp01(dot(pa, ba) / len2) : 0.0f;
    return length(pa - ba * h);
}

float sdPolygon(Vec2 p, std::span<const Vec2> v) {
    // With fewer than three vertices there is no area, so the returned distance keeps every point
    // outside.
    if (v.size() < 3) return 1e9f;
    float d = dot(p - v[0], p - v[0]);
    bool inside = false;
    // j trails i and starts at the last vertex, so the closing edge is also measured and tested.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const float len2 = dot(e, e);
        const Vec2 b = w - e * (len2 > 0 ? clamp01(dot(w, e) / len2) : 0.0f);
        d = std::min(d, dot(b, b));
        // Even-odd crossing test on a ray toward +x.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    // The crossing parity gives the sign. The magnitude is the nearest-edge distance, taken as a
    // square root only once.
    return inside ? -std::sqrt(d) : std::sqrt(d);
}

void fillRect(Canvas& canvas, Rect r, Color color) { fillRoundedRect(canvas, r, 0.0f, color); }

void fillRoundedRect(Canvas& canvas, Rect r, float radius, Color color) {
    fillDistance(canvas, r, color, [&](Vec2 p) { return sdRoundedRect(p, r, radius); });
}

void strokeRoundedRect(Canvas& canvas, Rect r, float radius, float lineWidth, Color color) {
    // The bounds grow by a whole line width on each side, which covers the half-width that the
    // stroke extends past r.
    const Rect outer = r.inset(-lineWidth);
    fillDistance(canvas, outer, color,
                 [&](Vec2 p) { return std::fabs(sdRoundedRect(p, r, radius)) - lineWidth * 0.5f; });
}

void fillCircle(Canvas& canvas, Vec2 c, float radius, Color color) {
    fillDistance(canvas, boundsOf(c, radius), color, [&](Vec2 p) { return length(p - c) - radius; });
}

void strokeCircle(Canvas& canvas, Vec2 c, float radius, float lineWidth, Color color) {
    fillDistance(canvas, boundsOf(c, radius + lineWidth), color,
                 [&](Vec2 p) { return std::fabs(length(p - c) - radius) - lineWidth * 0.5f; });
}

void strokeArc(Canvas& canvas, Vec2 c, float radius, float a0, float a1, float lineWidth, Color color) {
    const Vec2 e0 = c + Vec2{std::cos(a0), std::sin(a0)} * radius;
    const Vec2 e1 = c + Vec2{std::cos(a1), std::sin(a1)} * radius;
    // Inside the arc's angular span the stroke is a ring. Outside it, the distance to the nearer
    // endpoint gives round caps.
    fillDistance(canvas, boundsOf(c, radius + lineWidth), color, [&](Vec2 p) {
        const Vec2 d = p - c;
        float angle = std::atan2(d.y, d.x);
        while (angle < a0) angle += kTau;
        if (angle <= a1) return std::fabs(length(d) - radius) - lineWidth * 0.5f;
        return std::min(length(p - e0), length(p - e1)) - lineWidth * 0.5f;
    });
}

void drawLine(Canvas& canvas, Vec2 a, Vec2 b, float lineWidth, Color color) {
    // A full line width of padding leaves room past each end for the half-width reach of the
    // stroke.
    const float pad = lineWidth;
    const Rect bounds{std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad, std::fabs(a.x - b.x) + 2 * pad,
                      std::fabs(a.y - b.y) + 2 * pad};
    fillDistance(canvas, bounds, color, [&](Vec2 p) { return sdSegment(p, a, b) - lineWidth * 0.5f; });
}

void fillPolygon(Canvas& canvas, std::span<const Vec2> vertices, Color color) {
    if (vertices.size() < 3) return;
    float minX = vertices[0].x, maxX = minX, minY = vertices[0].y, maxY = minY;
    for (const Vec2 v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    fillDistance(canvas, {minX, minY, maxX - minX, maxY - minY}, color,
                 [&](Vec2 p) { return sdPolygon(p, vertices); });
}

void addGlow(Canvas& canvas, Vec2 c, float radius, Color color, float intensity) {
    // The light is cut off at six radii. There q = 36, which is where the floor below comes from.
    const float extent = radius * 6.0f;
    // The loop is clipped to the canvas, so a glow centred off-canvas visits only the pixels that
    // are visible.
    const int x0 = std::max(0, static_cast<int>(c.x - extent)), x1 = std::min(canvas.width(), static_cast<int>(c.x + extent) + 1);
    const int y0 = std::max(0, static_cast<int>(c.y - extent)), y1 = std::min(canvas.height(), static_cast<int>(c.y + extent) + 1);
    // Subtracting the value at the cut-off radius lets the light fade to exactly zero there.
    const float floor = 1.0f / (1.0f + 36.0f);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Distances are measured from pixel centres.
            const Vec2 d = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - c;
            const float q = dot(d, d) / (radius * radius);
            // After subtracting the floor and dividing by (1 - floor), the centre pixel gets the
            // full intensity. At one radius, q = 1 gives about 0.49 of it.
            const float falloff = 1.0f / (1.0f + q) - floor;
            if (falloff > 0) canvas.addLight(x, y, color, intensity * falloff / (1.0f - floor));
        }
    }
}

}  // namespace imagegen
