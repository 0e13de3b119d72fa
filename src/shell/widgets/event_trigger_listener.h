// Turns the pointer events of its object into events that code can listen to.
#pragma once

#include "engine/canvas/pointer_events.h"
#include "engine/scene/component.h"

namespace quillabo {

class EventTriggerListener : public Component,
                             public IPointerClickHandler,
                             public IPointerDownHandler,
                             public IPointerEnterHandler,
                             public IPointerExitHandler,
                             public IPointerUpHandler,
                             public IDragHandler {
public:
    using VoidDelegate1 = Event<Ref<Object>, PointerEventData>;

    /// The object's listener, which is added if it has none.
    static Ref<EventTriggerListener> Get(Ref<Object> go);

    VoidDelegate1 OnClick, OnDown, OnEnter, OnExit, OnUp, OnDragging;

private:
    void OnPointerClick(PointerEventData& eventData) override { OnClick.Raise(object(), eventData); }
    void OnPointerDown(PointerEventData& eventData) override { OnDown.Raise(object(), eventData); }
    void OnPointerEnter(PointerEventData& eventData) override { OnEnter.Raise(object(), eventData); }
    void OnPointerExit(PointerEventData& eventData) override { OnExit.Raise(object(), eventData); }
    void OnPointerUp(PointerEventData& eventData) override { OnUp.Raise(object(), eventData); }
    void OnDrag(PointerEventData& eventData) override { OnDragging.Raise(object(), eventData); }
};

}  // namespace quillabo
