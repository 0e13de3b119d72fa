// Passes the events of a rig's clips on to whoever listens.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {
struct AnimationEvent;
}

namespace quillabo::Bone2D {

struct EventData {
    std::string eventName, stringParam;
    int intParam = 0;
    float floatParam = 0;
    std::string sound;
};

class AnimEvent : public Component {
public:
    static void Describe(Description& d);

    Event<EventData> onBoneEvent;

    /// The event's text is "name$string$sound"; the last two may be left out.
    void OnAnimEvent(const AnimationEvent& event);
};

}  // namespace quillabo::Bone2D
