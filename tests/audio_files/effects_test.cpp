// Every sound effect renders the same samples each time: the build's output must not drift.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "effects/effects.hpp"

namespace audiogen {
namespace {

// `render` takes no arguments, so nothing but state kept inside the effect could make two calls
// differ.
struct EffectCase {
  const char* name;
  AudioBuffer (*render)();
};

class Effect : public testing::TestWithParam<EffectCase> {};

TEST_P(Effect, RendersIdenticallyTwiceWithoutInvalidSamples) {
  // Two separate renders of the same effect; any state carried from one call to the next would
  // show up as differing samples.
  const AudioBuffer first = GetParam().render();
  const AudioBuffer second = GetParam().render();
  ASSERT_EQ(first.channels(), second.channels());
  ASSERT_EQ(first.frames(), second.frames());
  for (int c = 0; c < first.channels(); ++c) {
    const auto a = first.channel(c);
    const auto b = second.channel(c);
    // Exact comparison, not a tolerance: every sample must match. The frame count asserted above
    // keeps `b` long enough.
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin())) << "channel " << c;
    // Only the first render is checked for NaN or infinity; the second already matched it.
    EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](float s) { return std::isfinite(s); })) << "channel " << c;
  }
  // A peak over 0.01 rules out an effect that renders silence.
  EXPECT_GT(first.peak(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    All, Effect,
    testing::Values(EffectCase{"beep", uiBeep}, EffectCase{"blade", bladeSwish}, EffectCase{"shuttle", shuttleEngine},
                    EffectCase{"landing", landingGear}, EffectCase{"alarm", alarmKlaxon},
                    EffectCase{"slidingDoor", slidingDoor}, EffectCase{"bulkheadDoor", bulkheadDoor},
                    EffectCase{"commandCenter", commandCenter}, EffectCase{"spaceship", spaceshipHum},
                    EffectCase{"chiptune", homeComputerTune}, EffectCase{"blaster", blasterFire},
                    EffectCase{"powerUp", powerUp}, EffectCase{"autoDefence", autoDefence}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace audiogen
