// Everything that draws into a painter's canvas. A painter without one ignores it all.
#include "engine/render/immediate_draw.h"
#include "engine/scene/world.h"
#include "interaction/painter/render_texture_painter.h"

namespace quillabo {
namespace {

using Painter = RenderTexturePainter;

// The round ends of a vector stroke are slices of this many radians, with one to spare on either side of a full turn.
constexpr float sliceAngle = 0.2f;
// The slices run from -0.2 to 6.4 radians, and a full turn is about 6.28, so the circle closes.
constexpr int sliceCount = 33;

}  // namespace

void Painter::Drawing(Vec2 screenPos, Ref<Camera> camera, bool drawOutside) {
    if (!isInited()) return;
    // Comes before the early return, so that the first point of a stroke is remembered for the
    // next call.
    Segment segment = m_stroke.ContinueTo(ToCanvasPixels(screenPos, camera));
    // A pointer held still moves the palette on too, as this comes before the test for an empty
    // segment.
    if (paintType == PaintType::DrawColorfulLine) AdvancePalette();
    if (drawsLines() || useVectorGraphic) m_penMat->setColor(penColor);
    // Besides saving work, this keeps `VectorGraphicDraw` from normalizing a vector of zero
    // length.
    if (segment.from == segment.to) return;

    ImmediateDraw draw(world(), *m_rt);
    useVectorGraphic ? VectorGraphicDraw(draw, segment, drawOutside) : LerpDraw(draw, segment, drawOutside);
}

void Painter::ClickDraw(Vec2 screenPos, Ref<Camera> camera, std::shared_ptr<Texture> pen, float penScale,
                        std::shared_ptr<Material> drawMat, std::shared_ptr<RenderTexture> rt) {
    if (!pen) pen = penTex;
    if (!isInited() || !pen) return;
    Vec2 at = ToCanvasPixels(screenPos, camera);
    // The y range is the mirror image of the x range, because y is flipped. On a canvas of 512
    // pixels, x = 0 counts as inside and x = 512 does not; for y it is the other way round.
    if (at.x < 0 || at.x >= m_rt->size().x || at.y <= 0 || at.y > m_rt->size().y) return;

    m_penMat->setColor(penColor);
    ImmediateDraw draw(world(), rt ? *rt : *m_rt);
    draw.DrawTexture(Rect::Around(at, pen->size() * penScale), *pen, drawMat ? drawMat.get() : m_penMat.get());
}

Vec2 Painter::ToCanvasPixels(Vec2 screenPos, Ref<Camera> camera) const {
    Vec2 local = ScreenToLocal(object(), screenPos, camera);
    // Local y points up and canvas y down, hence the minus. On a canvas of 512 by 512, the local
    // point (1, 1) becomes (356, 156). Needs the canvas, so callers test `isInited` first.
    return m_rt->size() / 2.0f + local * Vec2(pixelsPerUnit, -pixelsPerUnit);
}

bool Painter::Intersect(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(a.min(), b.max())) && glm::all(glm::lessThan(b.min(), a.max()));
}

bool Painter::Touches(const Rect& pixels) const {
    return Intersect(pixels, Rect::Between(Vec2(0), m_rt->size()));
}

void Painter::AdvancePalette() {
    int count = static_cast<int>(paintColorful.size());
    if (count == 0) return;
    // The index is public and the palette can change, so it may be out of range. With a single
    // colour the initial 1 becomes 0.
    if (ColorfulIndex < 0 || ColorfulIndex >= count) ColorfulIndex = 0;

    float progress = world().deltaTime() * colorChangeRate;
    penColor = Lerp(penColor, paintColorful[ColorfulIndex], Clamp01(progress));
    m_colorfulTime += progress;
    // Progress adds up only while `Drawing` is called. At 0.25 a call, four calls make exactly 1
    // and the fifth moves on to the next entry. The excess is dropped.
    if (m_colorfulTime > 1) {
        ColorfulIndex = (ColorfulIndex + 1) % count;
        m_colorfulTime = 0;
    }
}

void Painter::LerpDraw(ImmediateDraw& draw, const Segment& segment, bool drawOutside) const {
    if (!penTex) return;
    Vec2 size = penTex->size() * brushScale;
    // A pen 50 pixels across with a damp of 0.02 is stamped every pixel. The end point is left to
    // the next segment, so joints are not stamped twice.
    segment.Walk(std::min(size.x, size.y) * drawLerpDamp, [&](Vec2 center) {
        Rect stamp = Rect::Around(center, size);
        if (drawOutside || Touches(stamp)) draw.DrawTexture(stamp, *penTex, m_penMat.get());
    });
}

void Painter::VectorGraphicDraw(ImmediateDraw& draw, const Segment& segment, bool drawOutside) const {
    auto [from, to] = segment;
    float radius = penTex ? brushScale * penTex->size().x / 2 : brushScale;
    if (!drawOutside && !Touches(Rect::Around(to, Vec2(2 * radius)))) return;
    // The material has the pen's colour, so the vertices bring only its alpha.
    Color ink = Color::white.WithAlpha(penColor.a);

    auto rim = [&](int slice) {
        float angle = static_cast<float>(slice - 1) * sliceAngle;
        return radius * Vec2(std::sin(angle), std::cos(angle));
    };
    // Two ends with three corners each make six points a slice, 198 in all. The loops below must
    // fill exactly that many, as `next` is not checked.
    std::array<Vec2, sliceCount * 6> ends;
    auto next = ends.begin();
    for (int slice = 0; slice < sliceCount; ++slice)
        for (Vec2 center : {from, to})
            for (Vec2 corner : {Vec2(0), rim(slice), rim(slice + 1)}) *next++ = center + corner;
    // Any three of these points span a triangle within the stroke's rounded outline, so joining
    // one end to the other adds nothing outside it.
    draw.DrawTriangleStrip(ends, ink, m_penMat.get());

    Vec2 direction = glm::normalize(to - from), side = Vec2(-direction.y, direction.x) * radius;
    // The corners go round in order. From (0, 0) to (10, 0) with radius 5 they are (0, 5), (0,
    // -5), (10, -5) and (10, 5).
    draw.DrawConvexPolygon(std::array{from + side, from - side, to - side, to + side}, ink, m_penMat.get());
}

// ---- The whole canvas at once

void Painter::Fill(Color color) {
    if (isInited()) ImmediateDraw(world(), *m_rt).Clear(color);
}

// The stroke is not ended, so a following `Drawing` still continues from the last point.
void Painter::ResetCanvas() {
    Fill(m_isEraser ? m_canvasColor.WithAlpha(1) : Color::clear);
}

void Painter::FillCanvas() {
    if (isInited() && m_sourceTex) ImmediateDraw(world(), *m_rt).Copy(*m_sourceTex);
}

void Painter::ShowScribbleComplete() {
    if (!drawsLines()) m_isEraser ? ClearCanvas() : FillCanvas();
}

}  // namespace quillabo
