/*
 * Binds slot 0 on unit 0 whenever it holds a texture, then, only for a known channel set, binds
 * each unit from 1 to kChannelUnits to the slot the set names there, skipping negative entries and
 * empty slots.
 */
#include "effects/RowTextures.h"

#include "effects/ChannelSets.h"

void bindRowTextures(const TextureSlots& textures, std::int32_t channelSet)
{
    if (textures[0])
        textures[0]->bind(0);
    const ChannelSet* set = findChannelSet(channelSet);
    if (!set)
        return;
    for (int unit = 1; unit <= kChannelUnits; ++unit) {
        const int slot = (*set)[std::size_t(unit - 1)];
        if (slot >= 0 && textures[std::size_t(slot)])
            textures[std::size_t(slot)]->bind(GLuint(unit));
    }
}
