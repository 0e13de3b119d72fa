/*
 * Places a sprite in the world and submits it whole or partly filled. `PictureToWorld` adds the
 * flips to the object's matrix, and both `bounds` and `Submit` go through it, so what is measured
 * matches what is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/batcher.h"

namespace quillabo {

QUILLABO_COMPONENT(SpriteRenderer, "Sprite");

void SpriteRenderer::Describe(Description& d) {
    Renderer::Describe(d);
    d.Property("image", &SpriteRenderer::sprite, &SpriteRenderer::setSprite);
    d.Field("color", &SpriteRenderer::m_color);
    d.Shorthand("alpha", &SpriteRenderer::alpha, &SpriteRenderer::setAlpha);
    d.Field("flipX", &SpriteRenderer::flipX);
    d.Field("flipY", &SpriteRenderer::flipY);
    d.Field("fill", &SpriteRenderer::fill);
}

Rect SpriteRenderer::bounds() const {
    const Rect box = m_sprite ? m_sprite->bounds() : Rect();
    const Mat4 toWorld = PictureToWorld();
    // Adds up how far each turned axis reaches in x and y: a 2 by 1 box turned by 90 degrees
    // measures 1 by 2.
    const Vec2 size = glm::abs(Vec2(toWorld[0])) * box.width + glm::abs(Vec2(toWorld[1])) * box.height;
    return Rect::Around(TransformPoint(toWorld, Vec3(box.center(), 0)), size);
}

void SpriteRenderer::Submit(Batcher& batcher) {
    if (!m_sprite || fill <= 0) return;
    if (fill >= 1) {
        batcher.DrawSprite(*m_sprite, PictureToWorld(), brush(m_color));
        return;
    }
    // Measured on the pixels that the picture has, which for a jar's contents is far less than the jar's page.
    const Rect& shown = m_sprite->trimmed();
    // With y up, raising the lower edge keeps the top: height 100 and fill 0.25 cut 75 and leave
    // the upper 25.
    const float cut = shown.height * (1 - fill);
    const Rect part{shown.x, shown.y + cut, shown.width, shown.height - cut};
    batcher.DrawSprite(*m_sprite, part, part / pixelsPerUnit, PictureToWorld(), brush(m_color));
}

Mat4 SpriteRenderer::PictureToWorld() const {
    Mat4 matrix = object().localToWorld();
    // Negating an axis leaves the translation alone, so the pivot stays in place.
    if (flipX) matrix[0] = -matrix[0];
    if (flipY) matrix[1] = -matrix[1];
    return matrix;
}

}  // namespace quillabo
