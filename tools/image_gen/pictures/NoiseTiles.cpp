// Noise textures for shaders: each spans whole noise periods so it repeats without a seam.

#include "core/Cellular.h"
#include "core/ColorRamp.h"
#include "core/Hash.h"
#include "core/Noise.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"

namespace imagegen {

// Each channel pairs its frequency with an equal period (8 with {8, 8}, 4 with {4, 4}), so every
// lattice wraps exactly once across the tile.
void paintNoiseChannels(Canvas& canvas) {
    canvas.shade([&](int x, int y) {
        const Vec2 uv = unitCoords(canvas, x, y);
        const float value = fbm(Basis::Value, uv * 8.0f, 11, {5, 0.5f}, {8, 8});
        const float gradient = fbm(Basis::Gradient, uv * 4.0f, 23, {6, 0.55f}, {4, 4});
        const CellSample cells = worley(uv * 8.0f, 37, {8, 8});
        const float crest = ridged(uv * 4.0f, 41, {5, 0.5f}, {4, 4});
        // The two fbm channels are centred on 0.5 and scaled before clamping. The Worley distance
        // is divided by 0.85, so points near a feature point read dark. The ridged value goes into
        // alpha, only clamped.
        return Color{clamp01(0.5f + 0.8f * value), clamp01(0.5f + 1.1f * gradient), clamp01(cells.f1 / 0.85f),
                     clamp01(crest)};
    });
}

void paintCobbleTile(Canvas& canvas) {
    constexpr int kCells = 8;
    const ColorRamp mortar{{0.0f, hex(0x2b2722)}, {1.0f, hex(0x4a4239)}};
    canvas.shade([&](int x, int y) {
        const Vec2 uv = unitCoords(canvas, x, y);
        // Stones are laid on an 8 x 8 cell grid, and the Worley period is also kCells, so the
        // joints line up across tile edges.
        const Vec2 p = uv * static_cast<float>(kCells);
        // A gentle warp keeps the stones from looking like a Voronoi diagram.
        const Vec2 warp{fbm(Basis::Gradient, uv * 4.0f, 3, {3, 0.5f}, {4, 4}),
                        fbm(Basis::Gradient, uv * 4.0f, 5, {3, 0.5f}, {4, 4})};
        const CellSample cell = worley(p + warp * 0.35f, 7, {kCells, kCells}, 0.85f);
        // f2 - f1 is zero on the line between two cells and grows toward a stone's middle, so it
        // works as distance to the joint.
        const float edge = cell.f2 - cell.f1;
        const float grain = fbm(Basis::Value, uv * 32.0f, 9, {4, 0.5f}, {32, 32});
        const float tone = unitFloat(cell.cellId);
        // The cell id picks the base tone, and a second hash of the same id scales brightness by
        // 0.85 to 1.15, so colour and brightness vary independently.
        const Color stone = lerp(hex(0x6f6a62), hex(0x9c8f7c), tone) * (0.85f + 0.3f * unitFloat(mix32(cell.cellId)));
        // Stones bulge: brighter toward the middle, darker where they dip into the joints.
        const float bulge = 0.6f + 0.5f * smoothstep(0.0f, 0.45f, edge);
        const Color top = stone * (bulge * (0.9f + 0.25f * grain));
        const Color joint = mortar(0.5f + 0.5f * grain);
        // Below an edge of 0.04 is pure mortar and above 0.1 is pure stone, with a blend in
        // between.
        return lerp(joint, top, smoothstep(0.04f, 0.1f, edge));
    });
}

namespace {

// One mineral per grain: dark mica, pink feldspar or grey quartz.
Color graniteMineral(std::uint32_t grainId) {
    const float kind = unitFloat(grainId);
    const float shade = unitFloat(mix32(grainId));
    if (kind < 0.16f) return lerp(hex(0x1a1819), hex(0x3a3536), shade);
    if (kind < 0.55f) return lerp(hex(0xa87466), hex(0xcf9f92), shade);
    return lerp(hex(0x8e8f96), hex(0xc9c9cd), shade);
}

}  // namespace

void paintGraniteTile(Canvas& canvas) {
    constexpr int kGrains = 64;
    canvas.shade([&](int x, int y) {
        const Vec2 uv = unitCoords(canvas, x, y);
        const float cloud = fbm(Basis::Gradient, uv * 6.0f, 101, {5, 0.5f}, {6, 6});
        // Two Worley grids, the fine one twice as dense. Each uses a period equal to its
        // frequency, so both tile.
        const CellSample coarse = worley(uv * static_cast<float>(kGrains), 103, {kGrains, kGrains});
        const CellSample fine = worley(uv * static_cast<float>(kGrains * 2), 105, {kGrains * 2, kGrains * 2});
        // The fine grid's mineral is mixed in at 35%, so coarse grains look mottled rather than
        // flat.
        const Color mineral = lerp(graniteMineral(coarse.cellId), graniteMineral(fine.cellId), 0.35f);
        // Near grain boundaries the factor drops toward 0.82, outlining each grain.
        const float boundary = smoothstep(0.0f, 0.12f, coarse.f2 - coarse.f1);
        const float speck = fbm(Basis::Value, uv * 128.0f, 107, {3, 0.5f}, {128, 128});
        const Color c = mineral * (0.82f + 0.14f * boundary + 0.18f * speck);
        return c * (0.9f + 0.3f * cloud);
    });
}

void paintHeightMap(Canvas& canvas) {
    // The scale depends only on height: 3.2 noise units span the canvas vertically, whatever its
    // width.
    const float scale = 3.2f / static_cast<float>(canvas.height());
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y) * scale;
        // A domain warp. The y component uses another seed and a {5.2, 1.3} offset, so the two
        // warp axes don't move together.
        const Vec2 warp{fbm(Basis::Gradient, p * 0.7f, 201, {4, 0.5f}), fbm(Basis::Gradient, p * 0.7f + Vec2{5.2f, 1.3f}, 202, {4, 0.5f})};
        const Vec2 q = p + warp * 0.8f;
        const float mountains = ridged(q, 203, {7, 0.5f});
        const float hills = 0.5f + 0.5f * fbm(Basis::Gradient, q * 0.5f, 204, {5, 0.5f});
        // Mountains rise only where the broad hills are high, leaving lowland valleys between.
        const float h = hills * 0.55f + mountains * smoothstep(0.35f, 0.75f, hills) * 0.6f;
        // Multiplying by 1.1 and subtracting 0.05 stretches the range slightly before clamping.
        return gray(clamp01(h * 1.1f - 0.05f));
    });
}

}  // namespace imagegen
