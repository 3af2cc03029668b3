#pragma once
// SVG elliptical arcs as cubic Béziers, by the endpoint-to-centre conversion of the SVG
// implementation notes.

#include "framework/svg/PathData.h"

namespace fw::svg {

struct ArcParameters {
    double rx = 0, ry = 0;
    double xAxisRotation = 0;  // degrees
    bool largeArc = false;
    bool sweep = false;
};

// Appends the arc from the path's current point to `to`: nothing when the end points coincide,
// a line when a radius is zero, radii scaled up when they cannot span the end points, and one
// cubic per quarter turn or less. False, with nothing appended, when the arc's centre, radii or
// sweep overflow double precision.
bool appendArc(PathData& path, const ArcParameters& arc, Point to);

} // namespace fw::svg
