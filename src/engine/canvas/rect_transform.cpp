/*
 * Ties a rectangle to its parent's by anchors, which are fractions of the parent's rectangle. The
 * anchored position is not stored: it is the object's local position less a cached anchor point.
 * Changes to anchors, pivot, size, natural shape or parent therefore end in Settle, which renews
 * that point, moves the object along where needed, and goes on to the children.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"

namespace quillabo {
namespace {

/// The anchors of each preset, as the rectangle from `anchorMin` to `anchorMax`.
Rect AnchorsOf(Anchor anchor) {
    // The fourth entry stretches from 0 to 1. Rows count from the top while y runs up, so they are
    // taken from 1. Value 7 is column 3, row 1: x from 0 to 1, y at 0.5.
    constexpr float starts[] = {0, 0.5f, 1, 0}, ends[] = {0, 0.5f, 1, 1};
    int column = static_cast<int>(anchor) % 4, rowFromTop = static_cast<int>(anchor) / 4;
    return Rect::Between({starts[column], 1 - ends[rowFromTop]}, {ends[column], 1 - starts[rowFromTop]});
}

}  // namespace

QUILLABO_COMPONENT(RectTransform);

void RectTransform::Describe(Description& d) {
    d.Shorthand("anchor", &RectTransform::anchor, &RectTransform::setAnchor);
    d.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin);
    d.Property("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax);
    d.Property("pivot", &RectTransform::chosenPivot, &RectTransform::ChoosePivot);
    d.Property("size", &RectTransform::chosenSize, &RectTransform::ChooseSize);
    d.Shorthand("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta);
    d.Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition);
}

void RectTransform::Ensure(Object& object) {
    object.GetOrAdd<RectTransform>();
}

Vec2 RectTransform::anchoredPosition() const {
    return Vec2(object().localPosition()) - m_anchorPoint;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    // The depth is kept, as anchors concern only x and y.
    object().setLocalPosition({m_anchorPoint + position, object().localPosition().z});
}

void RectTransform::setAnchorMin(Vec2 fractions) {
    m_anchorMin = fractions;
    Settle();
}

void RectTransform::setAnchorMax(Vec2 fractions) {
    m_anchorMax = fractions;
    Settle();
}

Anchor RectTransform::anchor() const {
    for (int i = 0; i <= static_cast<int>(Anchor::Stretch); ++i)
        if (AnchorsOf(Anchor(i)) == Rect::Between(m_anchorMin, m_anchorMax)) return Anchor(i);
    // Anchors that match no preset also read as this one.
    return Anchor::Center;
}

void RectTransform::setAnchor(Anchor anchor) {
    // Set directly, so that Settle runs once, when both anchors are in place.
    m_anchorMin = AnchorsOf(anchor).min();
    setAnchorMax(AnchorsOf(anchor).max());
}

Vec2 RectTransform::sizeDelta() const {
    // Until a size is chosen, the natural one counts only on axes where the anchors coincide. A
    // picture of 200 by 80 stretched along x gives (0, 80).
    return m_sizeDelta.value_or(m_naturalSize * Vec2(glm::equal(m_anchorMin, m_anchorMax)));
}

// Null gives up the chosen size and returns to the natural one.
void RectTransform::ChooseSize(std::optional<Vec2> delta) {
    m_sizeDelta = delta;
    Settle();
}

void RectTransform::ChoosePivot(std::optional<Vec2> fractions) {
    m_pivot = fractions;
    Settle();
}

void RectTransform::SetNaturalShape(Vec2 size, Vec2 pivot) {
    // Swapping in a picture of the same shape then costs no walk through the children.
    if (size == m_naturalSize && pivot == m_naturalPivot) return;
    m_naturalSize = size;
    m_naturalPivot = pivot;
    Settle();
}

// The upright box around all four corners, since a turned rectangle may have any of them
// outermost.
Rect RectTransform::worldBounds() const {
    Vec2 low(INFINITY), high(-INFINITY);
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        Vec2 point = object().ToWorld(Vec3(rect().min() + corner * rect().size(), 0));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::Between(low, high);
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    // Seen along z, so that an element that is flipped partway is hit where it is drawn.
    const Mat4& matrix = object().localToWorld();
    glm::mat2 axes(matrix);
    // Seen edge-on or scaled to nothing, the matrix has no inverse, so this must be checked first;
    // such an element is never hit.
    return glm::determinant(axes) != 0 && rect().Contains(glm::inverse(axes) * (point - Vec2(matrix[3])));
}

Vec3 RectTransform::ScreenToWorld(Vec2 screenPoint) const {
    // The depth is the element's own, so the point lies at its z.
    return {Canvas::ScreenToWorld(object(), screenPoint), position().z};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return object().ToLocal(ScreenToWorld(screenPoint));
}

void RectTransform::OnParentChanged() {
    Vec3 place = object().localPosition();
    Settle();
    // Settle can still move an object that was not settled under a parent before, so its place is
    // put back.
    object().setLocalPosition(place);
}

void RectTransform::Settle() {
    Ref<Object> parent = object().parent();
    Ref<RectTransform> frame = parent ? parent->Get<RectTransform>() : nullptr;
    Rect space = frame ? frame->rect() : Rect();
    // Has to be read before the anchor point changes, because it is measured from the old one.
    Vec2 anchored = anchoredPosition();
    // The pivot picks the point between the two anchors. In a parent from x = -100 that is 200
    // wide, anchors 0 and 1 with a pivot of 0.25 give -50.
    Vec2 anchorPoint = space.min() + space.size() * glm::mix(m_anchorMin, m_anchorMax, pivot());

    // A change of parents has already put the object where it should be; only the anchor is a new one.
    bool follows = anchorPoint != m_anchorPoint && (!m_settledUnder || m_settledUnder == parent);
    m_anchorPoint = anchorPoint;
    m_parentSize = space.size();
    m_settledUnder = parent;
    if (follows) setAnchoredPosition(anchored);

    // The children come last because they read this rectangle, which must be up to date by then.
    // The walk stops at a child that has no RectTransform.
    for (Object& child : object().children())
        if (auto rect = child.Get<RectTransform>()) rect->Settle();
}

}  // namespace quillabo
