/*
 * Builds rotation and skew matrices from angles in degrees and checks a matrix for NaN or infinite
 * entries.
 */
#include "framework/svg/Affine.h"

#include <cmath>
#include <numbers>

namespace fw::svg {

namespace {
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
} // namespace

Matrix Matrix::rotate(double degrees)
{
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    // A positive angle turns +x toward +y: 90 degrees maps (1, 0) to about (0, 1).
    return {c, s, -s, c, 0, 0};
}

bool Matrix::isFinite() const
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e) &&
           std::isfinite(f);
}

Matrix Matrix::skewX(double degrees) { return {1, 0, std::tan(radians(degrees)), 1, 0, 0}; }

Matrix Matrix::skewY(double degrees) { return {1, std::tan(radians(degrees)), 0, 1, 0, 0}; }

} // namespace fw::svg
