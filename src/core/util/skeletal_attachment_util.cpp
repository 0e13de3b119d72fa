/*
 * Both public functions end in Replace, which copies the slot's attachment, gives the copy the new
 * texture and material, and stretches its texture coordinates over the new picture. Only then is
 * the copy put into the slot.
 */
#include "core/util/skeletal_attachment_util.h"

#include "engine/render/material.h"

namespace quillabo::SkeletalAttachmentUtil {
namespace {

void Replace(SkeletonSlot* slot, bool isMesh, std::shared_ptr<Texture> texture, std::shared_ptr<Material> material) {
    if (!slot || !slot->attachment || slot->attachment->isMesh != isMesh || !texture) return;
    // Has to come before the texture is moved away in the next step.
    if (material) material->setMainTexture(texture);
    auto region = CreateRegion(std::move(texture));

    // Skins can share the old attachment with the slot, so it is the copy that changes.
    auto attachment = std::make_shared<Attachment>(*slot->attachment);
    attachment->texture = region->texture();
    attachment->material = std::move(material);
    // A grid runs from one corner of its picture to the opposite one.
    Rect old = Rect::Between(attachment->mesh.uvs.front(), attachment->mesh.uvs.back());
    // If the old area runs from 0.5 to 0.7, a coordinate of 0.6 lies halfway, and becomes 0.5 in a
    // region from 0 to 1.
    for (Vec2& uv : attachment->mesh.uvs) uv = region->uv().min() + (uv - old.min()) / old.size() * region->uv().size();
    slot->attachment = std::move(attachment);
}

}  // namespace

std::shared_ptr<Sprite> CreateRegion(std::shared_ptr<Texture> texture) {
    // This changes the caller's own texture, wherever else it is drawn.
    texture->setWrap(TextureWrap::Clamp);
    return Sprite::Create(std::move(texture));
}

void CreateRegionAttachmentByTexture(SkeletonSlot* slot, std::shared_ptr<Texture> texture,
                                     std::shared_ptr<Material> material) {
    Replace(slot, false, std::move(texture), std::move(material));
}

void CreateMeshAttachmentByTexture(SkeletonSlot* slot, std::shared_ptr<Texture> texture,
                                   std::shared_ptr<Material> material) {
    Replace(slot, true, std::move(texture), std::move(material));
}

}  // namespace quillabo::SkeletalAttachmentUtil
