/*
 * Shears and tilts a picture by moving the corners of its quad before it is drawn. mesh() builds
 * the quad from the sprite and sends each corner through Place, and DrawSkewed hands the result to
 * the batcher with the object's matrix. The mesh is built again at each call, so changed fields
 * need no further notice.
 */
#include "core/util/usprite.h"

#include "engine/render/batcher.h"

namespace quillabo {
namespace {

constexpr float greatestSkew = 2;
/// How far a corner moves, as a share of the picture's size, when the picture is seen edge on.
constexpr float fullTilt = 0.05f;

}  // namespace

template <class Base>
void SkewedSprite<Base>::Describe(Description& d) {
    Base::Describe(d);
    d.Field("image", &SkewedSprite::sprite);
    // These go through their setters, so the clamp and the shear limit also hold for described
    // values.
    d.Property("pivot", &SkewedSprite::pivot, &SkewedSprite::setPivot);
    d.Property("skewX", &SkewedSprite::skewX, &SkewedSprite::setSkewX);
    d.Property("skewY", &SkewedSprite::skewY, &SkewedSprite::setSkewY);
    d.Field("rotatePerspective", &SkewedSprite::rotatePerspective);
    d.Field("perspectiveRange", &SkewedSprite::perspectiveRange);
}

template <class Base>
void SkewedSprite<Base>::setSkewX(float skew) {
    // A refused value, NaN included, leaves the former shear in place.
    if (std::abs(skew) <= greatestSkew) m_skewX = skew;
}

template <class Base>
void SkewedSprite<Base>::setSkewY(float skew) {
    if (std::abs(skew) <= greatestSkew) m_skewY = skew;
}

template <class Base>
Vec2 SkewedSprite<Base>::Place(Vec2 fraction) const {
    Vec2 fromPivot = fraction - m_Pivot;
    // With a centred pivot and skewX 1, the top right corner moves from (0.5, 0.5) to (1, 0.5).
    Vec2 point = fromPivot + Vec2(m_skewX * fromPivot.y, m_skewY * fromPivot.x);
    if (rotatePerspective) {
        Vec2 turn = glm::sin(glm::radians(Vec2(this->object().localEulerAngles())));
        // This is 1 at the bottom left and top right, -1 at the other corners. At 90 degrees about
        // y and range 1, the right edge thus grows by a tenth of the height and the left one
        // shrinks as much.
        float diagonal = (2 * fraction.x - 1) * (2 * fraction.y - 1);
        point += Vec2(-turn.x, turn.y) * (perspectiveRange * fullTilt * diagonal);
    }
    return point * size() * unitsPerPixel;
}

template <class Base>
const Mesh& SkewedSprite<Base>::mesh() {
    // Cleared first, so that a removed sprite leaves no old corners behind.
    m_Mesh.Clear();
    if (!sprite) return m_Mesh;
    // The atlas holds only the trimmed part, so the corners are those of that part within the whole picture.
    m_Mesh.AddQuad({sprite->trimmed(), sprite->uv()});
    for (Vec3& corner : m_Mesh.vertices) corner = {Place((Vec2(corner) - sprite->box().min()) / size()), 0};
    return m_Mesh;
}

template <class Base>
void SkewedSprite<Base>::DrawSkewed(Batcher& batcher, Brush brush) {
    if (!sprite) return;
    brush.texture = sprite->texture().get();
    batcher.DrawMesh(mesh(), this->object().localToWorld(), brush);
}

// The template's bodies are only in this file, so each base in use must be instantiated here.
template class SkewedSprite<Renderer>;
template class SkewedSprite<Graphic>;

QUILLABO_COMPONENT(USprite);
QUILLABO_COMPONENT(USpriteCanvas);

void USprite::Describe(Description& d) {
    SkewedSprite::Describe(d);
    d.Property("color", &USprite::color, &USprite::setColor);
}

void USprite::Submit(Batcher& batcher) {
    DrawSkewed(batcher, brush(m_Color));
}

void USpriteCanvas::LateUpdate() {
    // Repeated in every frame, since merely turning the object can change the mesh.
    if (sprite) rectTransform().SetNaturalShape(mesh().bounds().size(), pivot());
}

void USpriteCanvas::Draw(Batcher& batcher, const Brush& brush) {
    DrawSkewed(batcher, brush);
}

}  // namespace quillabo
