#pragma once
// Worley (cellular) noise: one jittered feature point per lattice cell, distances to the nearest two.

#include <cstdint>

#include "core/Math.h"
#include "core/Noise.h"

namespace imagegen {

struct CellSample {
    float f1 = 0;             // distance to the nearest feature point, in lattice units
    float f2 = 0;             // distance to the second nearest
    std::uint32_t cellId = 0; // hash of the nearest point's cell: a stable per-cell random value
    Vec2 nearest;             // position of the nearest feature point
};

// `jitter` in [0, 1]: 0 puts every point at its cell centre, 1 anywhere in the cell.
CellSample worley(Vec2 p, std::uint32_t seed, Tiling tiling = {}, float jitter = 1.0f);

struct CellSample3 {
    float f1 = 0;
    std::uint32_t cellId = 0;
    Vec3 nearest;
};

// Nearest feature point in 3D, for sphere surfaces, where a 2D lattice would pinch at the poles.
// Searches only the eight cells on p's side of each axis: exact whenever the nearest point is
// closer than half a cell, which is all a caller with short-range features needs. It keeps the eight feature points of its last lookup, since neighbouring pixels nearly always
// share them; use one instance per thread.
class NearCells3 {
public:
    NearCells3(std::uint32_t seed, float jitter) : seed_(seed), jitter_(jitter) {}
    CellSample3 nearest(Vec3 p);

private:
    std::uint32_t seed_;
    float jitter_;
    bool valid_ = false;
    int key_[6] = {};
    Vec3 points_[8];
    std::uint32_t ids_[8] = {};
};

}  // namespace imagegen
