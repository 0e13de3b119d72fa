#include "engine/canvas/scroll_rect.h"

#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr float speedKeptPerSecond = 0.135f;
constexpr float restingSpeed = 1, restingDistance = 0.1f;
// Shares, for each frame: of the way back from beyond an end, of the speed that is kept there, and of the finger's
// latest speed in the average.
constexpr float springBack = 0.2f, speedKeptBeyondEnd = 0.5f, speedSmoothing = 0.25f;

/// How far the content gives when it is pulled past an end: less and less, and never by a whole view.
float Stretch(float pull, float viewLength) {
    constexpr float give = 0.55f;
    return pull == 0 ? 0 : pull * give * viewLength / (std::abs(pull) * give + viewLength);
}

}  // namespace

QUILLABO_COMPONENT(ScrollRect);

void ScrollRect::Describe(Description& d) {
    LayoutController::Describe(d);
    d.Field("content", &ScrollRect::content);
    d.Field("viewport", &ScrollRect::viewport);
    d.Field("horizontal", &ScrollRect::horizontal);
    d.Field("vertical", &ScrollRect::vertical);
}

// Worked out from rectangles alone, so that it holds while a popup that the view is on has scale 0.
Rect ScrollRect::Range() const {
    Rect view = viewRect().rect();
    Vec2 scale = content->object().localScale(), size = content->size() * scale;
    // Content that is smaller than the view rests where its pivot says.
    size = glm::max(size, view.size());
    Vec2 atStart = view.min() + size * content->pivot() - content->anchorPoint();
    return Rect::Between(atStart - (size - view.size()), atStart);
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect range = Range();
    Vec2 travelled = range.max() - content->anchoredPosition();
    return {range.width > 0 ? travelled.x / range.width : 0, range.height > 0 ? travelled.y / range.height : 0};
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    Rect range = Range();
    content->setAnchoredPosition(glm::mix(content->anchoredPosition(), range.max() - position * range.size(), Axes()));
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!content || !activeAndEnabled()) return;
    m_draggingPointer = eventData.pointerId;
    m_grabPoint = viewRect().ScreenToLocal(eventData.position);
    m_contentAtGrab = m_previousPosition = content->anchoredPosition();
    StopMovement();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (m_draggingPointer != eventData.pointerId) return;
    Rect range = Range();
    Vec2 wanted = m_contentAtGrab + viewRect().ScreenToLocal(eventData.position) - m_grabPoint;
    Vec2 allowed = glm::clamp(wanted, range.min(), range.max());
    for (int axis : {0, 1}) allowed[axis] += Stretch(wanted[axis] - allowed[axis], viewRect().size()[axis]);
    content->setAnchoredPosition(glm::mix(content->anchoredPosition(), allowed, Axes()));
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (m_draggingPointer == eventData.pointerId) m_draggingPointer.reset();
}

void ScrollRect::OnDisable() {
    m_draggingPointer.reset();
    StopMovement();
}

// On real time: a list still scrolls while the game is paused.
void ScrollRect::LateUpdate() {
    if (!content) return;
    if (!m_draggingPointer) return Coast(World::frameTime);
    Vec2 moved = content->anchoredPosition() - m_previousPosition;
    m_previousPosition += moved;
    m_velocity = Lerp(m_velocity, moved / World::frameTime, speedSmoothing);
}

void ScrollRect::Coast(float seconds) {
    Rect range = Range();
    Vec2 position = content->anchoredPosition() + m_velocity * seconds;
    Vec2 allowed = glm::clamp(position, range.min(), range.max());
    for (int axis : {0, 1}) {
        if (Axes()[axis] == 0) continue;
        float beyond = position[axis] - allowed[axis];
        position[axis] -= std::abs(beyond) < restingDistance ? beyond : beyond * springBack;
        m_velocity[axis] *= beyond == 0 ? std::pow(speedKeptPerSecond, seconds) : speedKeptBeyondEnd;
        if (std::abs(m_velocity[axis]) < restingSpeed) m_velocity[axis] = 0;
    }
    if (position != content->anchoredPosition()) content->setAnchoredPosition(position);
}

}  // namespace quillabo
