// The feel of an interface button: it squashes under the finger and clicks. Its events come only while it, and the
// button or toggle beside it, may be used; disabling it is the usual way to lock a button.
#pragma once

#include "engine/canvas/pointer_events.h"
#include "engine/scene/component.h"

namespace quillabo {

class UITouchScale : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    static void Describe(Description& d);

    /// What is animated, and where the button and the toggle are; this object unless set.
    Ref<Object> target;
    bool animable = true;
    /// A plain swell instead of the squash.
    bool onlyScale = false;
    float changeScale = 0.14f, during = 0.5f;
    /// The scale that the animation ends at.
    Vec3 baseScale{1};
    /// Empty for silence.
    std::string clickSound = "UI/button_common";
    /// The sound comes with the press and not with the click.
    bool downPlaySound = false;

    Event<> onTouchDown, onTouchUp, onTouchClick;

    bool CheckEnable() const;
    void Anim();

    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnPointerClick(PointerEventData&) override;

private:
    Object& subject() const { return target ? *target : object(); }
    void PlayClickSound();
};

}  // namespace quillabo
