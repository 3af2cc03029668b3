#pragma once
// Points and 2D affine matrices in user units, in double precision as cairo takes them.

namespace fw::svg {

struct Point {
    double x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The SVG matrix(a b c d e f): x' = a x + c y + e, y' = b x + d y + f.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translate(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
    static Matrix scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotate(double degrees);
    static Matrix skewX(double degrees);
    static Matrix skewY(double degrees);

    bool isIdentity() const { return *this == Matrix{}; }
    bool isFinite() const;
    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

    // (lhs * rhs).apply(p) == lhs.apply(rhs.apply(p)): rhs acts first.
    friend Matrix operator*(const Matrix& lhs, const Matrix& rhs)
    {
        return {lhs.a * rhs.a + lhs.c * rhs.b,
                lhs.b * rhs.a + lhs.d * rhs.b,
                lhs.a * rhs.c + lhs.c * rhs.d,
                lhs.b * rhs.c + lhs.d * rhs.d,
                lhs.a * rhs.e + lhs.c * rhs.f + lhs.e,
                lhs.b * rhs.e + lhs.d * rhs.f + lhs.f};
    }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace fw::svg
