#include "core/Noise.h"

#include <array>
#include <cmath>

#include "core/Hash.h"

namespace imagegen {
namespace {

// The lattice helpers run several times per octave for every pixel; they are forced inline because
// GCC would otherwise keep them out of line, which costs about a third of the noise time.

[[gnu::always_inline]] inline float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

struct Cell {
    int x0, y0, x1, y1;
    float fx, fy;
};

[[gnu::always_inline]] inline Cell latticeCell(Vec2 p, Tiling tiling) {
    const float flx = std::floor(p.x), fly = std::floor(p.y);
    Cell c{static_cast<int>(flx), static_cast<int>(fly), 0, 0, p.x - flx, p.y - fly};
    c.x1 = c.x0 + 1;
    c.y1 = c.y0 + 1;
    // One modulo per axis: the far corner wraps to 0 exactly when the near one is the last index.
    if (tiling.x > 0) {
        c.x0 = wrapIndex(c.x0, tiling.x);
        c.x1 = c.x0 + 1 == tiling.x ? 0 : c.x0 + 1;
    }
    if (tiling.y > 0) {
        c.y0 = wrapIndex(c.y0, tiling.y);
        c.y1 = c.y0 + 1 == tiling.y ? 0 : c.y0 + 1;
    }
    return c;
}

// Sixteen unit directions spread evenly around the circle. Built once at start-up rather than
// as a function-local static, whose guard would be checked on every lookup.
std::array<Vec2, 16> makeDirections2() {
    std::array<Vec2, 16> t{};
    for (int i = 0; i < 16; ++i) {
        const float a = kTau * (static_cast<float>(i) + 0.5f) / 16.0f;
        t[static_cast<std::size_t>(i)] = {std::cos(a), std::sin(a)};
    }
    return t;
}

const std::array<Vec2, 16> kDirections2 = makeDirections2();

// hash2 of the four corners of a cell; the y half of the hash is shared along x.
struct CornerHashes {
    std::uint32_t h00, h10, h01, h11;
};

[[gnu::always_inline]] inline CornerHashes cornerHashes(const Cell& c, std::uint32_t seed) {
    const std::uint32_t s = seed * 0x9e3779b9U;
    const std::uint32_t y0 = mix32(static_cast<std::uint32_t>(c.y0) * 0xd8163841U ^ s);
    const std::uint32_t y1 = mix32(static_cast<std::uint32_t>(c.y1) * 0xd8163841U ^ s);
    const std::uint32_t x0 = static_cast<std::uint32_t>(c.x0) * 0x8da6b343U, x1 = static_cast<std::uint32_t>(c.x1) * 0x8da6b343U;
    return {mix32(x0 ^ y0), mix32(x1 ^ y0), mix32(x0 ^ y1), mix32(x1 ^ y1)};
}

[[gnu::always_inline]] inline float gradientDot(std::uint32_t h, float dx, float dy) {
    const Vec2 g = kDirections2[h & 15U];
    return g.x * dx + g.y * dy;
}

// The twelve cube-edge directions, four of them repeated to fill sixteen slots; a table lookup
// instead of a switch keeps the random choice free of branch mispredictions.
constexpr Vec3 kGradients3[16] = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                                  {1, 0, -1}, {-1, 0, -1}, {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1},
                                  {1, 1, 0}, {-1, 1, 0}, {0, 1, 1}, {0, -1, 1}};

}  // namespace

float valueNoise(Vec2 p, std::uint32_t seed, Tiling tiling) {
    const Cell c = latticeCell(p, tiling);
    const CornerHashes h = cornerHashes(c, seed);
    const float v00 = unitFloat(h.h00), v10 = unitFloat(h.h10), v01 = unitFloat(h.h01), v11 = unitFloat(h.h11);
    const float u = fade(c.fx), v = fade(c.fy);
    return 2.0f * mix(mix(v00, v10, u), mix(v01, v11, u), v) - 1.0f;
}

float gradientNoise(Vec2 p, std::uint32_t seed, Tiling tiling) {
    const Cell c = latticeCell(p, tiling);
    const CornerHashes h = cornerHashes(c, seed);
    const float n00 = gradientDot(h.h00, c.fx, c.fy);
    const float n10 = gradientDot(h.h10, c.fx - 1.0f, c.fy);
    const float n01 = gradientDot(h.h01, c.fx, c.fy - 1.0f);
    const float n11 = gradientDot(h.h11, c.fx - 1.0f, c.fy - 1.0f);
    const float u = fade(c.fx), v = fade(c.fy);
    // The extreme of 2D gradient noise is sqrt(1/2); scale it out to about [-1, 1].
    return 1.41421356f * mix(mix(n00, n10, u), mix(n01, n11, u), v);
}

