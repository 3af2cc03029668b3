// The moon's surface as an equirectangular map: dark maria, bright highlands and craters on
// several scales, lit from the east so the rims read at a glance.

#include <cmath>

#include "core/Cellular.h"
#include "core/CoarseField.h"
#include "core/Hash.h"
#include "core/Noise.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"

namespace imagegen {
namespace {

struct CraterScale {
    float cellsPerUnit;   // lattice density on the unit sphere
    float occupancy;      // fraction of cells holding a crater
    float depth;
    std::uint32_t seed;
};

struct CraterEffect {
    float slope = 0;      // shading term from the crater walls
    float albedo = 0;     // brightening (fresh ejecta) or darkening (floor)
};

// Crater relief around the nearest feature point: a bowl, a raised rim and a soft ejecta blanket.
CraterEffect crater(Vec3 n, Vec3 east, const CraterScale& scale, NearCells3& cells) {
    const CellSample3 cell = cells.nearest(n * scale.cellsPerUnit);
    if (unitFloat(cell.cellId) > scale.occupancy) return {};
    // Radius and reach stay under half a cell, the range NearCells3 answers exactly.
    const float radius = 0.08f + 0.14f * unitFloat(mix32(cell.cellId));
    const float t = cell.f1 / radius;
    if (t > 2.2f) return {};
    // d(height)/dt of bowl (t^2 - 1 inside) plus a Gaussian rim at t = 1.
    const float rim = std::exp(-(t - 1.0f) * (t - 1.0f) / 0.05f);
    float dh = (t < 1.0f ? 2.0f * t * t : 0.0f) - 0.8f * (t - 1.0f) / 0.05f * rim;
    dh *= scale.depth;
    const Vec3 offset = n * scale.cellsPerUnit - cell.nearest;
    const float towardEast = cell.f1 > 1e-5f ? dot(offset, east) / cell.f1 : 0.0f;
    const bool fresh = unitFloat(mix32(cell.cellId + 7)) < 0.25f;
    const float ejecta = fresh ? 0.12f * std::exp(-std::max(0.0f, t - 1.0f) * 3.0f) : 0.0f;
    return {dh * towardEast * 0.3f, (t < 1.0f ? -0.04f : 0.0f) + ejecta};
}

}  // namespace

void paintMoonMap(Canvas& canvas) {
    constexpr CraterScale kScales[] = {{1.6f, 0.8f, 1.0f, 801}, {3.5f, 0.85f, 1.0f, 802}, {8.0f, 0.9f, 0.9f, 803},
                                       {18.0f, 0.9f, 0.8f, 804}};
    constexpr float kJitter = 0.8f;
    constexpr int kGrainPeriod = 96;
    // The maria are broad shapes: sampling them every few pixels loses nothing.
    const CoarseField mariaField(canvas.width(), canvas.height(), 6, [&](float px, float py) {
        const Vec3 n = spherePoint({px / canvas.size().x, py / canvas.size().y});
        return smoothstep(0.05f, 0.3f, fbm(n * 1.3f, 805, {4, 0.5f}));
    });
    parallelRows(canvas.height(), [&](int y) {
        NearCells3 cells[] = {{kScales[0].seed, kJitter}, {kScales[1].seed, kJitter}, {kScales[2].seed, kJitter},
                              {kScales[3].seed, kJitter}};
        for (int x = 0; x < canvas.width(); ++x) {
            const Vec2 uv = unitCoords(canvas, x, y);
            const Vec3 n = spherePoint(uv);
            const Vec3 east = normalize(cross(Vec3{0, 1, 0}, n));
            const float maria = mariaField(uv.x * canvas.size().x, uv.y * canvas.size().y);
            // Fine grain in map space: cheaper than sphere noise, and too fine for its stretching
            // toward the poles to show. It wraps around in longitude like the rest of the map.
            const float regolith = fbm(Basis::Gradient, {uv.x * kGrainPeriod, uv.y * kGrainPeriod * 0.5f}, 806, {4, 0.55f},
                                       {kGrainPeriod, 0});
            float albedo = mix(0.62f, 0.3f, maria) + 0.06f * regolith;
            float slope = 0;
            for (int i = 0; i < 4; ++i) {
                const CraterEffect e = crater(n, east, kScales[i], cells[i]);
                // Maria flooded the older craters: fewer and flatter there.
                const float survive = kScales[i].cellsPerUnit < 5.0f ? 1.0f - 0.7f * maria : 1.0f;
                slope += e.slope * survive;
                albedo += e.albedo * survive;
            }
            const float v = clamp01(albedo * (1.0f + slope));
            canvas.at(x, y) = Color{v * 0.98f, v * 0.97f, v * 0.95f, 1};
        }
    });
}

}  // namespace imagegen
