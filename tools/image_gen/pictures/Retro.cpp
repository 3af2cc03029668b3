// The 8-bit computer interlude: a pixel-art launch scene on a fixed palette, a home-computer
// start-up screen, and raster bars over a sine plasma.

#include <array>
#include <cmath>
#include <string>

#include "core/BlockFont.h"
#include "core/Hash.h"
#include "core/Rng.h"
#include "core/Shapes.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"

namespace imagegen {
namespace {

// A sixteen-colour palette in the manner of the home computers of the era.
constexpr std::array<Color, 16> kPalette = {
    hex(0x000000), hex(0xffffff), hex(0x8a3a2e), hex(0x6ec4cc), hex(0x8e45a0), hex(0x5cab4e),
    hex(0x3a2e9c), hex(0xc9d47a), hex(0x8f5a26), hex(0x564200), hex(0xbf6b5f), hex(0x505050),
    hex(0x787878), hex(0xa2e88c), hex(0x7a6ed8), hex(0xa0a0a0)};

enum Ink : std::uint8_t { Black, White, Red, Cyan, Purple, Green, Blue, Yellow, Orange, Brown,
                          LightRed, DarkGray, Gray, LightGreen, LightBlue, LightGray };

// 4x4 ordered dither threshold in [0, 1).
float bayer(int x, int y) {
    static constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (static_cast<float>(kMatrix[y & 3][x & 3]) + 0.5f) / 16.0f;
}

// The scene on a 320 x 240 grid of palette indices.
class PixelScene {
public:
    static constexpr int kW = 320, kH = 240;
    void set(int x, int y, Ink ink) {
        if (x >= 0 && y >= 0 && x < kW && y < kH) pixels_[static_cast<std::size_t>(y) * kW + x] = ink;
    }
    Ink at(int x, int y) const { return static_cast<Ink>(pixels_[static_cast<std::size_t>(y) * kW + x]); }
    void rect(int x0, int y0, int w, int h, Ink ink) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) set(x, y, ink);
    }

private:
    std::array<std::uint8_t, kW * kH> pixels_{};
};

void drawScene(PixelScene& s) {
    constexpr int kHorizon = 170;
    // Sky bands from night blue to purple at the horizon, dithered between neighbours.
    for (int y = 0; y < kHorizon; ++y)
        for (int x = 0; x < PixelScene::kW; ++x) {
            const float t = static_cast<float>(y) / kHorizon * 3.0f;
            const Ink bands[4] = {Black, Blue, Purple, LightRed};
            const int band = std::min(2, static_cast<int>(t));
            s.set(x, y, (t - static_cast<float>(band)) > bayer(x, y) ? bands[band + 1] : bands[band]);
        }
    Rng rng(1901);
    for (int i = 0; i < 70; ++i) s.set(rng.below(320), rng.below(90), rng.chance(0.2f) ? Yellow : White);
    // Moon with a couple of craters.
    for (int y = -14; y <= 14; ++y)
        for (int x = -14; x <= 14; ++x)
            if (x * x + y * y <= 196) s.set(250 + x, 40 + y, (x - 4) * (x - 4) + (y + 3) * (y + 3) < 12 || (x + 6) * (x + 6) + (y - 5) * (y - 5) < 6 ? LightGray : White);
    // Two ranges of mountains.
    for (int x = 0; x < PixelScene::kW; ++x) {
        const float fx = static_cast<float>(x);
        const int far = kHorizon - 30 - static_cast<int>(18 * std::sin(fx * 0.035f) + 10 * std::sin(fx * 0.11f + 1.0f));
        const int near = kHorizon - 10 - static_cast<int>(12 * std::sin(fx * 0.05f + 2.0f) + 6 * std::sin(fx * 0.17f));
        for (int y = far; y < kHorizon; ++y) s.set(x, y, y < far + 3 && (x + y) % 5 == 0 ? LightBlue : Blue);
        for (int y = near; y < kHorizon; ++y) s.set(x, y, DarkGray);
    }
    // Ground, pad and the rocket on its tower.
    for (int y = kHorizon; y < PixelScene::kH; ++y)
        for (int x = 0; x < PixelScene::kW; ++x) {
            // Furrows that spread apart toward the viewer give the field its depth.
            const bool furrow = fract(std::sqrt(static_cast<float>(y - kHorizon)) * 1.3f) < 0.18f;
            s.set(x, y, furrow ? Brown : (y > 205 && bayer(x, y) < 0.3f ? Brown : Green));
        }
    s.rect(90, 182, 100, 8, Gray);
    s.rect(92, 190, 96, 3, DarkGray);
    s.rect(104, 70, 6, 112, Red);
    for (int y = 72; y < 182; y += 8) {
        s.rect(104, y, 20, 2, Red);
        for (int i = 0; i < 8; ++i) s.set(110 + i * 2, y + i, Orange);
    }
    s.rect(126, 86, 20, 96, White);
    s.rect(126, 86, 4, 96, LightGray);
    for (int y = 70; y < 86; ++y) {
        const int half = (y - 70) * 10 / 16;
        s.rect(136 - half, y, 2 * half, 1, y > 80 ? Red : White);
    }
    s.rect(126, 120, 20, 4, Red);
    s.rect(121, 150, 5, 32, LightGray);
    s.rect(146, 150, 5, 32, LightGray);
    s.rect(128, 182, 16, 3, Orange);
    s.rect(131, 185, 10, 3, Yellow);
    // Title banner, in the font scaled to single pixels.
    const std::string title = "T-MINUS 10";
    int penX = 160 - static_cast<int>(title.size()) * kGlyphAdvance / 2;
    for (const char ch : title) {
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int col = 0; col < 5; ++col)
                if (glyphCell(ch, col, row)) {
                    s.set(penX + col + 1, 214 + row + 1, Black);
                    s.set(penX + col, 214 + row, Yellow);
                }
        penX += kGlyphAdvance;
    }
}

}  // namespace

