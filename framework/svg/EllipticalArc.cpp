#include "framework/svg/EllipticalArc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fw::svg {

namespace {

double angleBetween(double ux, double uy, double vx, double vy)
{
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

} // namespace

bool appendArc(PathData& path, const ArcParameters& arc, Point to)
{
    const Point from = path.currentPoint();
    if (from == to)
        return true;
    double rx = std::abs(arc.rx), ry = std::abs(arc.ry);
    if (rx == 0 || ry == 0) {
        path.lineTo(to);
        return true;
    }
    const double phi = arc.xAxisRotation * std::numbers::pi / 180.0;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);

    // Step 1: the end points in the ellipse's frame, centred between them.
    const double hx = (from.x - to.x) / 2, hy = (from.y - to.y) / 2;
    const double x1p = cosPhi * hx + sinPhi * hy;
    const double y1p = -sinPhi * hx + cosPhi * hy;

    // Radii too small to reach both end points grow, keeping their ratio.
    const double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }

    // Step 2: the centre in that frame.
    const double rx2 = rx * rx, ry2 = ry * ry;
    const double num = rx2 * ry2 - rx2 * y1p * y1p - ry2 * x1p * x1p;
    const double den = rx2 * y1p * y1p + ry2 * x1p * x1p;
    double coef = std::sqrt(std::max(0.0, num / den));
    if (arc.largeArc == arc.sweep)
        coef = -coef;
    const double cxp = coef * rx * y1p / ry;
    const double cyp = -coef * ry * x1p / rx;

    // Step 3: the centre in user space.
    const double cx = cosPhi * cxp - sinPhi * cyp + (from.x + to.x) / 2;
    const double cy = sinPhi * cxp + cosPhi * cyp + (from.y + to.y) / 2;

    // Step 4: start angle and sweep.
    const double ux = (x1p - cxp) / rx, uy = (y1p - cyp) / ry;
    const double vx = (-x1p - cxp) / rx, vy = (-y1p - cyp) / ry;
    const double theta1 = angleBetween(1, 0, ux, uy);
    double delta = angleBetween(ux, uy, vx, vy);
    if (!arc.sweep && delta > 0)
        delta -= 2 * std::numbers::pi;
    else if (arc.sweep && delta < 0)
        delta += 2 * std::numbers::pi;
    for (const double v : {rx, ry, cx, cy, theta1, delta})
        if (!std::isfinite(v))
            return false;

    // One cubic per quarter turn at most; each approximates its unit-circle arc with
    // control distance 4/3 tan(step/4), then takes the ellipse's scale, rotation and centre.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)));
    const double step = delta / pieces;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    auto map = [&](double ex, double ey) {
        return Point{cosPhi * rx * ex - sinPhi * ry * ey + cx, sinPhi * rx * ex + cosPhi * ry * ey + cy};
    };
    double t = theta1;
    for (int i = 0; i < pieces; ++i) {
        const double t2 = t + step;
        const double c0 = std::cos(t), s0 = std::sin(t), c3 = std::cos(t2), s3 = std::sin(t2);
        const Point c1 = map(c0 - k * s0, s0 + k * c0);
        const Point c2 = map(c3 + k * s3, s3 - k * c3);
        path.cubicTo(c1, c2, i + 1 == pieces ? to : map(c3, s3));
        t = t2;
    }
    return true;
}

} // namespace fw::svg
