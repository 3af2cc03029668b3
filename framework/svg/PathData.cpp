/*
 * Implements growing bounding boxes and the path segment list: building commands, counting
 * subpaths, finding a tight box and writing SVG path text. Each segment stores its end point, so
 * the current point is the last segment's end. A close segment ends at the start of the latest
 * subpath.
 */
#include "framework/svg/PathData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace fw::svg {

bool Bounds::isFiniteAsFloat() const
{
    // An empty box has nothing to overflow.
    if (isEmpty())
        return true;
    constexpr double kMax = std::numeric_limits<float>::max();
    for (const double v : {x1, y1, x2, y2})
        if (!(std::abs(v) <= kMax))
            return false;
    // Corners within float range can still be too far apart: x1 = -3e38 and x2 = 3e38 give a width
    // of 6e38, infinite as a float.
    return std::isfinite(static_cast<float>(x2) - static_cast<float>(x1)) &&
           std::isfinite(static_cast<float>(y2) - static_cast<float>(y1));
}

void Bounds::include(Point p)
{
    if (isEmpty()) {
        x1 = x2 = p.x;
        y1 = y2 = p.y;
        return;
    }
    x1 = std::min(x1, p.x);
    y1 = std::min(y1, p.y);
    x2 = std::max(x2, p.x);
    y2 = std::max(y2, p.y);
}

void Bounds::include(const Bounds& other)
{
    if (other.isEmpty())
        return;
    include(Point{other.x1, other.y1});
    include(Point{other.x2, other.y2});
}

void PathData::moveTo(Point p)
{
    mSegments.push_back({SegmentKind::MoveTo, {}, {}, p});
    mSubpathStart = p;
}

void PathData::lineTo(Point p)
{
    // A draw with no preceding move starts from the origin.
    if (mSegments.empty())
        moveTo({0, 0});
    mSegments.push_back({SegmentKind::LineTo, {}, {}, p});
}

void PathData::cubicTo(Point c1, Point c2, Point to)
{
    if (mSegments.empty())
        moveTo({0, 0});
    mSegments.push_back({SegmentKind::CubicTo, c1, c2, to});
}

void PathData::close()
{
    // Closing an empty path adds nothing.
    if (mSegments.empty())
        return;
    mSegments.push_back({SegmentKind::Close, {}, {}, mSubpathStart});
}

std::size_t PathData::subpathCount() const
{
    return static_cast<std::size_t>(std::count_if(mSegments.begin(), mSegments.end(), [](const PathSegment& s) {
        return s.kind == SegmentKind::MoveTo;
    }));
}

Point PathData::currentPoint() const { return mSegments.empty() ? Point{} : mSegments.back().to; }

namespace {

// Adds to the box the extrema of one coordinate of a cubic Bézier with the given control values,
// found where the derivative 3[(b-a)(1-t)^2 + 2(c-b)t(1-t) + (d-c)t^2] vanishes inside (0, 1).
template <typename Emit>
void cubicExtrema(double a, double b, double c, double d, Emit emit)
{
    // The derivative divided by 3, written as qa t^2 + qb t + qc.
    const double qa = -a + 3 * b - 3 * c + d;
    const double qb = 2 * (a - 2 * b + c);
    const double qc = b - a;
    auto tryT = [&](double t) {
        if (t > 0 && t < 1)
            emit(t);
    };
    // A near-zero leading term leaves a linear equation. If that vanishes too, the coordinate is
    // monotone, and only the end points matter.
    if (std::abs(qa) < 1e-12) {
        if (std::abs(qb) > 1e-12)
            tryT(-qc / qb);
        return;
    }
    const double disc = qb * qb - 4 * qa * qc;
    if (disc < 0)
        return;
    const double root = std::sqrt(disc);
    // Only roots strictly inside (0, 1) are added; the ends are added by the caller.
    tryT((-qb + root) / (2 * qa));
    tryT((-qb - root) / (2 * qa));
}

Point cubicAt(Point p0, Point p1, Point p2, Point p3, double t)
{
    const double u = 1 - t;
    const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return {w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y};
}

} // namespace

Bounds PathData::bounds() const
{
    Bounds box;
    Point pen;
    bool penCounted = false;  // a move point counts only once something is drawn from it
    for (const PathSegment& s : mSegments) {
        // A move alone adds nothing: "M 5 5 M 0 0 L 1 0" boxes only (0,0) to (1,0).
        if (s.kind == SegmentKind::MoveTo) {
            pen = s.to;
            penCounted = false;
            continue;
        }
        if (!penCounted) {
            box.include(pen);
            penCounted = true;
        }
        if (s.kind == SegmentKind::CubicTo) {
            auto atT = [&](double t) { box.include(cubicAt(pen, s.c1, s.c2, s.to, t)); };
            cubicExtrema(pen.x, s.c1.x, s.c2.x, s.to.x, atT);
            cubicExtrema(pen.y, s.c1.y, s.c2.y, s.to.y, atT);
        }
        box.include(s.to);
        pen = s.to;
    }
    return box;
}

namespace {
void appendNumber(std::string& out, double v)
{
    // Rounds to three decimals, then trims trailing zeros and a bare point: 2.0 gives "2", 1.25
    // gives "1.25", -0.0004 gives "0".
    double rounded = std::round(v * 1000.0) / 1000.0;
    if (rounded == 0)
        rounded = 0;  // no "-0"
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", rounded);
    std::string text(buf);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    out += ' ';
    out += text;
}
void appendPoint(std::string& out, Point p)
{
    appendNumber(out, p.x);
    appendNumber(out, p.y);
}
} // namespace

std::string PathData::toString() const
{
    std::string out;
    for (const PathSegment& s : mSegments) {
        // Segments are joined by spaces and every number has a leading space, giving "M 1 2 L 3 4
        // Z".
        if (!out.empty())
            out += ' ';
        switch (s.kind) {
        case SegmentKind::MoveTo: out += 'M'; appendPoint(out, s.to); break;
        case SegmentKind::LineTo: out += 'L'; appendPoint(out, s.to); break;
        case SegmentKind::CubicTo:
            out += 'C';
            appendPoint(out, s.c1);
            appendPoint(out, s.c2);
            appendPoint(out, s.to);
            break;
        case SegmentKind::Close: out += 'Z'; break;
        }
    }
    return out;
}

} // namespace fw::svg
