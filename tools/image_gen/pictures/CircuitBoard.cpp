// A green circuit board: chips with pins, traces routed on a grid with 45-degree bends, vias,
// pads and silkscreen labels.

#include <cmath>
#include <string>
#include <vector>

#include "core/BlockFont.h"
#include "core/Noise.h"
#include "core/Rng.h"
#include "core/Shapes.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"

namespace imagegen {
namespace {

constexpr Color kCopper = hex(0xc8a04a);
constexpr Color kTrace = hex(0x3f8a3a);
constexpr Color kSilk = hex(0xf0f0e6);
// The size of one routing cell in pixels. Cell centres sit at (i + 0.5)·25, so cell 3 is at 87.5.
constexpr float kGrid = 25.0f;

// Occupancy of the routing grid, so traces do not run through chips or each other.
class RoutingGrid {
public:
    RoutingGrid(int cols, int rows) : cols_(cols), rows_(rows), used_(static_cast<std::size_t>(cols) * rows, false) {}
    // Cells off the grid count as taken, so traces stop at the board's edge.
    bool free(int x, int y) const { return x >= 0 && y >= 0 && x < cols_ && y < rows_ && !used_[index(x, y)]; }
    void take(int x, int y) {
        // Cells off the grid are ignored, so takeRect may reach past the edges.
        if (x >= 0 && y >= 0 && x < cols_ && y < rows_) used_[index(x, y)] = true;
    }
    // Both corners are inclusive.
    bool freeRect(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (!free(x, y)) return false;
        return true;
    }
    void takeRect(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) take(x, y);
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * cols_ + x; }
    int cols_, rows_;
    std::vector<bool> used_;
};

Vec2 gridPoint(int x, int y) { return {(static_cast<float>(x) + 0.5f) * kGrid, (static_cast<float>(y) + 0.5f) * kGrid}; }

// Reserves the chip's cells plus a one-cell margin. It records one pin start on the margin row
// above and below each column, gx through gx+gw inclusive. Because pin cells lie inside the taken
// margin, a trace from a pin gets past its first step only when that step leads out of the margin.
void chip(Canvas& canvas, RoutingGrid& grid, Rng& rng, int gx, int gy, int gw, int gh, std::vector<std::pair<int, int>>& pins) {
    const Vec2 a = gridPoint(gx, gy), b = gridPoint(gx + gw, gy + gh);
    grid.takeRect(gx - 1, gy - 1, gx + gw + 1, gy + gh + 1);
    for (int x = gx; x <= gx + gw; ++x) {
        // The legs are 10 by 18 px, drawn just above the top row and just below the bottom row of
        // pin centres.
        fillRect(canvas, {gridPoint(x, 0).x - 5, a.y - 18, 10, 18}, hex(0xd8d8d0));
        fillRect(canvas, {gridPoint(x, 0).x - 5, b.y, 10, 18}, hex(0xd8d8d0));
        pins.emplace_back(x, gy - 1);
        pins.emplace_back(x, gy + gh + 1);
    }
    // The body extends 6 px to each side and 4 px above and below the outermost pin centres.
    fillRoundedRect(canvas, {a.x - 6, a.y - 4, b.x - a.x + 12, b.y - a.y + 8}, 4, hex(0x18181a));
    fillCircle(canvas, a + Vec2{12, 12}, 5, hex(0x303034));
    const std::string part = "U" + std::to_string(1 + rng.below(40)) + " " + std::to_string(7400 + rng.below(99));
    drawText(canvas, {a.x + 20, (a.y + b.y) * 0.5f - 10}, part, {3.0f, 0.1f, hex(0xb0b0b4)});
}

// Walks a trace from a pin, preferring to keep its direction, bending by 45 degrees at times.
void route(Canvas& canvas, RoutingGrid& grid, Rng& rng, int x, int y) {
    // The directions run clockwise on screen from +x, because y points down. Even indices are
    // along an axis, and odd indices are diagonals.
    static constexpr int kDirs[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    // An even index, so every trace starts along an axis.
    int dir = rng.below(4) * 2;
    const int steps = 6 + rng.below(40);
    Vec2 prev = gridPoint(x, y);
    fillCircle(canvas, prev, 7, kCopper);
    grid.take(x, y);
    for (int s = 0; s < steps; ++s) {
        // Each step has a 15% chance to turn. Adding 1 or 7 modulo 8 turns 45 degrees one way or
        // the other.
        if (rng.chance(0.15f)) dir = (dir + (rng.chance(0.5f) ? 1 : 7)) % 8;
        const int nx = x + kDirs[dir][0], ny = y + kDirs[dir][1];
        // The walk ends at the first blocked cell. A trace can take no steps at all, leaving only
        // its pad and via on the same spot.
        if (!grid.free(nx, ny)) break;
        x = nx;
        y = ny;
        grid.take(x, y);
        const Vec2 p = gridPoint(x, y);
        // Scaled by 1.35 so the copper-covered trace reads brighter than the board.
        drawLine(canvas, prev, p, 6.0f, kTrace * 1.35f);
        prev = p;
    }
    // Every trace ends in a via.
    fillCircle(canvas, prev, 8, kCopper);
    fillCircle(canvas, prev, 3.5f, hex(0x0c200c));
}

}  // namespace

void paintCircuitBoard(Canvas& canvas) {
    const Vec2 size = canvas.size();
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y);
        // Each sine has a period of 2π/0.9, about 7 px, giving a fine cloth-like pattern.
        const float weave = 0.5f + 0.5f * std::sin(p.x * 0.9f) * std::sin(p.y * 0.9f);
        const float tone = fbm(Basis::Gradient, p / 500.0f, 1801, {4, 0.5f});
        return hex(0x14532a) * (0.92f + 0.05f * weave + 0.08f * tone);
    });
    // Partial cells are dropped. A width of 1920 gives 76 columns.
    const int cols = static_cast<int>(size.x / kGrid), rows = static_cast<int>(size.y / kGrid);
    RoutingGrid grid(cols, rows);
    Rng rng(1803);
    std::vector<std::pair<int, int>> pins;
    for (int i = 0; i < 14; ++i) {
        const int gw = 4 + rng.below(8), gh = 2 + rng.below(5);
        // The offsets of 2 and the -4 keep a chip and its margin clear of the board's edges.
        const int gx = 2 + rng.below(cols - gw - 4), gy = 2 + rng.below(rows - gh - 4);
        // A placement that overlaps an earlier chip, or comes within two cells of it, is skipped,
        // so fewer than 14 chips may appear.
        if (!grid.freeRect(gx - 2, gy - 2, gx + gw + 2, gy + gh + 2)) continue;
        chip(canvas, grid, rng, gx, gy, gw, gh, pins);
    }
    // Traces claim cells in pin order, and the rng is drawn in a fixed sequence, so the same
    // layout comes out each run.
    for (const auto& [px, py] : pins)
        if (rng.chance(0.8f)) route(canvas, grid, rng, px, py);
    // These 160 tries add free-standing traces in whatever cells are still open.
    for (int i = 0; i < 160; ++i) {
        const int x = rng.below(cols), y = rng.below(rows);
        if (grid.free(x, y)) route(canvas, grid, rng, x, y);
    }
    // Edge connector fingers along the bottom and mounting holes in the corners.
    for (float x = 300; x < size.x - 300; x += 36) fillRect(canvas, {x, size.y - 70, 24, 70}, hex(0xe0b860));
    for (const Vec2 at : {Vec2{50, 50}, Vec2{size.x - 50, 50}, Vec2{50, size.y - 50}, Vec2{size.x - 50, size.y - 50}}) {
        fillCircle(canvas, at, 26, kCopper);
        fillCircle(canvas, at, 16, hex(0x050505));
    }
    drawText(canvas, {110, 30}, "TARNVALE NAV-CPU REV C", {5.0f, 0.12f, kSilk});
}

}  // namespace imagegen
