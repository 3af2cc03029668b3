/*
 * Holds the fixed list of generated pictures and the file-naming rule for them. Each entry pairs
 * one or more resource ids with an encoding, a pixel size, a painter function and an optional
 * comment. There are forty entries. Thirteen are PNG, split between RGBA and RGB. Of the rest, the
 * one for id 129 is the only progressive JPEG. The entry for ids 132 and 145 is the only one
 * published under two ids, and generation writes the same bytes to both file names.
 */
#include "catalogue/Catalogue.h"

#include "pictures/Pictures.h"

namespace imagegen {

// Returns the same table on every call. Callers hold references into it, so it must outlive them,
// which a function-local static does.
const std::vector<Picture>& catalogue() {
    using enum Encoding;
    // The table is built once, on the first call. The language makes that first initialisation
    // thread-safe, so the table can be first reached from any thread.
    static const std::vector<Picture> table = {
        {{128}, PngRgba, 256, 256, paintNoiseChannels, "Tileable noise: value fBm, gradient fBm, cells, ridges"},
        {{133}, PngRgba, 1280, 720, paintHudOverlay, "Flight HUD overlay"},
        {{136}, PngRgba, 1920, 1080, paintPlanetSprite, ""},
        {{139}, PngRgba, 1920, 1080, paintCloudLayer, "Cloud layer, density in alpha"},
        {{152}, PngRgba, 1920, 1080, paintAlarmOverlay, ""},
        {{169}, PngRgba, 1920, 1080, paintSpaceship, ""},
        {{165}, PngRgba, 1024, 768, paintFlameSprite, ""},
        {{137}, PngRgb, 1600, 1200, paintPixelArtLaunch, "Pixel art launch, 320x240 at 5x"},
        {{144}, PngRgb, 512, 512, paintCobbleTile, "Tileable cobbles"},
        {{149}, PngRgb, 2375, 1500, paintControlPanel, ""},
        {{150}, PngRgb, 2375, 1500, paintRivetedPlates, ""},
        {{151}, PngRgb, 2375, 1500, paintCircuitBoard, ""},
        {{167}, PngRgb, 2375, 1500, paintCockpitScreens, ""},

        {{129}, JpegProgressive, 512, 512, paintGraniteTile, "Tileable granite"},
        {{130}, JpegBaseline, 4288, 2844, paintMoonMap, "Moon surface, equirectangular"},
        {{131}, JpegBaseline, 690, 464, paintConcrete, ""},
        {{132, 145}, JpegBaseline, 1264, 632, paintEarthMap, "Earth-like planet surface, equirectangular"},
        {{134}, JpegBaseline, 2375, 1500, paintHeatShieldTiles, ""},
        {{141}, JpegBaseline, 3027, 2010, paintCanyonTerrain, ""},
        {{147}, JpegBaseline, 400, 231, paintRetroTerminal, "8-bit terminal screen"},
        {{154}, JpegBaseline, 1280, 720, paintCityNight, ""},
        {{168}, JpegBaseline, 1280, 720, paintHazardStripes, ""},
        {{162}, JpegBaseline, 933, 651, paintWoodPlanks, ""},
        {{135}, JpegBaseline, 1920, 1080, paintStarField, ""},
        {{138}, JpegBaseline, 1920, 1080, paintNebula, ""},
        {{140}, JpegBaseline, 1920, 1080, paintLaunchSky, ""},
        {{142}, JpegBaseline, 1920, 1080, paintHeightMap, ""},
        {{146}, JpegBaseline, 1920, 1080, paintMonitorWall, ""},
        {{148}, JpegBaseline, 1920, 1080, paintLavaFlow, ""},
        {{153}, JpegBaseline, 1920, 1080, paintExhaustSmoke, ""},
        {{155}, JpegBaseline, 1920, 1080, paintHullPanel, ""},
        {{156}, JpegBaseline, 1920, 1080, paintEarthFromOrbit, ""},
        {{157}, JpegBaseline, 1920, 1080, paintRunway, ""},
        {{158}, JpegBaseline, 1920, 1080, paintAlertScreen, ""},
        {{159}, JpegBaseline, 1920, 1080, paintRadarScreen, ""},
        {{160}, JpegBaseline, 1920, 1080, paintTacticalMap, ""},
        {{161}, JpegBaseline, 1920, 1080, paintRasterBars, ""},
        {{163}, JpegBaseline, 1920, 1080, paintGasGiantMap, ""},
        {{164}, JpegBaseline, 1920, 1080, paintWarpTunnel, ""},
        {{166}, JpegBaseline, 1920, 1080, paintSpiralGalaxy, ""},
    };
    // An empty comment here means the encoder writes no text block for that picture.
    return table;
}

// The name depends only on the id and on whether the encoding is PNG or JPEG. For example, id 129
// as JpegProgressive gives "IMAGE-129.jpg".
std::string fileName(int id, Encoding encoding) {
    // Both PNG variants share the .png extension. The channel count is not part of the name.
    const bool png = encoding == Encoding::PngRgba || encoding == Encoding::PngRgb;
    return "IMAGE-" + std::to_string(id) + (png ? ".png" : ".jpg");
}

}  // namespace imagegen
