// The rectangle of an interface element, in reference pixels, tied by anchors to the rectangle of its parent.
//
// The object's local position stays the truth, so world moves and tweens work as on any object: the anchored position
// is that position as seen from the anchor. In a scene file, `at` counts from the anchor.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace quillabo {

/// The usual anchors. StretchTop runs along the top edge, StretchWidth across the middle.
// clang-format off
enum class Anchor {
    TopLeft,     Top,           TopRight,     StretchTop,
    Left,        Center,        Right,        StretchWidth,
    BottomLeft,  Bottom,        BottomRight,  StretchBottom,
    StretchLeft, StretchHeight, StretchRight, Stretch,
};
// clang-format on

class RectTransform final : public Component {
public:
    static void Describe(Description& d);
    /// For `Description::prepare`: whatever lives on the canvas brings its rectangle along.
    static void Ensure(Object& object);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    float anchoredX() const { return anchoredPosition().x; }
    void setAnchoredX(float x) { setAnchoredPosition({x, anchoredPosition().y}); }
    float anchoredY() const { return anchoredPosition().y; }
    void setAnchoredY(float y) { setAnchoredPosition({anchoredPosition().x, y}); }
    /// The local position at which the anchored position is zero.
    Vec2 anchorPoint() const { return m_anchorPoint; }

    /// Fractions of the parent's rectangle, from its bottom left. Changing them keeps the anchored position.
    Vec2 anchorMin() const { return m_anchorMin; }
    void setAnchorMin(Vec2 fractions);
    Vec2 anchorMax() const { return m_anchorMax; }
    void setAnchorMax(Vec2 fractions);
    /// Center for anchors that have no name.
    Anchor anchor() const;
    void setAnchor(Anchor anchor);

    /// Where the object's origin lies, in fractions of the rectangle.
    Vec2 pivot() const { return m_pivot.value_or(m_naturalPivot); }
    void setPivot(Vec2 fractions) { ChoosePivot(fractions); }

    /// How much larger it is than the space between its anchors: its size, unless it stretches.
    Vec2 sizeDelta() const;
    void setSizeDelta(Vec2 delta) { ChooseSize(delta); }
    Vec2 size() const { return AnchorSpan() + sizeDelta(); }
    void setSize(Vec2 size) { setSizeDelta(size - AnchorSpan()); }
    float width() const { return size().x; }
    void setWidth(float width) { setSize({width, height()}); }
    float height() const { return size().y; }
    void setHeight(float height) { setSize({width(), height}); }
    /// It has been given a size, or stretches sideways.
    bool hasOwnWidth() const { return m_sizeDelta || m_anchorMin.x != m_anchorMax.x; }
    /// The size and pivot that it has for as long as it is given none: those of its picture, say.
    void SetNaturalShape(Vec2 size, Vec2 pivot = Vec2(0.5f));

    /// In the object's own space.
    Rect rect() const { return {-pivot().x * width(), -pivot().y * height(), width(), height()}; }
    Vec2 parentSize() const { return m_parentSize; }
    /// The upright rectangle around it, in the world.
    Rect worldBounds() const;
    bool ContainsWorldPoint(Vec2 point) const;

    /// The point of its plane that lies under a screen point, in the world and in its own space.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

private:
    void Awake() override { Settle(); }
    void OnParentChanged() override;

    std::optional<Vec2> chosenSize() const { return m_sizeDelta; }
    void ChooseSize(std::optional<Vec2> delta);
    std::optional<Vec2> chosenPivot() const { return m_pivot; }
    void ChoosePivot(std::optional<Vec2> fractions);
    Vec2 AnchorSpan() const { return m_parentSize * (m_anchorMax - m_anchorMin); }
    /// Follows the anchor to where it is now, and has the children follow theirs.
    void Settle();

    Vec2 m_anchorMin{0.5f}, m_anchorMax{0.5f};
    std::optional<Vec2> m_sizeDelta, m_pivot;
    Vec2 m_naturalSize{100}, m_naturalPivot{0.5f};

    /// Null while it is being made, and at the top level.
    Ref<Object> m_settledUnder;
    Vec2 m_anchorPoint{0}, m_parentSize{0};
};

}  // namespace quillabo
