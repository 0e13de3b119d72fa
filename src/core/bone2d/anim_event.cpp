/*
 * Splits the text of a clip's event into its parts and raises them, with its numbers, as one
 * EventData.
 */
#include "core/bone2d/anim_event.h"

#include "engine/animation/clip.h"

namespace quillabo::Bone2D {

QUILLABO_COMPONENT(AnimEvent, "AnimEvent");

void AnimEvent::Describe(Description& d) {
    d.Field("onBoneEvent", &AnimEvent::onBoneEvent);
    d.Method("OnAnimEvent", &AnimEvent::OnAnimEvent);
}

void AnimEvent::OnAnimEvent(const AnimationEvent& event) {
    if (onBoneEvent.empty()) return;
    auto parts = Split(event.stringParameter, '$');
    // Pads missing parts with empty ones and drops extras: "step$left" gives an empty sound.
    parts.resize(3);
    onBoneEvent.Raise({
        .eventName = std::string(parts[0]),
        .stringParam = std::string(parts[1]),
        .intParam = event.intParameter,
        .floatParam = event.floatParameter,
        .sound = std::string(parts[2]),
    });
}

}  // namespace quillabo::Bone2D
