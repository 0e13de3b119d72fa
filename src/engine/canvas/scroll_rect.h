// A scroll view: its content follows a drag, coasts on, and springs back when it has been pulled past an end.
// It is dragged by the graphics on and below its object; put a Mask on the viewport.
#pragma once

#include "engine/canvas/layout_controller.h"
#include "engine/canvas/pointer_events.h"
#include "engine/canvas/rect_transform.h"

namespace quillabo {

class ScrollRect : public LayoutController, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static void Describe(Description& d);

    /// A child of the viewport, which by default is this object.
    Ref<RectTransform> content, viewport;
    bool horizontal = true, vertical = false;

    /// From (0, 0), which shows the content's left and bottom ends, to (1, 1). Setting it stops the coasting.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    RectTransform& viewRect() const { return viewport ? *viewport : *Require<RectTransform>(); }
    void StopMovement() { m_velocity = Vec2(0); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    /// Measures the speed of a drag; at other times, coasts and springs back.
    void LateUpdate() override;

private:
    /// The anchored positions that the content can have without leaving a gap in the view.
    Rect Range() const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    void Coast(float seconds);

    std::optional<int> m_draggingPointer;
    Vec2 m_grabPoint{0}, m_contentAtGrab{0}, m_previousPosition{0}, m_velocity{0};
};

}  // namespace quillabo
