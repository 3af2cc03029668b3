#pragma once
// The sound effects of the programme, one function per file; each is deterministic.
#include "core/audio_buffer.hpp"

namespace audiogen {

AudioBuffer uiBeep();           // a short sci-fi interface beep
AudioBuffer bladeSwish();       // a whoosh that ends in a metallic ring
AudioBuffer shuttleEngine();    // a rising engine rumble and turbine whine
AudioBuffer landingGear();      // hydraulic thud, hiss and settling
AudioBuffer alarmKlaxon();      // a two-tone klaxon, four cycles
AudioBuffer slidingDoor();      // a pneumatic sliding door
AudioBuffer bulkheadDoor();     // a heavy metal door with a clunk
AudioBuffer commandCenter();    // room tone with computer chirps
AudioBuffer spaceshipHum();     // a deep, slowly moving engine hum
AudioBuffer homeComputerTune(); // an 8-bit chiptune of a few bars
AudioBuffer blasterFire();      // blaster shots and crackle
AudioBuffer powerUp();          // a rising sweep with sparkle
AudioBuffer autoDefence();      // turret servo whine and rapid shots

}  // namespace audiogen
