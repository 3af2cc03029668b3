// Surface materials: pad concrete, wooden planks, riveted plates, heat-shield tiles, hazard stripes.

#include <cmath>

#include "core/Cellular.h"
#include "core/ColorRamp.h"
#include "core/Hash.h"
#include "core/Noise.h"
#include "core/Rng.h"
#include "core/Shapes.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"

namespace imagegen {
namespace {

// Thin bright scratches at random angles, mostly short.
void scratch(Canvas& canvas, std::uint64_t seed, int count, float maxLength, Color color) {
    // A private Rng from the seed, so the scratches do not depend on any other random drawing.
    Rng rng(seed);
    const Vec2 size = canvas.size();
    for (int i = 0; i < count; ++i) {
        const Vec2 a{rng.uniform(0, size.x), rng.uniform(0, size.y)};
        const float angle = rng.uniform(0, kTau);
        // Squaring the unit draw biases lengths toward short; the + 4 sets a minimum length.
        const float len = maxLength * std::pow(rng.unit(), 2.0f) + 4.0f;
        const Vec2 b = a + Vec2{std::cos(angle), std::sin(angle)} * len;
        drawLine(canvas, a, b, rng.uniform(0.6f, 1.4f), withAlpha(color, color.a * rng.uniform(0.3f, 1.0f)));
    }
}

// A domed rivet head lit from the upper left.
void rivet(Canvas& canvas, Vec2 c, float r) {
    // Shadow offset down and to the right, then the head, then a highlight up and to the left.
    fillCircle(canvas, c + Vec2{r * 0.25f, r * 0.3f}, r * 1.1f, Color{0, 0, 0, 0.45f});
    fillCircle(canvas, c, r, hex(0x8a8e92));
    fillCircle(canvas, c - Vec2{r * 0.25f, r * 0.25f}, r * 0.55f, hex(0xc9ccd0, 0.8f));
}

}  // namespace

void paintConcrete(Canvas& canvas) {
    // Slabs are half the canvas height across.
    const float slab = canvas.size().y / 2.0f;
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y);
        // q is measured in canvas heights, so the stains and the scorch keep their place at any
        // resolution.
        const Vec2 q = p / canvas.size().y;
        const float mottling = fbm(Basis::Gradient, q * 4.0f, 1001, {6, 0.55f});
        const float pores = fbm(Basis::Value, p * 0.35f, 1002, {2, 0.5f});
        const float stain = smoothstep(0.1f, 0.5f, fbm(Basis::Gradient, q * 2.0f + Vec2{4, 1}, 1003, {5, 0.5f}));
        Color c = hex(0x9d9a93) * (0.92f + 0.12f * mottling + 0.06f * pores);
        c = c * (1.0f - 0.25f * stain);
        // Scorch spreading from where the exhaust hit the pad.
        const float burn = std::exp(-length(q - Vec2{1.1f, 0.85f}) * 2.2f) * (0.7f + 0.3f * mottling);
        // The scorch falls off exponentially with distance from (1.1, 0.85) in height units,
        // blending up to full soot colour near that point.
        c = lerp(c, hex(0x2a2622), clamp01(burn * 1.1f));
        // Expansion joints between slabs.
        const float jx = std::fabs(std::fmod(p.x + slab * 0.3f, slab) - slab * 0.5f);
        const float jy = std::fabs(std::fmod(p.y + slab * 0.7f, slab) - slab * 0.5f);
        const float joint = std::max(smoothstep(slab * 0.5f - 3.0f, slab * 0.5f - 1.0f, jx),
                                     smoothstep(slab * 0.5f - 3.0f, slab * 0.5f - 1.0f, jy));
        return lerp(c, hex(0x2c2a28), joint * 0.85f);
    });
    // Hairline cracks wandering off the joints.
    Rng rng(1005);
    // Fourteen cracks, each 20 segments of 4 to 10 px, turning up to 0.6 rad per segment.
    for (int i = 0; i < 14; ++i) {
        Vec2 a{rng.uniform(0, canvas.size().x), rng.uniform(0, canvas.size().y)};
        float angle = rng.uniform(0, kTau);
        for (int s = 0; s < 20; ++s) {
            angle += rng.uniform(-0.6f, 0.6f);
            const Vec2 b = a + Vec2{std::cos(angle), std::sin(angle)} * rng.uniform(4.0f, 10.0f);
            drawLine(canvas, a, b, 0.9f, hex(0x3a3733, 0.7f));
            a = b;
        }
    }
}

