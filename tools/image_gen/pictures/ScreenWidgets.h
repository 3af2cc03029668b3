#pragma once
// Display contents for the consoles, monitor walls and tactical screens: each widget fills a
// rectangle in one phosphor colour.

#include <cstdint>

#include "core/Canvas.h"
#include "core/Shapes.h"

namespace imagegen {

// Bezel, dark glass and a faint glow of `tint`; returns the glass area left for content.
Rect drawScreen(Canvas& canvas, Rect r, Color tint);

void drawLineGraph(Canvas& canvas, Rect r, std::uint32_t seed, Color ink);
void drawBarChart(Canvas& canvas, Rect r, std::uint32_t seed, Color ink);
void drawReadout(Canvas& canvas, Rect r, std::uint32_t seed, Color ink, float cell);
void drawRadar(Canvas& canvas, Vec2 center, float radius, std::uint32_t seed, Color ink);
void drawGauge(Canvas& canvas, Vec2 center, float radius, float value, Color ink);
// The earth-like world's continents as a dot matrix, equirectangular over the whole rectangle.
void drawWorldMap(Canvas& canvas, Rect r, float dotPitch, Color ink);
// A rocket drawn as a wireframe schematic with dimension ticks.
void drawSchematic(Canvas& canvas, Rect r, Color ink);
// Darkens every other pixel row inside r, like a CRT's scan lines.
void drawScanlines(Canvas& canvas, Rect r, float strength);

}  // namespace imagegen
