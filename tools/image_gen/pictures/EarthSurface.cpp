/*
 * Builds one procedural planet on the unit sphere from fixed-seed noise, so the same normal always
 * yields the same terrain, ground colour and clouds for every caller. earthElevation warps an fbm
 * continent field and adds ridged mountains on land only; earthGround turns that height, latitude
 * and a moisture field into ocean, land, tundra or ice colour; earthClouds gives cover from
 * swirled fbm plus latitude belts. shadeGlobe is the only function that takes a view: it rotates
 * the view-space normal into world space, samples the three fields, and then applies day-night
 * lighting, sun glint on water and limb haze. The two-argument earthGround lets shadeGlobe compute
 * elevation once and reuse it for both colour and the water test.
 */
#include "pictures/EarthSurface.h"

#include <cmath>

#include "core/ColorRamp.h"
#include "core/Noise.h"

namespace imagegen {

// Domain-warps the sample point, then lowers the continent field by 0.02. Mountains are added on
// land only and fade in over the first 0.25 of height: base 0.1 gives smoothstep 0.352, so it adds
// mountains * 0.123.
float earthElevation(Vec3 n) {
    const Vec3 warp{fbm(n * 1.2f, 701, {2, 0.5f}), fbm(n * 1.2f + Vec3{4, 1, 2}, 702, {2, 0.5f}), 0};
    const Vec3 p = n * 1.5f + warp * 0.6f;
    const float continents = fbm(p, 703, {8, 0.5f});
    const float mountains = ridged(n * 3.0f + warp, 704, {5, 0.5f});
    const float base = continents - 0.02f;
    return base + (base > 0 ? mountains * 0.35f * smoothstep(0.0f, 0.25f, base) : 0.0f);
}

Color earthGround(Vec3 n) { return earthGround(n, earthElevation(n)); }

Color earthGround(Vec3 n, float e) {
    // The ramps are static, so they are built once and shared by every call.
    static const ColorRamp ocean{{-1.0f, hex(0x061331)}, {-0.35f, hex(0x0a2450)}, {-0.08f, hex(0x14477a)},
                                 {0.0f, hex(0x2a7a96)}};
    static const ColorRamp lush{{0.0f, hex(0x3d6b2c)}, {0.15f, hex(0x2f5a25)}, {0.35f, hex(0x5b5a3a)},
                                {0.55f, hex(0x7a746a)}, {0.8f, hex(0xeeeeef)}};
    static const ColorRamp arid{{0.0f, hex(0xc8a66f)}, {0.2f, hex(0xb08452)}, {0.4f, hex(0x8c6a4a)},
                                {0.6f, hex(0x7a746a)}, {0.85f, hex(0xeeeeef)}};
    const float latitude = std::fabs(n.y);
    // Ice fades in between |y| of 0.9 and 0.95, and the noise term makes its edge ragged.
    const float icy = smoothstep(0.9f, 0.95f, latitude + 0.05f * fbm(n * 6.0f, 705, {3, 0.5f}));
    // Negative elevation is ocean, coloured by depth and tinted at most 90% toward ice near the
    // poles.
    if (e < 0) return lerp(ocean(e), hex(0xdfe8f0), icy * 0.9f);
    const float moisture = 0.5f + 0.5f * fbm(n * 2.5f + Vec3{9, 3, 1}, 706, {5, 0.5f});
    // Deserts gather around the subtropics and where the ground is dry.
    const float dryness = clamp01(band(0.15f, 0.25f, 0.4f, 0.5f, latitude) * 0.45f + (0.5f - moisture) * 1.8f);
    // Dryness combines the subtropical band with low moisture. Moisture 0.3 outside the band gives
    // 0.36, just past the 0.35 start of the lush-to-arid blend.
    Color land = lerp(lush(e), arid(e), smoothstep(0.35f, 0.65f, dryness));
    land = lerp(land, hex(0x6d7560), smoothstep(0.72f, 0.88f, latitude) * 0.6f);  // tundra
    return lerp(land, hex(0xf4f6f8), icy);
}

// The swirl vector warps the point so cloud shapes curl. The cos term adds 0.12 at the equator and
// subtracts 0.12 at |y| of about 0.286, which is pi/11.
float earthClouds(Vec3 n) {
    const Vec3 swirl{fbm(n * 2.0f, 711, {2, 0.5f}), fbm(n * 2.0f + Vec3{1, 7, 3}, 712, {2, 0.5f}),
                     fbm(n * 2.0f + Vec3{5, 2, 8}, 713, {2, 0.5f})};
    const float c = fbm(n * 3.0f + swirl * 0.9f, 714, {6, 0.55f});
    // Clear bands under the subtropical highs, cloud belts near the equator and at mid latitudes.
    const float latitude = std::fabs(n.y);
    const float belts = 0.12f * std::cos(latitude * 11.0f);
    return smoothstep(0.02f, 0.42f, c + belts);
}

namespace {

// Tips the normal about the x axis by pitch, turns it about y by yaw, then negates y so that
// screen-down becomes world-south.
Vec3 viewToWorld(Vec3 v, const GlobeView& view) {
    const float cp = std::cos(view.pitch), sp = std::sin(view.pitch);
    const Vec3 tipped{v.x, cp * v.y - sp * v.z, sp * v.y + cp * v.z};
    const float cy = std::cos(view.yaw), sy = std::sin(view.yaw);
    // View y points down the screen; the world's north is +y.
    return {cy * tipped.x + sy * tipped.z, -tipped.y, -sy * tipped.x + cy * tipped.z};
}

}  // namespace

// v must be a unit normal facing the viewer. Lighting uses view-space v, while terrain, ground
// colour and clouds use the rotated world normal n.
Color shadeGlobe(Vec3 v, const GlobeView& view) {
    const Vec3 n = viewToWorld(v, view);
    const Vec3 light = normalize(view.light);
    const float lambert = dot(v, light);
    // Smooths the terminator across lambert values from -0.08 to 0.25 instead of cutting it off at
    // zero.
    const float day = smoothstep(-0.08f, 0.25f, lambert);
    const float elevation = earthElevation(n);
    const Color ground = earthGround(n, elevation);
    const float cloud = earthClouds(n);
    Color surface = lerp(ground, hex(0xf7f9fc), cloud * 0.92f);
    // The 0.06 floor keeps the night side faintly visible.
    surface = surface * (0.06f + 1.05f * clamp01(lambert) * day);
    // Sun glint on open water.
    if (elevation < 0) {
        // Half vector between the light and a viewer on +z. The exponent of 60 keeps the glint
        // tight, and cloud cover removes it.
        const Vec3 half = normalize(light + Vec3{0, 0, 1});
        surface = surface + hex(0xfff4dc) * (0.35f * std::pow(clamp01(dot(v, half)), 60.0f) * (1.0f - cloud));
    }
    // Atmosphere: blue haze that thickens toward the limb on the day side.
    const float limb = std::pow(1.0f - clamp01(v.z), 3.0f);
    // The haze weight rises toward the edge: v.z = 1 gives 0.08, and v.z = 0.5 gives 0.125 * 0.85
    // + 0.08, which is about 0.19. The haze is brighter on the day side.
    return lerp(surface, hex(0x6fa8ff) * (0.2f + 0.9f * day), clamp01(limb * 0.85f + 0.08f));
}

}  // namespace imagegen