void paintPixelArtLaunch(Canvas& canvas) {
    PixelScene scene;
    drawScene(scene);
    // Nearest-neighbour upscale: every scene pixel becomes a crisp block.
    canvas.shade([&](int x, int y) {
        const int sx = std::min(PixelScene::kW - 1, x * PixelScene::kW / canvas.width());
        const int sy = std::min(PixelScene::kH - 1, y * PixelScene::kH / canvas.height());
        return kPalette[scene.at(sx, sy)];
    });
}

void paintRetroTerminal(Canvas& canvas) {
    const Vec2 size = canvas.size();
    const Color border = hex(0x6c5eb5), screen = hex(0x352879), ink = hex(0x9ad6ff);
    canvas.shade([&](int, int) { return border; });
    const Rect inner{20, 18, size.x - 40, size.y - 36};
    fillRect(canvas, inner, screen);
    const char* lines[] = {"   TARNVALE BASIC V2   ", "", " 38911 BYTES FREE", "", "READY.", "LOAD \"FLIGHT\",8,1",
                           "SEARCHING FOR FLIGHT", "LOADING", "READY.", "RUN"};
    float y = inner.y + 6;
    for (const char* line : lines) {
        drawText(canvas, {inner.x + 6, y}, line, {1.0f, 0.0f, ink});
        y += 10.0f;
    }
    fillRect(canvas, {inner.x + 6 + 3 * kGlyphAdvance, y - 10.0f, 5, 7}, ink);  // cursor after RUN
    // Soft CRT look: scan lines and a darker rim.
    canvas.filter([&](int x, int yy, Color c) {
        const Vec2 d = unitCoords(canvas, x, yy) - Vec2{0.5f, 0.5f};
        const float vignette = 1.0f - 0.5f * dot(d, d);
        return c * (((yy & 1) ? 0.82f : 1.0f) * vignette);
    });
}

void paintRasterBars(Canvas& canvas) {
    const Vec2 size = canvas.size();
    struct Bar {
        float phase;
        Color color;
    };
    const Bar bars[] = {{0.0f, hex(0xff3030)}, {0.7f, hex(0xffa020)}, {1.4f, hex(0xffff40)}, {2.1f, hex(0x40ff60)},
                        {2.8f, hex(0x40c0ff)}, {3.5f, hex(0x8060ff)}, {4.2f, hex(0xff50d0)}};
    canvas.shade([&](int x, int y) {
        const Vec2 uv = unitCoords(canvas, x, y);
        // A dim plasma behind the bars, quantised into a few steps as the hardware would show it.
        const float plasma = std::sin(uv.x * 9.0f + std::sin(uv.y * 5.0f) * 2.0f) + std::sin(length(uv - Vec2{0.3f, 0.6f}) * 14.0f) +
                             std::sin((uv.x + uv.y) * 7.0f);
        const float stepped = std::floor((plasma + 3.0f) / 6.0f * 8.0f) / 8.0f;
        Color c = lerp(hex(0x0a0420), hex(0x301060), stepped);
        // Each bar is a horizontal band with a bright core, centred on its own sine position;
        // the rows are snapped to 4-pixel steps like an 8-bit raster.
        const float row = std::floor(static_cast<float>(y) / 4.0f) * 4.0f / size.y;
        for (const Bar& bar : bars) {
            const float centre = 0.5f + 0.33f * std::sin(bar.phase * 1.3f + 0.9f);
            const float d = std::fabs(row - centre) / 0.045f;
            if (d < 1.0f) {
                const float shade = std::floor((1.0f - d) * 6.0f) / 6.0f;
                c = lerp(c, bar.color * (0.3f + 0.9f * shade) + gray(0.35f * shade * shade), 0.95f);
            }
        }
        return c;
    });
    // Chunky logo text across the middle with a drop shadow.
    const std::string text = "TARNVALE";
    const float cell = 22.0f;
    const Vec2 at{size.x * 0.5f - textWidth(text, cell) * 0.5f, size.y * 0.5f - cell * 3.5f};
    drawText(canvas, at + Vec2{8, 8}, text, {cell, 0.0f, Color{0, 0, 0, 0.6f}});
    drawText(canvas, at, text, {cell, 0.0f, hex(0xffffff)});
}

}  // namespace imagegen
