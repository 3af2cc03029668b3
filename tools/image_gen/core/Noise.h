#pragma once
// Lattice noise: value noise, gradient noise and their fractal sums. With a Tiling the lattice
// wraps, so a texture that spans exactly one period repeats without a seam.

#include <cstdint>

#include "core/Math.h"

namespace imagegen {

// Lattice period on each axis; 0 leaves that axis unbounded.
struct Tiling {
    int x = 0, y = 0;
    Tiling scaled(int factor) const { return {x * factor, y * factor}; }
};

enum class Basis { Value, Gradient };

struct Fractal {
    int octaves = 5;
    float gain = 0.5f;  // amplitude ratio between successive octaves; frequency always doubles
};

// Each basis returns values in about [-1, 1].
float valueNoise(Vec2 p, std::uint32_t seed, Tiling tiling = {});
float gradientNoise(Vec2 p, std::uint32_t seed, Tiling tiling = {});
float gradientNoise(Vec3 p, std::uint32_t seed);

// Sums of octaves normalised by the total amplitude, in about [-1, 1].
float fbm(Basis basis, Vec2 p, std::uint32_t seed, Fractal fractal = {}, Tiling tiling = {});
float fbm(Vec3 p, std::uint32_t seed, Fractal fractal = {});

// Ridged multifractal in [0, 1]: sharp crests where the gradient noise crosses zero.
float ridged(Vec2 p, std::uint32_t seed, Fractal fractal = {}, Tiling tiling = {});
float ridged(Vec3 p, std::uint32_t seed, Fractal fractal = {});

// Sum of absolute gradient noise in [0, 1]: billowy shapes for smoke and clouds.
float turbulence(Vec2 p, std::uint32_t seed, Fractal fractal = {}, Tiling tiling = {});

}  // namespace imagegen
