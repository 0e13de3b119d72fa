/*
 * Keeps a flat list of delayed calls and, in the Timers phase, runs those whose game time has
 * come.
 */
#include "engine/scene/timers.h"

#include "engine/scene/world.h"

namespace quillabo {

void Timers::After(Owner owner, float delay, std::function<void()> action, std::string_view name) {
    timers.push_back({owner, world.time() + delay, std::move(action), name});
}

void Timers::Cancel(const Owner& owner, std::string_view name) {
    for (Timer& timer : timers)
        if (timer.owner == owner && (name.empty() || timer.name == name)) timer.owner = nullptr;
}

void Timers::Step(Phase phase) {
    if (phase != Phase::Timers) return;
    // The count is fixed first, so a timer that an action adds waits for a later frame even
    // without a delay.
    for (size_t i = 0, count = timers.size(); i < count; ++i) {
        if (!timers[i].owner || !world.Reached(timers[i].due)) continue;
        // Moved out first, because the action may add timers and so reallocate the list; the
        // emptied slot is erased below.
        Timer timer = std::exchange(timers[i], {});
        timer.owner->Guard(timer.action);
    }
    std::erase_if(timers, [](const Timer& timer) { return !timer.owner; });
}

}  // namespace quillabo
