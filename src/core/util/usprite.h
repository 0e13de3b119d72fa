// A picture that can be sheared, and that tilts as if in perspective when its object turns about x or y: USprite in
// the world, USpriteCanvas on a canvas.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace quillabo {

template <class Base>
class SkewedSprite : public Base {
public:
    static void Describe(Description& d);

    std::shared_ptr<Sprite> sprite;
    bool rotatePerspective = true;
    float perspectiveRange = 1;

    /// The point of the picture that is at the object, in fractions of its size; clamped to the picture.
    Vec2 pivot() const { return m_Pivot; }
    void setPivot(Vec2 pivot) { m_Pivot = glm::clamp(pivot, 0.0f, 1.0f); }
    /// A shear beyond 2 either way is ignored.
    float skewX() const { return m_skewX; }
    void setSkewX(float skew);
    float skewY() const { return m_skewY; }
    void setSkewY(float skew);
    /// In pixels.
    Vec2 size() const { return sprite ? sprite->size() : Vec2(0); }

    /// Top right, bottom right, bottom left, top left, as they are now; empty without a picture.
    const Mesh& mesh();

protected:
    explicit SkewedSprite(float unitsPerPixel) : unitsPerPixel(unitsPerPixel) {}
    void DrawSkewed(Batcher& batcher, Brush brush);

private:
    /// Where a point of the picture, given in fractions from its bottom left, is drawn.
    Vec2 Place(Vec2 fraction) const;

    const float unitsPerPixel;
    Vec2 m_Pivot{0.5f};
    float m_skewX = 0, m_skewY = 0;
    Mesh m_Mesh;
};

class USprite : public SkewedSprite<Renderer> {
public:
    static void Describe(Description& d);
    USprite() : SkewedSprite(1 / pixelsPerUnit) {}

    Color color() const { return m_Color; }
    void setColor(Color color) { m_Color = color; }

    void Submit(Batcher& batcher) override;

private:
    Color m_Color;
};

/// Its rectangle follows the size of the mesh.
class USpriteCanvas : public SkewedSprite<Graphic> {
public:
    USpriteCanvas() : SkewedSprite(1) {}

private:
    void LateUpdate() override;
    void Draw(Batcher& batcher, const Brush& brush) override;
};

}  // namespace quillabo
