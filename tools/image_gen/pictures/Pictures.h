#pragma once
// Every picture the demo uses, one painter each. A painter fills the whole canvas it is given and
// draws at any size, though each is composed for the size the catalogue gives it.

#include "core/Canvas.h"

namespace imagegen {

// Tileable noise and material tiles (NoiseTiles.cpp).
void paintNoiseChannels(Canvas& canvas);   // a different tileable noise in each of R, G, B, A
void paintCobbleTile(Canvas& canvas);      // tileable cellular stones
void paintGraniteTile(Canvas& canvas);     // tileable speckled rock
void paintHeightMap(Canvas& canvas);       // grey terrain height field

// Deep space (Space.cpp, Warp.cpp, Spaceship.cpp).
void paintStarField(Canvas& canvas);
void paintNebula(Canvas& canvas);
void paintSpiralGalaxy(Canvas& canvas);
void paintWarpTunnel(Canvas& canvas);
void paintSpaceship(Canvas& canvas);       // side view on a transparent background

// Planets (Planets.cpp, Moon.cpp).
void paintEarthMap(Canvas& canvas);        // equirectangular surface map
void paintMoonMap(Canvas& canvas);         // equirectangular cratered surface
void paintPlanetSprite(Canvas& canvas);    // lit globe with atmosphere, transparent around it
void paintCloudLayer(Canvas& canvas);      // white clouds, density in alpha, wraps horizontally
void paintGasGiantMap(Canvas& canvas);
void paintEarthFromOrbit(Canvas& canvas);

// Sky and ground (Sky.cpp, Runway.cpp, Terrain.cpp, City.cpp).
void paintLaunchSky(Canvas& canvas);
void paintExhaustSmoke(Canvas& canvas);
void paintRunway(Canvas& canvas);
void paintCanyonTerrain(Canvas& canvas);
void paintCityNight(Canvas& canvas);

// Materials (Materials.cpp, HullPanel.cpp).
void paintConcrete(Canvas& canvas);
void paintWoodPlanks(Canvas& canvas);
void paintRivetedPlates(Canvas& canvas);
void paintHeatShieldTiles(Canvas& canvas);
void paintHullPanel(Canvas& canvas);
void paintHazardStripes(Canvas& canvas);

// Spacecraft interior and command centre (ControlPanel.cpp, CircuitBoard.cpp, Screens.cpp, Hud.cpp).
void paintControlPanel(Canvas& canvas);
void paintCircuitBoard(Canvas& canvas);
void paintCockpitScreens(Canvas& canvas);
void paintMonitorWall(Canvas& canvas);
void paintHudOverlay(Canvas& canvas);      // transparent except for the symbols
void paintRadarScreen(Canvas& canvas);
void paintTacticalMap(Canvas& canvas);

// The 8-bit computer interlude (Retro.cpp).
void paintPixelArtLaunch(Canvas& canvas);
void paintRetroTerminal(Canvas& canvas);
void paintRasterBars(Canvas& canvas);

// Fire (Fire.cpp).
void paintLavaFlow(Canvas& canvas);
void paintFlameSprite(Canvas& canvas);     // flames with intensity in alpha

// Alarms (Alarm.cpp).
void paintAlarmOverlay(Canvas& canvas);    // warning frame, transparent centre
void paintAlertScreen(Canvas& canvas);

}  // namespace imagegen
