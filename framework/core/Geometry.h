#pragma once
// Small value types for positions, sizes and rectangles in pixels or user units.

namespace fw {

struct Vec2i {
    int x = 0, y = 0;
    friend bool operator==(const Vec2i&, const Vec2i&) = default;
};

struct Vec2f {
    float x = 0, y = 0;
    friend bool operator==(const Vec2f&, const Vec2f&) = default;
};

struct Vec3f {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3f&, const Vec3f&) = default;
};

struct Vec4f {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(const Vec4f&, const Vec4f&) = default;
};

// Axis-aligned rectangle from (x1, y1) to (x2, y2); the corners are kept as given.
struct Rectf {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float getWidth() const { return x2 - x1; }
    float getHeight() const { return y2 - y1; }
    friend bool operator==(const Rectf&, const Rectf&) = default;
};

// Integer rectangle, e.g. the window bounds (0, 0, width, height).
struct Area {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int getWidth() const { return x2 - x1; }
    int getHeight() const { return y2 - y1; }
    friend bool operator==(const Area&, const Area&) = default;
};

} // namespace fw
