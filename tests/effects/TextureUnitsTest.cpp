// Texture units keep their bindings from row to row: a unit that the row's channel set leaves
// alone still holds what an earlier row's set bound there.
#include "EffectsFixture.h"

#include "effects/ClockState.h"

#include <utility>
#include <vector>

namespace effects_test {
namespace {

struct CarryCase {
    const char* name;
    int before;  // row drawn first, -1 for none
    int row;     // row drawn next, whose units are read
    std::vector<std::pair<int, int>> unitSlots;
};

const CarryCase kCases[] = {
    {"row 0 before any program binds set 0: unit k holds slot k", -1, 0,
     {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}},
    // Set 13 binds no unit 3; row 35's set 1 put slot 3 there.
    {"row 36 reads unit 3 from row 35's set", 35, 36, {{3, 3}, {2, 17}, {7, 8}}},
    // Set 5 binds no unit 1 and no unit 6; row 46's set 22 put slots 34 and 6 there.
    {"row 47 reads unit 1 from row 46's set", 46, 47, {{1, 34}, {6, 6}, {5, 20}, {7, 13}}},
};

using TextureUnits = EffectsTest;

TEST_F(TextureUnits, AUnitTheSetLeavesAloneKeepsTheEarlierRowsTexture)
{
    fillSchedule();
    // Held by no slot, so whatever a unit shows afterwards was bound by draw.
    const auto foreign = fw::gl::Texture::create(1, 1, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    for (const CarryCase& c : kCases) {
        SCOPED_TRACE(c.name);
        for (int unit = 0; unit <= 7; ++unit)
            foreign->bind(GLuint(unit));
        if (c.before >= 0) {
            gEffectIndex = c.before;
            frame();
        }
        gEffectIndex = c.row;
        frame();
        for (const auto& [unit, slot] : c.unitSlots)
            EXPECT_EQ(boundTexture(unit), mApp->mTextures[std::size_t(slot)]->getId())
                << "unit " << unit << ", slot " << slot;
    }
}

TEST_F(TextureUnits, AnEmptySlotLeavesItsUnitAsItWas)
{
    const auto foreign = fw::gl::Texture::create(1, 1, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    foreign->bind(4);
    mApp->mTextures[4].reset();
    frame();  // row 0, set 0: slot k to unit k
    EXPECT_EQ(boundTexture(4), foreign->getId());
    EXPECT_EQ(boundTexture(5), mApp->mTextures[5]->getId());
}

} // namespace
} // namespace effects_test
