/*
 * Gives canvas graphics their shared settings and prepares the brush with which a derived class
 * draws.
 */
#include "engine/canvas/graphic.h"

#include "engine/render/batcher.h"
#include "engine/render/render_assets.h"

namespace quillabo {

void Graphic::Describe(Description& d) {
    d.prepare = RectTransform::Ensure;
    d.Property("color", &Graphic::color, &Graphic::setColor);
    d.Shorthand("alpha", &Graphic::alpha, &Graphic::setAlpha);
    d.Field("raycastTarget", &Graphic::raycastTarget);
    d.Field("material", &Graphic::material);
}

RectTransform& Graphic::rectTransform() const {
    // Looked up at first use and then kept, as drawing needs it often.
    if (!m_rectTransform) m_rectTransform = Require<RectTransform>();
    return *m_rectTransform;
}

void Graphic::Paint(Batcher& batcher, float groupAlpha) {
    bool premultiplied = material && material->blend().source == BlendFactor::One;
    // Premultiplied colours must fade in all channels. Otherwise only alpha does: 0.8 in a group
    // at 0.5 gives 0.4.
    Color faded = premultiplied ? m_color * groupAlpha : m_color.WithAlpha(Clamp01(m_color.a) * groupAlpha);
    Draw(batcher, {.material = material.get(), .color = faded});
}

}  // namespace quillabo
