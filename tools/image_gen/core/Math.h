/*
 * Provides 2D and 3D vectors with component-wise arithmetic, dot and cross products, length and
 * normalisation. It also provides the scalar helpers for clamping, interpolation, smooth edges and
 * lattice wrapping.
 */
#pragma once
// Small vector types and scalar helpers shared by the noise functions and the rasterisers.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace imagegen {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTau = 2.0f * kPi;

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
};

inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }
inline float length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 normalize(Vec3 a) {
    const float len = length(a);
    // A zero-length vector is returned unchanged rather than divided by zero.
    return len > 0 ? a * (1.0f / len) : a;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A positive angle turns +x toward +y. Since canvas rows grow downward, that appears clockwise on
// screen.
inline Vec2 rotate(Vec2 p, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float mix(float a, float b, float t) { return a + (b - a) * t; }
// Uses floor, so negative input also lands in [0, 1). For example, -0.25 gives 0.75.
inline float fract(float v) { return v - std::floor(v); }
inline float smoothstep(float e0, float e1, float v) {
    const float t = clamp01((v - e0) / (e1 - e0));
    // This is the cubic 3t² - 2t³, which has zero slope at both edges. Its midpoint t = 0.5 gives
    // 0.5.
    return t * t * (3.0f - 2.0f * t);
}
// 0 outside [e0, e3], 1 inside [e1, e2], smooth shoulders between.
inline float band(float e0, float e1, float e2, float e3, float v) {
    // The product of a rising edge and a falling edge. It needs e0 ≤ e1 ≤ e2 ≤ e3 for the plateau
    // to reach 1.
    return smoothstep(e0, e1, v) * (1.0f - smoothstep(e2, e3, v));
}
// Wraps v into [0, period) for integer lattice indices, negative values included.
inline int wrapIndex(int v, int period) {
    const int r = v % period;
    // C++ % keeps the sign of v. For example, -1 % 4 is -1, and the correction gives 3.
    return r < 0 ? r + period : r;
}

}  // namespace imagegen