void paintWoodPlanks(Canvas& canvas) {
    // Six rows of planks down the canvas height.
    const float plank = canvas.size().y / 6.0f;
    const ColorRamp grain{{0.0f, hex(0x5a3519)}, {0.45f, hex(0x8a5a30)}, {0.7f, hex(0xa8743f)}, {1.0f, hex(0x6e4322)}};
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y);
        const int row = static_cast<int>(p.y / plank);
        // Planks are laid in staggered lengths; each board has its own log, offset and tone.
        const float offset = unitFloat(hash2(row, 0, 1011)) * 600.0f;
        const float boardLen = 420.0f;
        const int board = static_cast<int>(std::floor((p.x + offset) / boardLen));
        // Hashing the row with the board index gives every 420 px board its own id for tone, grain
        // and ring offset.
        const std::uint32_t id = hash2(row, board, 1013);
        const float along = (p.x + offset) / 90.0f;
        const float across = (p.y - static_cast<float>(row) * plank) / plank;
        const float wobble = fbm(Basis::Gradient, {along * 0.35f, across * 2.0f + unitFloat(id) * 10.0f}, 1015, {4, 0.5f});
        // Ring stripes come from fract of a warped distance across the plank; the id term shifts
        // each board's rings.
        const float rings = fract((across * 3.0f + wobble * 1.6f + unitFloat(mix32(id)) * 5.0f) * 2.5f);
        const float fibres = fbm(Basis::Value, {along * 6.0f, across * 60.0f}, 1017, {3, 0.5f});
        // Each board's tone varies from 0.85 to 1.15.
        Color c = grain(std::pow(rings, 0.7f)) * (0.9f + 0.12f * fibres) * (0.85f + 0.3f * unitFloat(mix32(id + 3)));
        // Dark seams between planks and at the board ends.
        const float seamY = std::min(across, 1.0f - across) * plank;
        // endX reaches boardLen/2 at the board ends, where the seam below turns dark.
        const float endX = std::fabs(fract((p.x + offset) / boardLen) - 0.5f) * boardLen;
        // Takes the stronger of two seams: the long edges within about 2.5 px, and the board ends
        // within the last 2 px.
        const float seam = std::max(1.0f - smoothstep(0.5f, 2.5f, seamY), smoothstep(boardLen * 0.5f - 2.0f, boardLen * 0.5f - 0.5f, endX));
        return lerp(c, hex(0x1e120a), seam * 0.9f);
    });
}

void paintRivetedPlates(Canvas& canvas) {
    const Vec2 size = canvas.size();
    // A grid of 5 by 4 plates.
    const float plateW = size.x / 5.0f, plateH = size.y / 4.0f;
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y);
        const int px = static_cast<int>(p.x / plateW), py = static_cast<int>(p.y / plateH);
        const std::uint32_t id = hash2(px, py, 1021);
        // Brushed finish: noise stretched along each plate's brushing direction.
        const bool across = (id & 1U) != 0;
        const Vec2 brush = across ? Vec2{p.x * 0.004f, p.y * 0.4f} : Vec2{p.x * 0.4f, p.y * 0.004f};
        const float brushed = fbm(Basis::Value, brush, 1023, {3, 0.5f});
        const float wear = fbm(Basis::Gradient, p / size.y * 5.0f, 1025, {5, 0.5f});
        const float tone = 0.85f + 0.2f * unitFloat(id);
        Color c = hex(0x7a7f85) * (tone * (0.92f + 0.08f * brushed + 0.1f * wear));
        // Grime gathers toward the seams.
        const float lx = p.x - static_cast<float>(px) * plateW, ly = p.y - static_cast<float>(py) * plateH;
        // Distance to the nearest edge of this plate.
        const float edge = std::min(std::min(lx, plateW - lx), std::min(ly, plateH - ly));
        // Darkens to 0.75 at the seam and recovers to full brightness 60 px in.
        c = c * (0.75f + 0.25f * smoothstep(0.0f, 60.0f, edge));
        // The seam itself: a dark groove with a bright lip on its lower right.
        if (edge < 3.0f) c = hex(0x1a1c1e);
        else if (edge < 5.0f && (lx < 5.0f || ly < 5.0f)) c = c * 1.25f;
        // Rust appears only where wear is high and within 50 px of a seam.
        const float rust = smoothstep(0.45f, 0.75f, wear) * (1.0f - smoothstep(0.0f, 50.0f, edge));
        return lerp(c, hex(0x6a3a1e), rust * 0.7f);
    });
    const float inset = 22.0f, pitch = 64.0f;
    // The -1 keeps a floating-point sum that lands just below the size from starting an extra row
    // or column.
    for (float py = 0; py < size.y - 1; py += plateH) {
        for (float px = 0; px < size.x - 1; px += plateW) {
            // Spaces the rivets so the span divides into a whole number of gaps near the pitch.
            // For plateW 384, the span of 340 gives 5 gaps of 68, so rivets sit at t = 22, 90, ...
            // 362; the + 0.5 keeps that last one despite rounding.
            for (float t = inset; t <= plateW - inset + 0.5f; t += (plateW - 2 * inset) / std::round((plateW - 2 * inset) / pitch)) {
                rivet(canvas, {px + t, py + inset}, 6.5f);
                rivet(canvas, {px + t, py + plateH - inset}, 6.5f);
            }
            // The side rivets start one pitch below the corner and stop more than half a pitch
            // above the bottom row, so they do not double up with the top and bottom rows.
            for (float t = inset + pitch; t < plateH - inset - pitch * 0.5f; t += pitch) {
                rivet(canvas, {px + inset, py + t}, 6.5f);
                rivet(canvas, {px + plateW - inset, py + t}, 6.5f);
            }
        }
    }
    // Scratches are drawn last, so they cross the rivets too.
    scratch(canvas, 1027, 900, 140.0f, hex(0xd8dce0, 0.35f));
}

