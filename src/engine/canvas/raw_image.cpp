/*
 * Draws a whole texture over the element's rectangle and offers the texture's size as the natural
 * one.
 */
#include "engine/canvas/raw_image.h"

#include "engine/render/batcher.h"
#include "engine/render/render_assets.h"

namespace quillabo {

QUILLABO_COMPONENT(RawImage);

void RawImage::Describe(Description& d) {
    Graphic::Describe(d);
    d.Property("texture", &RawImage::texture, &RawImage::setTexture);
}

void RawImage::setTexture(std::shared_ptr<Texture> texture) {
    m_texture = std::move(texture);
    // Taking the texture away keeps the last natural size.
    if (m_texture) rectTransform().SetNaturalShape(m_texture->size());
}

void RawImage::SetNativeSize() {
    if (m_texture) rectTransform().setSize(m_texture->size());
}

void RawImage::Draw(Batcher& batcher, const Brush& brush) {
    if (!m_texture) return;
    // The brush passed in is constant, so a copy takes the texture and keeps the material and
    // colour.
    Brush textured = brush;
    textured.texture = m_texture.get();
    batcher.DrawQuad({rectTransform().rect()}, object().localToWorld(), textured);
}

}  // namespace quillabo
