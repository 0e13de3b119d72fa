/*
 * Runs an effect's appearance and disappearance at once or after a delay, leaving both animations
 * to the virtual `show` and `disAppear`. An effect listens from `OnEnable` to `OnDisable`, so the
 * message sent by `DisAppearUI` reaches it through `OnDisAppear`, which passes it on to
 * `delayDisAppear`.
 */
#include "shell/widgets/effect.h"

#include "core/events/messenger.h"
#include "core/util/util.h"

namespace quillabo {
namespace {

/// A delay up to this long is none.
constexpr float instant = 0.01f;

}  // namespace

void Effect::Describe(Description& d) {
    d.Field("effectTarget", &Effect::effectTarget);
    d.Field("autoShow", &Effect::autoShow);
    d.Field("delay", &Effect::delay);
    d.Field("showDisAppearEffect", &Effect::showDisAppearEffect);
    d.Field("disappearDelay", &Effect::disappearDelay);
    d.Method("show", &Effect::show);
    d.Method("disAppear", &Effect::disAppear);
    d.Method("delayShow", &Effect::delayShow);
    d.Method("delayDisAppear", &Effect::delayDisAppear);
}

void Effect::DisAppearUI(World& world) {
    Messenger::DispatchEvent(world, EVENT_UI_DISAPPEAR_EFFECT);
}

void Effect::OnEnable() {
    Messenger::AddListener(EVENT_UI_DISAPPEAR_EFFECT, this, &Effect::OnDisAppear);
}

void Effect::OnDisable() {
    Messenger::RemoveListener(EVENT_UI_DISAPPEAR_EFFECT, this, &Effect::OnDisAppear);
}

void Effect::OnDisAppear() {
    if (showDisAppearEffect) delayDisAppear(disappearDelay);
}

void Effect::delayShow(float time) {
    // Up to 0.01 s, or a negative time, `show` runs inside this call, even if the component is
    // inactive.
    if (time <= instant) return show();
    // A longer delay is dropped, not kept for later, while the component is inactive.
    if (activeAndEnabled()) Run(Util::DelayCall(time, [this] { show(); }));
}

void Effect::delayDisAppear(float time) {
    if (time <= instant) return disAppear();
    Run(Util::DelayCall(time, [this] { disAppear(); }));
}

}  // namespace quillabo
