/*
 * Draws a string as glyph quads in up to three passes, shadow, rim and face, from a layout that is
 * made only when it is needed. Measuring and drawing share LaidOut, which keeps one layout for
 * wrapped text and one for unwrapped, so that asking for both in turn does not remake either. A
 * layout is remade when the text or one of its options has changed.
 */
#include "engine/canvas/text.h"

#include "engine/render/batcher.h"
#include "engine/render/font.h"
#include "engine/render/render_assets.h"

namespace quillabo {
namespace {

constexpr Color inkColor{0.24f, 0.10f, 0.36f};

}  // namespace

QUILLABO_COMPONENT(Text);

Text::Text() {
    setColor(inkColor);
    raycastTarget = false;
}

void Text::Describe(Description& d) {
    Graphic::Describe(d);
    d.Property("text", &Text::text, &Text::setText);
    d.Field("fontSize", &Text::fontSize);
    d.Field("alignment", &Text::alignment);
    d.Field("wrap", &Text::wrap);
    d.Field("lineSpacing", &Text::lineSpacing);
    d.Field("fatten", &Text::fatten);
    d.Field("outline", &Text::outline);
    d.Field("outlineColor", &Text::outlineColor);
    d.Field("shadow", &Text::shadow);
    d.Field("shadowColor", &Text::shadowColor);
}

void Text::setText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    // The options do not include the text, so LaidOut would go on returning the old letters
    // without this.
    m_wrapped.options = m_unwrapped.options = std::nullopt;
}

float Text::preferredWidth() const {
    // Measured without a limit, so the answer does not depend on the width that the rectangle has
    // now.
    return LaidOut(m_unwrapped, INFINITY).size.x;
}

float Text::preferredHeight() const {
    return Wrapped().size.y;
}

Font& Text::font() const {
    if (!m_font) m_font = LoadFont(world());
    return *m_font;
}

const TextLayout& Text::Wrapped() const {
    return LaidOut(m_wrapped, wrap && rectTransform().hasOwnWidth() ? rectTransform().width() : INFINITY);
}

const TextLayout& Text::LaidOut(Cache& cache, float maxWidth) const {
    TextLayout::Options options{static_cast<float>(fontSize), lineSpacing, maxWidth, fatten};
    if (cache.options != options) {
        cache.layout.Set(m_text, font(), options);
        cache.options = options;
    }
    return cache.layout;
}

// Each coat covers all the letters before the next begins, so that no rim lies over a neighbour's face.
void Text::Draw(Batcher& batcher, const Brush& brush) {
    if (brush.color.a <= 0) return;
    // White with the label's alpha: the rim and the shadow fade along with the text but do not
    // take its tint.
    Color opacity = Color::white.WithAlpha(brush.color.a);
    if (shadow > 0) DrawCoat(batcher, brush, {shadowColor * opacity, fatten + outline, shadow});
    if (outline > 0) DrawCoat(batcher, brush, {outlineColor * opacity, fatten + outline});
    DrawCoat(batcher, brush, {.color = brush.color, .growth = fatten, .isFace = true});
}

void Text::DrawCoat(Batcher& batcher, Brush brush, const Coat& coat) const {
    const TextLayout& layout = Wrapped();
    Rect frame = rectTransform().rect();
    Vec2 before = SpareRoomBefore(alignment);
    // Heights grow upwards here. In a frame from -50 to 50, a text 40 high with half the spare
    // room before it starts at 50 - 60 * 0.5 = 20. For a taller text the spare room is negative,
    // and it starts above the frame.
    float top = frame.max().y - (frame.height - layout.size.y) * before.y - coat.drop;

    for (const TextLayout::Line& line : layout.lines) {
        float left = frame.x + (frame.width - line.width) * before.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Letter& letter = layout.letters[i];
            float growth = coat.growth + letter.boldGrowth();
            Glyph glyph = font().GetGlyph(letter.character, letter.size, growth);
            if (!glyph.texture) continue;
            glyph.quad.rect.x += left + letter.x;
            glyph.quad.rect.y += top - line.baseline;
            brush.texture = glyph.texture.get();
            brush.color = coat.color;
            // A tag's colour replaces the label's but still fades with it: alpha 0.5 in a label at
            // 0.5 gives 0.25.
            if (coat.isFace && letter.color) brush.color = letter.color->WithAlpha(letter.color->a * coat.color.a);
            batcher.DrawQuad(glyph.quad, object().localToWorld(), brush);
        }
    }
}

}  // namespace quillabo
