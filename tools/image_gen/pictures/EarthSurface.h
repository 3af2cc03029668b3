#pragma once
// The invented earth-like world, defined on the unit sphere so that its map, its globe seen from
// afar, its horizon from orbit and the tactical display all show the same continents.

#include "core/Color.h"
#include "core/Math.h"

namespace imagegen {

// Height above sea level in about [-1, 1]; land where positive.
float earthElevation(Vec3 n);

// Ground colour: oceans by depth, land by latitude, moisture and height, polar ice.
Color earthGround(Vec3 n);
// The same for a caller that already has earthElevation(n).
Color earthGround(Vec3 n, float elevation);

// Cloud cover in [0, 1].
float earthClouds(Vec3 n);

// Orientation and lighting for drawing the world as a globe.
struct GlobeView {
    float yaw = 0;     // turns the world about its axis
    float pitch = 0;   // tips the north pole toward the viewer
    Vec3 light{-0.6f, -0.5f, 0.62f};  // toward the sun, in view space (y down, z toward viewer)
};

// Lit colour of the globe at view-space unit normal `v` (z toward the viewer).
Color shadeGlobe(Vec3 v, const GlobeView& view);

}  // namespace imagegen
