/*
 * Turns canvas-style calls into batcher work on one render texture. The constructor begins the
 * batch and the destructor ends it, so the object's lifetime brackets the drawing. The projection
 * puts y = 0 at the top, and pictures are flipped to stay upright under it.
 */
#include "engine/render/immediate_draw.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/world.h"

namespace quillabo {
namespace {

/// Pictures have y up and the canvas has y down: the picture's bottom edge goes to the rectangle's larger y.
Rect Upright(const Rect& rect) {
    // A rectangle at y 20 with height 32 becomes y 52 with height -32, so the picture's bottom
    // lands at 52 and its top at 20.
    return {rect.x, rect.y + rect.height, rect.width, -rect.height};
}

}  // namespace

ImmediateDraw::ImmediateDraw(World& world, RenderTexture& target)
    : m_batcher(world.Get<Batcher>()), m_area{0, 0, target.size().x, target.size().y} {
    // Height is passed as the bottom and 0 as the top, which turns y downwards; one unit is one
    // pixel of the target.
    m_batcher.Begin(target.surface(m_batcher.graphics()), glm::ortho(0.0f, m_area.width, m_area.height, 0.0f));
}

ImmediateDraw::~ImmediateDraw() {
    m_batcher.End();
}

void ImmediateDraw::Clear(Color color) {
    m_batcher.Clear(color);
}

void ImmediateDraw::Copy(Texture& source) {
    // Without this, the old contents would show through wherever the picture is transparent.
    Clear(Color::clear);
    DrawTexture(m_area, source);
}

void ImmediateDraw::Copy(const Sprite& source) {
    Clear(Color::clear);
    DrawSprite(m_area, source);
}

void ImmediateDraw::DrawTexture(const Rect& rect, Texture& texture, const Material* material, Color color) {
    m_batcher.DrawQuad({Upright(rect)}, Mat4(1), {.material = material, .texture = &texture, .color = color});
}

void ImmediateDraw::DrawSprite(const Rect& rect, const Sprite& sprite, const Material* material, Color color) {
    m_batcher.DrawSprite(sprite, sprite.box(), Upright(rect), Mat4(1), {.material = material, .color = color});
}

void ImmediateDraw::DrawTriangleStrip(std::span<const Vec2> points, Color color, const Material* material) {
    DrawShape(points, false, {.material = material, .color = color});
}

void ImmediateDraw::DrawConvexPolygon(std::span<const Vec2> points, Color color, const Material* material) {
    DrawShape(points, true, {.material = material, .color = color});
}

void ImmediateDraw::DrawShape(std::span<const Vec2> points, bool fan, const Brush& brush) {
    // The mesh is a member so that its storage serves again for the next shape.
    m_shape.Clear();
    m_shape.vertices.reserve(points.size());
    m_shape.triangles.reserve(points.size() * 3);
    for (const Vec2 point : points) m_shape.vertices.emplace_back(point, 0);
    // Each point from the third on adds a triangle, and fewer than three points add none. Four
    // points give 0 1 2 and 0 2 3 as a fan, or 0 1 2 and 1 2 3 as a strip.
    for (int last = 2; last < std::ssize(points); ++last)
        m_shape.triangles.insert(m_shape.triangles.end(), {fan ? 0 : last - 2, last - 1, last});
    m_batcher.DrawMesh(m_shape, Mat4(1), brush);
}

}  // namespace quillabo
