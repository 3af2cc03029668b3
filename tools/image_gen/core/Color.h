#pragma once
// Floating-point RGBA colour in display space, 0..1 per channel, straight (not premultiplied) alpha.

#include <cstdint>

#include "core/Math.h"

namespace imagegen {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    friend Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a}; }
    friend Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a}; }
    friend Color operator*(float s, Color p) { return p * s; }
    // Channel-wise product of the colours; keeps the left alpha.
    friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a}; }
};

// Colour from 0xRRGGBB.
constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

constexpr Color gray(float v, float alpha = 1.0f) { return {v, v, v, alpha}; }

inline Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// Interpolates all four channels.
inline Color lerp(Color p, Color q, float t) {
    return {mix(p.r, q.r, t), mix(p.g, q.g, t), mix(p.b, q.b, t), mix(p.a, q.a, t)};
}

// Porter-Duff "source over destination" with straight alpha.
inline Color over(Color src, Color dst) {
    const float outA = src.a + dst.a * (1.0f - src.a);
    if (outA <= 0.0f) return {0, 0, 0, 0};
    const float ds = dst.a * (1.0f - src.a);
    return {(src.r * src.a + dst.r * ds) / outA, (src.g * src.a + dst.g * ds) / outA,
            (src.b * src.a + dst.b * ds) / outA, outA};
}

// Adds light: rgb grows by src * weight, alpha grows toward 1 by the same weight.
inline Color addLight(Color dst, Color src, float weight) {
    return {dst.r + src.r * weight, dst.g + src.g * weight, dst.b + src.b * weight,
            dst.a + (1.0f - dst.a) * clamp01(weight)};
}

// Rec. 601 luma, the weights the JPEG encoder also uses.
inline float luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace imagegen
