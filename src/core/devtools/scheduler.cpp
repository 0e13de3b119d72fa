/*
 * Gives the scheduler's object its name when it is created.
 */
#include "core/devtools/scheduler.h"

namespace quillabo::devtools {

QUILLABO_COMPONENT(Scheduler, "Scheduler");

void Scheduler::OnCreated() {
    object().name = "[Scheduler]";
}

}  // namespace quillabo::devtools