float gradientNoise(Vec3 p, std::uint32_t seed) {
    const float flx = std::floor(p.x), fly = std::floor(p.y), flz = std::floor(p.z);
    const int x = static_cast<int>(flx), y = static_cast<int>(fly), z = static_cast<int>(flz);
    const float fx = p.x - flx, fy = p.y - fly, fz = p.z - flz;
    // hash3 mixes y and z first; share that half between the two corners along x.
    const std::uint32_t s = seed * 0x9e3779b9U;
    std::uint32_t yz[4];
    for (int k = 0; k < 4; ++k)
        yz[k] = mix32(static_cast<std::uint32_t>(y + (k & 1)) * 0xd8163841U ^
                      static_cast<std::uint32_t>(z + (k >> 1)) * 0xcb1ab31fU ^ s);
    const std::uint32_t x0 = static_cast<std::uint32_t>(x) * 0x8da6b343U, x1 = static_cast<std::uint32_t>(x + 1) * 0x8da6b343U;
    auto corner = [&](std::uint32_t hx, int k, float dx, float dy, float dz) {
        const Vec3 g = kGradients3[mix32(hx ^ yz[k]) & 15U];
        return g.x * dx + g.y * dy + g.z * dz;
    };
    const float n000 = corner(x0, 0, fx, fy, fz), n100 = corner(x1, 0, fx - 1, fy, fz);
    const float n010 = corner(x0, 1, fx, fy - 1, fz), n110 = corner(x1, 1, fx - 1, fy - 1, fz);
    const float n001 = corner(x0, 2, fx, fy, fz - 1), n101 = corner(x1, 2, fx - 1, fy, fz - 1);
    const float n011 = corner(x0, 3, fx, fy - 1, fz - 1), n111 = corner(x1, 3, fx - 1, fy - 1, fz - 1);
    const float u = fade(fx), v = fade(fy), w = fade(fz);
    const float nx00 = mix(n000, n100, u), nx10 = mix(n010, n110, u);
    const float nx01 = mix(n001, n101, u), nx11 = mix(n011, n111, u);
    return mix(mix(nx00, nx10, v), mix(nx01, nx11, v), w);
}

float fbm(Basis basis, Vec2 p, std::uint32_t seed, Fractal fractal, Tiling tiling) {
    float sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < fractal.octaves; ++i) {
        const int scale = 1 << i;
        const Vec2 q = p * static_cast<float>(scale);
        const std::uint32_t s = seed + static_cast<std::uint32_t>(i) * 0x9e3779b9U;
        const Tiling t = tiling.scaled(scale);
        sum += amplitude * (basis == Basis::Value ? valueNoise(q, s, t) : gradientNoise(q, s, t));
        total += amplitude;
        amplitude *= fractal.gain;
    }
    return sum / total;
}

float fbm(Vec3 p, std::uint32_t seed, Fractal fractal) {
    float sum = 0, amplitude = 1, total = 0, frequency = 1;
    for (int i = 0; i < fractal.octaves; ++i) {
        sum += amplitude * gradientNoise(p * frequency, seed + static_cast<std::uint32_t>(i) * 0x9e3779b9U);
        total += amplitude;
        amplitude *= fractal.gain;
        frequency *= 2.0f;
    }
    // 3D gradient noise rarely leaves [-0.7, 0.7]; widen toward [-1, 1].
    return 1.4f * sum / total;
}

namespace {

template <class Octave>
float ridgedSum(Fractal fractal, Octave octave) {
    float sum = 0, amplitude = 1, total = 0, weight = 1;
    for (int i = 0; i < fractal.octaves; ++i) {
        float r = 1.0f - std::fabs(octave(i));
        r *= r;
        // Crests of the coarse octaves gate the fine ones, so detail gathers along the ridges.
        const float contribution = r * weight;
        weight = clamp01(r * 1.5f);
        sum += amplitude * contribution;
        total += amplitude;
        amplitude *= fractal.gain;
    }
    return sum / total;
}

}  // namespace

float ridged(Vec2 p, std::uint32_t seed, Fractal fractal, Tiling tiling) {
    return ridgedSum(fractal, [&](int i) {
        const int scale = 1 << i;
        return gradientNoise(p * static_cast<float>(scale), seed + static_cast<std::uint32_t>(i) * 0x9e3779b9U,
                             tiling.scaled(scale));
    });
}

float ridged(Vec3 p, std::uint32_t seed, Fractal fractal) {
    return ridgedSum(fractal, [&](int i) {
        return gradientNoise(p * static_cast<float>(1 << i), seed + static_cast<std::uint32_t>(i) * 0x9e3779b9U);
    });
}

float turbulence(Vec2 p, std::uint32_t seed, Fractal fractal, Tiling tiling) {
    float sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < fractal.octaves; ++i) {
        const int scale = 1 << i;
        sum += amplitude * std::fabs(gradientNoise(p * static_cast<float>(scale),
                                                   seed + static_cast<std::uint32_t>(i) * 0x9e3779b9U,
                                                   tiling.scaled(scale)));
        total += amplitude;
        amplitude *= fractal.gain;
    }
    return clamp01(1.6f * sum / total);
}

}  // namespace imagegen
