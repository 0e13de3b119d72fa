// Draws straight into a render texture, for as long as it lives. Positions are the texture's pixels from its TOP left.
//
//     ImmediateDraw draw(world(), *canvas);
//     draw.DrawTexture({x, y, 64, 64}, *pen, penMaterial.get());
#pragma once

#include <span>

#include "engine/render/batcher.h"

namespace quillabo {

class ImmediateDraw {
public:
    ImmediateDraw(World& world, RenderTexture& target);
    ImmediateDraw(const ImmediateDraw&) = delete;
    ImmediateDraw& operator=(const ImmediateDraw&) = delete;
    ~ImmediateDraw();

    void Clear(Color color);
    /// Replaces everything with a picture, stretched to fit.
    void Copy(Texture& source);
    void Copy(const Sprite& source);

    /// The picture, upright, over `rect`.
    void DrawTexture(const Rect& rect, Texture& texture, const Material* material = nullptr,
                     Color color = Color::white);
    void DrawSprite(const Rect& rect, const Sprite& sprite, const Material* material = nullptr,
                    Color color = Color::white);

    /// Flat shapes, with the texture coordinate (0.5, 0.5) everywhere.
    void DrawTriangleStrip(std::span<const Vec2> points, Color color, const Material* material = nullptr);
    void DrawConvexPolygon(std::span<const Vec2> points, Color color, const Material* material = nullptr);

private:
    void DrawShape(std::span<const Vec2> points, bool fan, const Brush& brush);

    Batcher& m_batcher;
    Rect m_area;
    Mesh m_shape;
};

}  // namespace quillabo
