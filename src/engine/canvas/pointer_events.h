// What the canvas tells its elements about the pointer. A component takes an event by deriving from its interface;
// an event goes to the nearest object, from the graphic that was hit upwards, that has an enabled taker.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace quillabo {

/// One finger's gesture, or the mouse's. Points are screen pixels.
struct PointerEventData {
    int pointerId = -1;
    Vec2 position{0}, delta{0}, pressPosition{0};
    /// A taker of the press may set this, to get drag steps without the threshold and without `OnBeginDrag`.
    bool dragging = false;
    /// The graphic that is under the pointer now.
    Ref<Object> pointerEnter;
    /// Who took the press, who gets the click if the pointer is let go over it, and who gets the drag.
    Ref<Object> pointerPress, pointerClick, pointerDrag;
};

#define QUILLABO_POINTER_HANDLER(Interface, Method)           \
    struct Interface {                                        \
        virtual ~Interface() = default;                       \
        virtual void Method(PointerEventData& eventData) = 0; \
    }

QUILLABO_POINTER_HANDLER(IPointerDownHandler, OnPointerDown);
/// Goes to the object that took the press, wherever the pointer is by then.
QUILLABO_POINTER_HANDLER(IPointerUpHandler, OnPointerUp);
QUILLABO_POINTER_HANDLER(IPointerClickHandler, OnPointerClick);
/// These two go to every object whose part of the hierarchy the pointer enters or leaves.
QUILLABO_POINTER_HANDLER(IPointerEnterHandler, OnPointerEnter);
QUILLABO_POINTER_HANDLER(IPointerExitHandler, OnPointerExit);
/// The beginning and the end of a drag go to the object that takes its steps.
QUILLABO_POINTER_HANDLER(IBeginDragHandler, OnBeginDrag);
QUILLABO_POINTER_HANDLER(IDragHandler, OnDrag);
QUILLABO_POINTER_HANDLER(IEndDragHandler, OnEndDrag);

#undef QUILLABO_POINTER_HANDLER

/// Can let the pointer pass through its object and all below it.
struct ICanvasRaycastFilter {
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace quillabo