void paintHeatShieldTiles(Canvas& canvas) {
    // Fourteen tile rows down the canvas height.
    const float tile = canvas.size().y / 14.0f;
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y);
        const int row = static_cast<int>(std::floor(p.y / tile));
        // Every other row is shifted half a tile, like brickwork.
        const float shift = (row & 1) ? tile * 0.5f : 0.0f;
        // The shift is added before the column is chosen, so odd rows get their own column ids and
        // local x.
        const int col = static_cast<int>(std::floor((p.x + shift) / tile));
        const std::uint32_t id = hash2(col, row, 1031);
        const float lx = p.x + shift - static_cast<float>(col) * tile, ly = p.y - static_cast<float>(row) * tile;
        // d is below zero inside the tile outline, with a 2.5 px margin on each side; the bevel
        // and gap blends rely on that sign.
        const float d = sdRoundedRect({lx, ly}, Rect{2.5f, 2.5f, tile - 5.0f, tile - 5.0f}, 5.0f);
        const float surface = fbm(Basis::Value, p * 0.08f, 1033, {4, 0.5f});
        const float scorch = 0.5f + 0.5f * fbm(Basis::Gradient, p / canvas.size().y * 3.0f, 1035, {4, 0.5f});
        // Tiles differ slightly in shade; a few replacements are noticeably fresher.
        float tone = 0.09f + 0.05f * unitFloat(id) + 0.03f * surface;
        // Ids whose mixed value falls under 0.04 get a clearly lighter tone.
        if (unitFloat(mix32(id)) < 0.04f) tone += 0.1f;
        tone *= 0.8f + 0.4f * scorch;
        // Bevel: the tile edges catch the light from above.
        const float bevel = 1.0f - smoothstep(-6.0f, 0.0f, d);
        // The top half of a tile is brightened and the bottom half darkened; both fade to nothing
        // within 6 px of the tile edge.
        const float highlight = (ly < tile * 0.5f ? 0.05f : -0.03f) * (1.0f - bevel);
        const Color tileColor = gray(tone + highlight);
        // Blends to the filler colour as d crosses from -0.5 to 1, giving soft gap edges.
        return lerp(tileColor, hex(0xc8c0b0) * 0.25f, smoothstep(-0.5f, 1.0f, d));  // gap filler
    });
}

void paintHazardStripes(Canvas& canvas) {
    const Vec2 size = canvas.size();
    // Five stripe periods per canvas height, running diagonally because x and y are summed.
    const float period = size.y / 5.0f;
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y);
        const float s = fract((p.x + p.y) / period);
        // Anti-aliased stripe edges: a pixel spans about 1/period of the stripe cycle per axis.
        const float aa = 1.4f / period;
        // Yellow fills the first half of each period; aa softens both edges over about 1.4 px.
        const float yellow = smoothstep(0.0f, aa, s) * (1.0f - smoothstep(0.5f, 0.5f + aa, s));
        const float dirt = fbm(Basis::Gradient, p / size.y * 6.0f, 1041, {6, 0.55f});
        // Chips appear where this finer noise rises past 0.35, and are fully bare at 0.55.
        const float chips = smoothstep(0.35f, 0.55f, fbm(Basis::Gradient, p / size.y * 14.0f, 1043, {4, 0.5f}));
        Color paint = lerp(hex(0x141414), hex(0xf2b81a), yellow);
        paint = paint * (0.85f + 0.2f * dirt);
        // Where the paint has chipped, bare steel shows through.
        const Color steel = hex(0x6d6a66) * (0.9f + 0.2f * dirt);
        return lerp(paint, steel, chips * 0.9f);
    });
    // Scratches are drawn over the paint, then four bolts go 40 px in from each corner.
    scratch(canvas, 1045, 500, 90.0f, hex(0xb0aca4, 0.5f));
    for (const Vec2 at : {Vec2{40, 40}, Vec2{size.x - 40, 40}, Vec2{40, size.y - 40}, Vec2{size.x - 40, size.y - 40}}) {
        fillCircle(canvas, at + Vec2{3, 4}, 17, Color{0, 0, 0, 0.5f});
        fillCircle(canvas, at, 16, hex(0x8c8a86));
        drawLine(canvas, at - Vec2{9, 0}, at + Vec2{9, 0}, 3.0f, hex(0x3a3836));
    }
}

}  // namespace imagegen
