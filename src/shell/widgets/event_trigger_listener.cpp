/*
 * Finds or adds an object's pointer listener, so repeated calls share one.
 */
#include "shell/widgets/event_trigger_listener.h"

namespace quillabo {

QUILLABO_COMPONENT(EventTriggerListener);

Ref<EventTriggerListener> EventTriggerListener::Get(Ref<Object> go) {
    return go->GetOrAdd<EventTriggerListener>();
}

}  // namespace quillabo
