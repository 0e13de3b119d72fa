// The base of effects that bring something on and take it off again. It keeps the timing, and answers the broadcast
// that clears the screen; a subclass supplies the two animations and reports their ends.
#pragma once

#include "core/events/event_names.h"
#include "engine/scene/component.h"

namespace quillabo {

class Effect : public Component {
public:
    static constexpr events::Name EVENT_UI_DISAPPEAR_EFFECT = events::uiDisappearEffect;

    static void Describe(Description& d);
    /// Makes every enabled effect disappear.
    static void DisAppearUI(World& world);

    /// What moves; this object unless set.
    Ref<Object> effectTarget;
    /// Shows itself `delay` seconds after it starts.
    bool autoShow = true;
    float delay = 0;
    /// Disappears `disappearDelay` seconds after the broadcast.
    bool showDisAppearEffect = true;
    float disappearDelay = 0;

    Event<> OnShowEnd, OnDisAppearEnd;

    virtual void show() {}
    virtual void disAppear() {}
    void delayShow(float time);
    void delayDisAppear(float time);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void showEnd() { OnShowEnd.Raise(); }
    void disAppearEnd() { OnDisAppearEnd.Raise(); }

private:
    void OnDisAppear();
};

}  // namespace quillabo
