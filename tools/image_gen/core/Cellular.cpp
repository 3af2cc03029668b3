/*
 * Computes cellular noise by giving each integer lattice cell one feature point, placed by hashing
 * the cell's coordinates, and measuring distances from p to the nearby points. The 2D worley scans
 * the 3x3 block of cells around p and keeps the two smallest squared distances. NearCells3 scans a
 * 2x2x2 block chosen by which half of its cell p lies in. It reuses the eight points of its
 * previous call while that block stays the same.
 */
#include "core/Cellular.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Hash.h"

namespace imagegen {

CellSample worley(Vec2 p, std::uint32_t seed, Tiling tiling, float jitter) {
    const int cx = static_cast<int>(std::floor(p.x));
    const int cy = static_cast<int>(std::floor(p.y));
    CellSample best;
    // Squared distances are compared throughout; the square roots are taken once at the end.
    float d1 = std::numeric_limits<float>::max(), d2 = d1;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = cx + dx, y = cy + dy;
            // Only the hash index wraps, while the point keeps the unwrapped cell position. Cells
            // one period apart therefore share a point offset, and distances stay continuous
            // across the seam.
            const int hx = tiling.x > 0 ? wrapIndex(x, tiling.x) : x;
            const int hy = tiling.y > 0 ? wrapIndex(y, tiling.y) : y;
            const std::uint32_t h = hash2(hx, hy, seed);
            // Each axis offset lies in [-jitter/2, jitter/2) around the cell centre. With jitter 0
            // every point sits at x + 0.5.
            const Vec2 point{static_cast<float>(x) + 0.5f + jitter * (unitFloat(h) - 0.5f),
                             static_cast<float>(y) + 0.5f + jitter * (unitFloat(mix32(h)) - 0.5f)};
            const Vec2 d = point - p;
            const float dist = dot(d, d);
            if (dist < d1) {
                d2 = d1;
                d1 = dist;
                // The id is mixed again from the cell hash, so it is not the same bits that placed
                // the point.
                best.cellId = mix32(h ^ 0x5bd1e995U);
                best.nearest = point;
            } else if (dist < d2) {
                d2 = dist;
            }
        }
    }
    best.f1 = std::sqrt(d1);
    best.f2 = std::sqrt(d2);
    return best;
}

namespace {

struct Cell3 {
    int x, y, z;
};

// The cell's hash `h` gives all three coordinates, ten bits each.
Vec3 featurePoint(Cell3 c, std::uint32_t h, float jitter) {
    constexpr float kTenBits = 1.0f / 1024.0f;
    return {static_cast<float>(c.x) + 0.5f + jitter * (static_cast<float>(h & 1023U) * kTenBits - 0.5f),
            static_cast<float>(c.y) + 0.5f + jitter * (static_cast<float>((h >> 10) & 1023U) * kTenBits - 0.5f),
            static_cast<float>(c.z) + 0.5f + jitter * (static_cast<float>((h >> 20) & 1023U) * kTenBits - 0.5f)};
}

}  // namespace

CellSample3 NearCells3::nearest(Vec3 p) {
    const float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int cx = static_cast<int>(fx), cy = static_cast<int>(fy), cz = static_cast<int>(fz);
    // The neighbour on the near side of each axis; the far side is at least half a cell away.
    const int sx = p.x - fx < 0.5f ? -1 : 1, sy = p.y - fy < 0.5f ? -1 : 1, sz = p.z - fz < 0.5f ? -1 : 1;
    // The side signs belong in the key, because crossing the middle of a cell changes which eight
    // cells are searched.
    const int key[6] = {cx, cy, cz, sx, sy, sz};
    if (!valid_ || !std::equal(key, key + 6, key_)) {
        std::copy(key, key + 6, key_);
        valid_ = true;
        for (int k = 0; k < 8; ++k) {
            // Bits 0, 1 and 2 of k choose whether to step toward the near side on x, y and z. For
            // example, k = 5 gives the cell (cx + sx, cy, cz + sz).
            const Cell3 c{cx + (k & 1 ? sx : 0), cy + (k & 2 ? sy : 0), cz + (k & 4 ? sz : 0)};
            const std::uint32_t h = hash3(c.x, c.y, c.z, seed_);
            points_[k] = featurePoint(c, h, jitter_);
            ids_[k] = mix32(h ^ 0x5bd1e995U);
        }
    }
    int best = 0;
    float d1 = std::numeric_limits<float>::max();
    for (int k = 0; k < 8; ++k) {
        const Vec3 d = points_[k] - p;
        const float dist = dot(d, d);
        // The test is strict, so on a tie the lower k keeps the win.
        best = dist < d1 ? k : best;
        d1 = std::min(d1, dist);
    }
    CellSample3 out;
    out.f1 = std::sqrt(d1);
    out.nearest = points_[best];
    out.cellId = ids_[best];
    return out;
}

}  // namespace imagegen
