/*
 * Draws a picture, or a plain colour, into the element's rectangle. Draw chooses between a
 * straight part, nine slices and a radial sector by the type, the border and the fill origin.
 * Parts are given as fractions that apply to both the picture and the rectangle, so a partial fill
 * uncovers the picture instead of squeezing it.
 */
#include "engine/canvas/image.h"

#include "engine/render/batcher.h"
#include "engine/render/render_assets.h"

namespace quillabo {
namespace {

// The fractions count from the lower left corner. For a rectangle from x = -100 that is 200 wide,
// {0.5, 0, 0.5, 1} covers x from 0 to 100.
Rect PartOf(const Rect& whole, const Rect& fractions) {
    return Rect::Between(whole.min() + fractions.min() * whole.size(), whole.min() + fractions.max() * whole.size());
}

bool HasBorder(const Sprite& sprite) {
    const SpriteBorder& border = sprite.border();
    return border.left + border.top + border.right + border.bottom > 0;
}

/// The four lines, along each axis, that cut a rectangle into nine. Margins that do not fit shrink together.
std::array<Vec2, 4> SliceLines(const Rect& rect, const SpriteBorder& border) {
    Vec2 low(border.left, border.bottom), high(border.right, border.top);
    // The inner maximum avoids a division by zero, and the outer minimum keeps margins from
    // growing. Margins of 30 and 30 in a width of 40 shrink by 2/3 to 20 each, leaving no middle.
    Vec2 fit = glm::min(Vec2(1), rect.size() / glm::max(low + high, Vec2(1)));
    return {rect.min(), rect.min() + low * fit, rect.max() - high * fit, rect.max()};
}

// Columns and rows run from 0 to 2, with row 0 at the bottom.
Rect Slice(const std::array<Vec2, 4>& lines, size_t column, size_t row) {
    return Rect::Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

}  // namespace

QUILLABO_COMPONENT(Image);

void Image::Describe(Description& d) {
    Graphic::Describe(d);
    d.Property("image", &Image::sprite, &Image::setSprite);
    d.Field("type", &Image::imageType);
    d.Field("fillOrigin", &Image::fillOrigin);
    d.Property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    m_sprite = std::move(sprite);
    // Taking the picture away leaves the rectangle with the natural shape of the last one.
    if (m_sprite) rectTransform().SetNaturalShape(m_sprite->size(), m_sprite->pivot());
}

void Image::SetNativeSize() {
    if (m_sprite) rectTransform().setSize(m_sprite->size());
}

float Image::preferredWidth() const {
    return m_sprite ? m_sprite->size().x : 0;
}

float Image::preferredHeight() const {
    return m_sprite ? m_sprite->size().y : 0;
}

void Image::Draw(Batcher& batcher, const Brush& brush) {
    if (imageType == Type::Simple)
        return m_sprite && HasBorder(*m_sprite) ? DrawSlices(batcher, brush) : DrawPart(batcher, brush, {0, 0, 1, 1});

    // A filled image ignores the border: its picture is stretched as a whole.
    float fill = m_fillAmount;
    if (fill == 0) return;
    switch (fillOrigin) {
        case FillOrigin::Left: return DrawPart(batcher, brush, {0, 0, fill, 1});
        // A fill of 0.25 gives {0.75, 0, 0.25, 1}, the rightmost quarter.
        case FillOrigin::Right: return DrawPart(batcher, brush, {1 - fill, 0, fill, 1});
        case FillOrigin::Bottom: return DrawPart(batcher, brush, {0, 0, 1, fill});
        case FillOrigin::Top: return DrawPart(batcher, brush, {0, 1 - fill, 1, fill});
        case FillOrigin::Radial: return DrawSector(batcher, brush);
    }
}

void Image::DrawPart(Batcher& batcher, const Brush& brush, const Rect& fractions) const {
    Rect destination = PartOf(rectTransform().rect(), fractions);
    if (!m_sprite) return batcher.DrawQuad({destination}, object().localToWorld(), brush);
    batcher.DrawSprite(*m_sprite, PartOf(m_sprite->box(), fractions), destination, object().localToWorld(), brush);
}

void Image::DrawSlices(Batcher& batcher, const Brush& brush) const {
    // Both cuts use the same margins, so the corners keep their size while the rest stretches,
    // unless the rectangle is too small for them.
    auto from = SliceLines(m_sprite->box(), m_sprite->border()),
         to = SliceLines(rectTransform().rect(), m_sprite->border());
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            Rect part = Slice(from, column, row), destination = Slice(to, column, row);
            // A side without a margin, or a middle squeezed to nothing, leaves slices without
            // area.
            if (std::min({part.width, part.height, destination.width, destination.height}) > 0)
                batcher.DrawSprite(*m_sprite, part, destination, object().localToWorld(), brush);
        }
    }
}

// A fan around the middle of the picture's inked part, since beyond that the atlas holds its neighbours.
void Image::DrawSector(Batcher& batcher, Brush brush) {
    Rect rect = rectTransform().rect();
    Quad quad = m_sprite ? m_sprite->Map(m_sprite->box(), rect).value_or(Quad()) : Quad{rect};
    // The mesh is kept from one draw to the next, so the old fan has to go first.
    m_sector.Clear();
    auto addVertex = [&](Vec2 fractions) {
        m_sector.vertices.emplace_back(quad.rect.min() + fractions * quad.rect.size(), 0);
        m_sector.uvs.push_back(quad.uv.min() + fractions * quad.uv.size());
    };
    // Vertex 0 is the centre, which all the triangles share.
    addVertex(Vec2(0.5f));
    constexpr float eighth = 45;
    float sweep = 360 * m_fillAmount;
    // Runs one step past the last whole eighth, cut off at the sweep. A fill of 0.3 sweeps 108
    // degrees, with rim points at 0, 45, 90 and 108.
    for (int step = 0; static_cast<float>(step - 1) * eighth < sweep; ++step) {
        Vec2 direction = Rotated({0, 1}, -std::min(static_cast<float>(step) * eighth, sweep));
        // Dividing by the longer component pushes the point from the circle out to the square's
        // edge. At 45 degrees it lands on the corner (1, 1), which is why the steps are eighths.
        addVertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        // The rim point of a step has index step + 1, after the centre, so this joins the centre
        // to the previous point and the new one.
        if (step > 0) m_sector.triangles.insert(m_sector.triangles.end(), {0, step, step + 1});
    }
    if (m_sprite) brush.texture = m_sprite->texture().get();
    batcher.DrawMesh(m_sector, object().localToWorld(), brush);
}

}  // namespace quillabo
