/*
 * Turns changes of activity and enabling into hook calls, and ties routines and timers to the
 * component. Refresh compares the wanted state with m_awake and m_live and calls only the hooks
 * for the difference. Run, Invoke and After hand work to the world's Scheduler and Timers with
 * this component as owner.
 */
#include "engine/scene/component.h"

#include "engine/routine/scheduler.h"
#include "engine/scene/timers.h"
#include "engine/scene/world.h"

namespace quillabo {

std::string Component::path() const {
    return fmt::format("{} ({})", m_object->path(), m_type->name);
}

void Component::setEnabled(bool enabled) {
    m_enabled = enabled;
    Refresh();
}

void Component::DestroyComponent() {
    world().m_doomed.push_back(this);
}

void Component::Refresh() {
    auto present = [this] { return m_object->activeInHierarchy() && !m_dying; };
    if (present() && !m_awake) {
        m_awake = true;
        Guard([this] { Awake(); });
    }
    // Disabling alone leaves routines running; only an inactive object or a dying component ends
    // them here.
    if (!present()) StopAllRoutines();
    if (m_live == (present() && m_enabled)) return;

    // Flipped before the hook, so that a setEnabled call inside OnEnable compares against the new
    // state.
    m_live = !m_live;
    if (m_live && !m_started) world().m_starting.push_back(this);
    Guard([this] { m_live ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::Run(Routine routine) {
    if (!m_object->activeInHierarchy() || m_dying) throw Error("{} is inactive and cannot run a routine", path());
    // Set first, as Start runs the routine at once and it may call StopAllRoutines itself.
    m_hasRoutines = true;
    return world().Get<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(m_hasRoutines, false)) world().Get<Scheduler>().StopAll(*this);
}

void Component::Invoke(std::string_view method, float delay) {
    bool known = description().TryMethods(method, [&](const MethodInfo& info) {
        world().Get<Timers>().After(this, delay, [this, &info] { info.Call(*this, {}); }, info.name);
        return true;
    });
    if (!known) throw Error("{} has no method {}", path(), method);
}

void Component::CancelInvoke(std::string_view method) {
    world().Get<Timers>().Cancel(this, method);
}

void Component::After(float delay, std::function<void()> action) {
    world().Get<Timers>().After(this, delay, std::move(action));
}

}  // namespace quillabo
