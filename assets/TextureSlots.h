#pragma once
// Which IMAGE resource fills each texture slot. 131 and 145 fill two slots each, as separate
// textures; 132 (the same bytes as 145) is never loaded.

#include "framework/image/ImageSource.h"

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::array<std::int32_t, 42> kTextureSlotImages = {
    128, 129, 130, 131, 145, 133, 134, 135, 136, 137, 164, 138, 139, 140,
    141, 142, 131, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154,
    155, 156, 157, 158, 159, 160, 161, 162, 163, 165, 166, 167, 168, 169,
};

// The picture of the slot's IMAGE resource, decoded; raises what the resource lookup or the
// decoder raises. Safe to call from several threads at once.
fw::ImageSourceRef decodeSlotImage(std::size_t slot);
