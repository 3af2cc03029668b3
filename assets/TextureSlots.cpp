#include "assets/TextureSlots.h"

#include "framework/app/Resources.h"

fw::ImageSourceRef decodeSlotImage(std::size_t slot)
{
    return fw::loadImage(fw::app::loadResource(kTextureSlotImages.at(slot), "IMAGE"));
}
