// Makes a slot show any picture in the shape, and with the weights, of the attachment that it shows now.
#pragma once

#include "engine/skeleton/skeleton.h"

namespace quillabo::SkeletalAttachmentUtil {

/// All of the picture, clamped at its edges.
std::shared_ptr<Sprite> CreateRegion(std::shared_ptr<Texture> texture);

// These do nothing without a slot or a picture, or if the slot does not show that kind of attachment.
void CreateRegionAttachmentByTexture(SkeletonSlot* slot, std::shared_ptr<Texture> texture,
                                     std::shared_ptr<Material> material);
void CreateMeshAttachmentByTexture(SkeletonSlot* slot, std::shared_ptr<Texture> texture,
                                   std::shared_ptr<Material> material);

}  // namespace quillabo::SkeletalAttachmentUtil
