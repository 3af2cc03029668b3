#pragma once
// The geometry of a path, reduced to absolute move, line, cubic and close segments: the reader
// turns every other command (H, V, S, Q, T, A and the relative forms) into these.

#include "framework/svg/Affine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw::svg {

enum class SegmentKind : std::uint8_t { MoveTo, LineTo, CubicTo, Close };

struct PathSegment {
    SegmentKind kind = SegmentKind::MoveTo;
    Point c1, c2;  // control points of a cubic
    Point to;      // end point; for Close, the start of the subpath the pen returns to
    friend bool operator==(const PathSegment&, const PathSegment&) = default;
};

// Bounds in double precision; x1 > x2 marks a box that holds nothing.
struct Bounds {
    double x1 = 1, y1 = 1, x2 = 0, y2 = 0;
    bool isEmpty() const { return x1 > x2 || y1 > y2; }
    // Empty, or with corners, width and height all finite in single precision, the precision
    // in which boxes are handed out and their areas summed.
    bool isFiniteAsFloat() const;
    void include(Point p);
    void include(const Bounds& other);
};

class PathData {
public:
    void moveTo(Point p);
    void lineTo(Point p);
    void cubicTo(Point c1, Point c2, Point to);
    void close();

    const std::vector<PathSegment>& segments() const { return mSegments; }
    bool empty() const { return mSegments.empty(); }
    std::size_t subpathCount() const;
    // Where the pen is: the end of the last segment (the origin before the first).
    Point currentPoint() const;
    // Start of the subpath being drawn.
    Point subpathStart() const { return mSubpathStart; }

    // The tight box of what is drawn: curve extrema rather than control points; a move that
    // no segment follows adds nothing.
    Bounds bounds() const;

    // Compact text such as "M 0 0 L 10 0 C 1 2 3 4 5 6 Z", numbers rounded to 1/1000.
    std::string toString() const;

private:
    std::vector<PathSegment> mSegments;
    Point mSubpathStart;
};

} // namespace fw::svg
