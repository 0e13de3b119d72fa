// The base of whatever is drawn on a canvas, in hierarchy order, and can be hit by the pointer within its rectangle.
// Derive from it to draw anything else there: a rig, a skeleton, particles.
#pragma once

#include "engine/canvas/rect_transform.h"

namespace quillabo {

class Batcher;
class Material;
struct Brush;

class Graphic : public Component {
public:
    static void Describe(Description& d);

    /// Whether it takes input, and hides what is behind it from the pointer. Its colour makes no difference to that.
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    float alpha() const { return m_color.a; }
    void setAlpha(float alpha) { m_color.a = alpha; }

    RectTransform& rectTransform() const;

    /// Draws it at the opacity that the canvas groups above it leave.
    void Paint(Batcher& batcher, float groupAlpha);

protected:
    /// The brush holds the material and the colour. Geometry is in pixels, placed by `object().localToWorld()`.
    virtual void Draw(Batcher& batcher, const Brush& brush) = 0;

private:
    Color m_color = Color::white;
    mutable Ref<RectTransform> m_rectTransform;
};

}  // namespace quillabo
