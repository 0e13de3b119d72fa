/*
 * Turns local rectangles into world coordinates and writes them to every listed material as shader
 * properties. The plain mask sends one window; the textured one adds the picture's area and the
 * picture.
 */
#include "interaction/masks/sprite_mask.h"

namespace quillabo {

QUILLABO_COMPONENT(SpriteMask);
QUILLABO_COMPONENT(SpriteTextureRectMask);

void WindowMask::Describe(Description& d) {
    d.Field("maskSize", &WindowMask::maskSize);
    d.Field("maskMaterials", &WindowMask::maskMaterials);
}

Vec4 WindowMask::Corners(const Rect& local) const {
    // Packs the min corner into xy and the max corner into zw: a unit square on an unscaled,
    // unrotated object at (5, 2) gives (5, 2, 6, 3).
    return {Vec2(object().ToWorld({local.min(), 0})), Vec2(object().ToWorld({local.max(), 0}))};
}

void WindowMask::Send(PropertyId property, Vec4 value) const {
    for (const auto& material : maskMaterials)
        if (material) material->SetVector(property, value);
}

void SpriteMask::Describe(Description& d) {
    WindowMask::Describe(d);
    d.Field("updateAlways", &SpriteMask::updateAlways);
    d.Method("UpdateClip", &SpriteMask::UpdateClip);
}

void SpriteMask::LateUpdate() {
    if (updateAlways) UpdateClip();
}

void SpriteTextureRectMask::Describe(Description& d) {
    WindowMask::Describe(d);
    d.Field("textureSize", &SpriteTextureRectMask::textureSize);
    d.Field("isTextureMask", &SpriteTextureRectMask::isTextureMask);
    d.Field("maskTexture", &SpriteTextureRectMask::maskTexture);
}

void SpriteTextureRectMask::Clip() {
    Vec2 scale = object().lossyScale();
    // With scale 2, position (10, 0) and a rectangle at (1, 1) sized (3, 3), this gives origin
    // (12, 2) and size (6, 6).
    Vec4 originAndSize(textureSize.min() * scale + Vec2(position()), textureSize.size() * scale);
    Send("_ClipRect", isTextureMask ? originAndSize : Corners(textureSize));
    // Tells the shader which of the two forms _ClipRect holds.
    Send("_ByCorners", Vec4(isTextureMask ? 0 : 1));
    Send("_ClipRect2", Corners(maskSize));
    for (const auto& material : maskMaterials)
        if (material && maskTexture) material->SetTexture("_MaskTex", maskTexture);
}

}  // namespace quillabo
