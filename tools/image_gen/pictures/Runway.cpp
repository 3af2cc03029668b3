// Final approach: a runway seen from the cockpit, markings laid out in metres on the ground plane
// and projected, each stripe filtered by the pixel's footprint so distant markings do not shimmer.

#include <cmath>

#include "core/BlockFont.h"
#include "core/ColorRamp.h"
#include "core/Noise.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"

namespace imagegen {
namespace {

constexpr float kHalfWidth = 30.0f;        // runway half width, metres
constexpr float kThreshold = 120.0f;       // distance from the camera to the runway's start
constexpr float kLength = 3600.0f;

// Coverage of the interval [lo, hi] by a pixel of width `footprint` centred at v.
float coverage(float v, float lo, float hi, float footprint) {
    const float half = std::max(footprint, 1e-4f) * 0.5f;
    const float overlap = std::min(v + half, hi) - std::max(v - half, lo);
    return clamp01(overlap / (2.0f * half));
}

// White paint on the runway at ground position (x across, z along from the threshold).
float paintAt(float x, float z, float fx, float fz) {
    const float ax = std::fabs(x);
    float paint = 0;
    // Side stripes along both edges.
    paint = std::max(paint, coverage(ax, kHalfWidth - 2.0f, kHalfWidth - 1.0f, fx));
    // Threshold piano keys: eight bars each side of the centre.
    if (z > 6.0f && z < 60.0f) {
        const float key = std::fmod(ax, 3.6f);
        if (ax > 1.8f && ax < 28.0f) paint = std::max(paint, coverage(key, 0.0f, 1.8f, fx) * coverage(z, 6.0f, 60.0f, fz));
    }
    // Runway designator in block letters, 9 m cells so it reads from the approach.
    if (z > 80.0f && z < 80.0f + 7 * 4.5f) {
        const char* digits = "27";
        const float cellW = 2.4f, cellL = 4.5f;
        const float textW = 11.0f * cellW;
        const float u = (x + textW * 0.5f) / cellW;
        const int row = 6 - static_cast<int>((z - 80.0f) / cellL);  // far end of the letters is their top
        const int glyph = static_cast<int>(std::floor(u / 6.0f));
        const int col = static_cast<int>(std::floor(u)) - glyph * 6;
        if (glyph >= 0 && glyph < 2 && glyphCell(digits[glyph], col, row)) paint = std::max(paint, 0.95f);
    }
    // Touchdown zone bars and the dashed centre line.
    for (const float zone : {300.0f, 450.0f, 600.0f}) {
        const float along = coverage(z, zone, zone + 22.0f, fz);
        paint = std::max(paint, along * coverage(ax, 7.0f, 10.0f, fx));
        paint = std::max(paint, along * coverage(ax, 11.5f, 14.5f, fx));
    }
    if (z > 160.0f) {
        const float dash = std::fmod(z - 160.0f, 60.0f);
        paint = std::max(paint, coverage(x, -0.5f, 0.5f, fx) * coverage(dash, 0.0f, 36.0f, fz));
    }
    return paint;
}

}  // namespace

void paintRunway(Canvas& canvas) {
    const Vec2 size = canvas.size();
    const float horizon = size.y * 0.4f;
    const float focal = size.y * 1.1f;
    const float eyeHeight = 45.0f;
    const ColorRamp sky{{0.0f, hex(0x4d7fb8)}, {0.8f, hex(0xb7cde0)}, {1.0f, hex(0xdfe3e0)}};
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y);
        if (p.y <= horizon + 0.5f) {
            const float t = p.y / horizon;
            const Vec2 uv = p / size.y;
            const float cloud = smoothstep(0.1f, 0.5f, fbm(Basis::Gradient, {uv.x * 2.0f, uv.y * 7.0f}, 921, {5, 0.5f}));
            return lerp(sky(t), hex(0xf0f0f2), cloud * 0.6f * t);
        }
        // Back-project the pixel onto the ground plane.
        const float below = p.y - horizon;
        const float z = eyeHeight * focal / below - kThreshold;
        const float dist = z + kThreshold;
        const float gx = (p.x - size.x * 0.5f) * dist / focal;
        const float fx = dist / focal;                      // metres per pixel across
        const float fz = dist * dist / (eyeHeight * focal); // metres per pixel along
        const float grain = fbm(Basis::Gradient, {gx * 0.02f, dist * 0.006f}, 923, {5, 0.5f});
        const float fields = fbm(Basis::Value, {gx * 0.004f, dist * 0.002f}, 925, {3, 0.5f});
        Color ground = lerp(hex(0x4f6a33), hex(0x8a8a52), 0.5f + 0.5f * fields) * (0.85f + 0.25f * grain);
        const float onRunway = coverage(gx, -kHalfWidth, kHalfWidth, fx) * coverage(z, 0.0f, kLength, fz);
        if (onRunway > 0.0f) {
            const float tarmacGrain = fbm(Basis::Value, {gx * 0.3f, z * 0.05f}, 927, {3, 0.5f});
            // Rubber from landings darkens the touchdown zone.
            const float rubber = band(200.0f, 350.0f, 900.0f, 1200.0f, z) * (1.0f - smoothstep(8.0f, 18.0f, std::fabs(gx)));
            Color tarmac = hex(0x3c3d40) * (0.9f + 0.15f * tarmacGrain) * (1.0f - 0.35f * rubber);
            tarmac = lerp(tarmac, hex(0xe8e8e4), paintAt(gx, z, fx, fz));
            ground = lerp(ground, tarmac, onRunway);
        }
        // Edge lights every 60 m.
        if (z > 0 && z < kLength) {
            const float lightZ = std::fmod(z, 60.0f);
            const float lx = std::fabs(std::fabs(gx) - kHalfWidth - 1.5f) / std::max(fx, 0.35f);
            const float lz = std::min(lightZ, 60.0f - lightZ) / std::max(fz, 0.35f);
            ground = ground + hex(0xfff2c0) * (0.8f * std::exp(-(lx * lx + lz * lz) * 0.5f));
        }
        // Aerial haze toward the horizon.
        const float haze = 1.0f - std::exp(-dist / 5000.0f);
        return lerp(ground, hex(0xc9d3d8), haze);
    });
}

}  // namespace imagegen
