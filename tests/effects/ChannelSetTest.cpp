// Every texture channel set as draw binds it: for each set, the slot that each of units 1 to 7
// holds after one draw, or the texture that was there before where the set leaves the unit
// alone. The table is this test's own copy of the sets, unit by unit.
#include "EffectsFixture.h"

#include "effects/ClockState.h"
#include "effects/Effect.h"

#include <array>

namespace effects_test {
namespace {

constexpr int x = -1;  // the set leaves the unit as it was

struct SetCase {
    std::int32_t set;
    std::array<int, 7> slots;  // units 1 to 7
};

const SetCase kSets[] = {
    {0, {1, 2, 3, 4, 5, 6, 7}},
    {1, {x, 18, 3, 4, 5, 6, 8}},
    {2, {17, 20, 3, 4, 6, 5, 8}},
    {3, {x, 18, 19, x, x, x, x}},
    {4, {x, 7, 3, 4, 5, 6, 13}},
    {5, {x, 18, 3, 4, 20, x, 13}},
    {6, {9, 20, 3, 4, 5, 6, 13}},
    {7, {2, 6, 10, 10, 5, 6, 13}},
    {8, {15, 6, 21, 7, 5, 6, 13}},
    {9, {11, 6, 10, 10, 5, 6, 13}},
    {11, {x, 18, 3, 4, 5, 6, 8}},
    {12, {x, 20, 17, 4, 5, 6, 8}},
    {13, {x, 17, x, 4, 5, 6, 8}},
    {14, {x, x, x, x, 22, x, x}},
    {15, {x, x, x, x, 23, x, x}},
    {16, {x, x, x, x, 24, x, x}},
    {17, {x, 18, 6, 4, 5, 6, 8}},
    {18, {13, 6, 12, 12, 5, 6, 13}},
    {19, {26, 6, 25, 25, 5, 6, 13}},
    {20, {28, 6, 27, 27, 5, 6, 13}},
    {21, {x, 14, 14, x, x, x, x}},
    {22, {34, 6, 33, 33, 5, 6, 13}},
    {23, {32, 6, 31, 31, 5, 6, 13}},
    {24, {30, 6, 29, 29, 5, 6, 13}},
    {25, {17, x, 3, x, x, x, x}},
    {26, {6, x, x, x, x, x, x}},
    {27, {35, 36, x, x, x, x, x}},
    {28, {37, x, x, x, x, x, x}},
    {29, {38, x, x, x, x, x, x}},
    {41, {x, 20, 17, 4, 5, 6, 8}},
    {42, {x, 17, x, 4, 5, 6, 8}},
    {43, {x, 39, x, x, x, x, x}},
    {44, {x, 18, 40, x, x, x, x}},
    {45, {x, 41, x, x, x, x, x}},
    {46, {x, 18, 7, 4, 5, 6, 8}},
    // Values that name no set bind nothing beyond unit 0.
    {10, {x, x, x, x, x, x, x}},
    {30, {x, x, x, x, x, x, x}},
    {35, {x, x, x, x, x, x, x}},
    {40, {x, x, x, x, x, x, x}},
    {47, {x, x, x, x, x, x, x}},
    {-1, {x, x, x, x, x, x, x}},
};

using ChannelSets = EffectsTest;

TEST_F(ChannelSets, DrawBindsEachSetsSlotsAndLeavesTheOtherUnitsAlone)
{
    // Held by no slot, so a unit that still shows it was not bound by draw.
    const auto foreign = fw::gl::Texture::create(1, 1, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    for (const SetCase& c : kSets) {
        SCOPED_TRACE(c.set);
        for (int unit = 0; unit <= 7; ++unit)
            foreign->bind(GLuint(unit));
        gEffects[1].channelSet = c.set;
        gEffectIndex = 1;
        // draw alone: update's reveal step binds unit 1 on its own frames.
        mApp->draw();
        EXPECT_EQ(boundTexture(0), mApp->mTextures[0]->getId()) << "unit 0 holds slot 0 in every set";
        for (int unit = 1; unit <= 7; ++unit) {
            const int slot = c.slots[std::size_t(unit - 1)];
            const GLuint expected = slot == x ? foreign->getId() : mApp->mTextures[std::size_t(slot)]->getId();
            EXPECT_EQ(boundTexture(unit), expected) << "unit " << unit << ", slot " << slot;
        }
    }
}

} // namespace
} // namespace effects_test
