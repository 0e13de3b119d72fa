/*
 * Runs the frame and owns what lives in it: objects, components and services. Step advances the
 * clock, then alternates system phases with component hooks; StartPending moves new components
 * into the lists that RunHook works through. Entities are entered in a table of numbered slots,
 * which Enrol fills and Retire vacates. Doomed entities wait in m_doomed until DestroyDoomed frees
 * them, at the end of the frame or in ClearScene.
 */
#include "engine/scene/world.h"

#include <atomic>
#include <ranges>

#include "engine/routine/scheduler.h"

namespace quillabo {

World::World(WorldOptions options)
    : m_options(std::move(options)), m_log(m_options.logSink), m_random(m_options.seed), m_root(new Object) {
    m_root->name = "[World]";  // For the errors of what it guards: the systems' steps, and whatever it owns.
    Enrol(*m_root);
    m_root->RefreshActivity();
}

// Objects go first, while the services they use are still there; then the services, newest first.
World::~World() {
    while (m_root->childCount() > 0) DestroyNow(*m_root->m_children.back());
    while (!m_root->m_components.empty()) DestroyNow(*m_root->m_components.back());
    while (!m_ownedServices.empty()) {
        // Taken off the list before its destructor runs at the end of this turn. Adopt comes after
        // a service's constructor, so a service first made by that constructor is older and still
        // alive here.
        OwnedService newest = std::move(m_ownedServices.back());
        m_ownedServices.pop_back();
    }
}

void World::Step(bool draw) {
    ++m_frame;
    m_deltaTime = frameTime * timeScale;
    m_time += timeScale / 60.0;

    for (Phase phase : {Phase::Load, Phase::Input, Phase::Pointer}) RunPhase(phase);
    StartPending();
    // Game time moves by 1/60 a frame and this clock by 1/50. At normal speed the first frame
    // therefore has no fixed step and the next five have one each: 0.033 passes 0.02, 0.05 passes
    // 0.04, and so on until 0.1 meets 0.1.
    for (; Reached(m_fixedTime + fixedDeltaTime); m_fixedTime += fixedDeltaTime) {
        RunHook(m_fixedUpdating, &Component::FixedUpdate);
        RunPhase(Phase::Physics);
    }
    RunHook(m_updating, &Component::Update);
    for (Phase phase : {Phase::Timers, Phase::Tweens, Phase::Routines}) RunPhase(phase);
    StartPending();  // What has appeared during this frame sets itself up before it is first drawn.
    RunPhase(Phase::Animation);
    RunHook(m_lateUpdating, &Component::LateUpdate);
    RunPhase(Phase::Late);
    if (draw) RunPhase(Phase::Draw);
    RunPhase(Phase::EndOfFrame);
    DestroyDoomed();
}

void World::RunPhase(Phase phase) {
    // By index, since a step may use a service for the first time and so append to m_systems; a
    // system added that way still gets this phase.
    for (size_t i = 0; i < m_systems.size(); ++i) m_root->Guard([&] { m_systems[i]->Step(phase); });
}

void World::StartPending() {
    for (size_t i = 0; i < m_starting.size(); ++i) {
        Component* component = m_starting[i].get();
        if (!component || !component->m_live || component->m_started) continue;
        component->m_started = true;
        for (Components* list : {&m_fixedUpdating, &m_updating, &m_lateUpdating}) list->push_back(component);
        component->Guard([component] { component->Start(); });
    }
    m_starting.clear();
}

void World::RunHook(Components& components, void (Component::*hook)()) {
    // The hooks run inside the predicate, so nothing may be added to this list meanwhile;
    // StartPending does that between hooks. A component that is not live keeps its place, unless
    // m_idle is set.
    std::erase_if(components, [hook](const Ref<Component>& ref) {
        Component* component = ref.get();
        if (!component) return true;
        if (component->m_live) component->Guard([&] { (component->*hook)(); });
        return std::exchange(component->m_idle, false);
    });
}

void World::SendFocus(bool focused) {
    for (const auto& component : m_root->GetAllInChildren<Component>())
        component->Guard([&] { component->OnApplicationFocus(focused); });
}

Ref<Object> World::Create(std::string name, Ref<Object> parent) {
    Object& holder = parent ? *parent : *m_root;
    Object& object = *holder.m_children.emplace_back(new Object);
    object.name = std::move(name);
    object.m_holder = &holder;
    object.m_activeInHierarchy = holder.m_activeInHierarchy;
    Enrol(object);
    return object;
}

std::vector<Ref<Object>> World::Assemble(Ref<Object> parent, FunctionRef<void(Object&)> build, Origins origins) {
    struct Bench {
        ~Bench() {
            while (object.childCount() > 0) world.DestroyNow(*object.m_children.back());
            world.Retire(object);
        }
        World& world;
        Object object;
    } bench{*this};
    Enrol(bench.object);
    build(bench.object);

    // A list of its own, because MoveUnder takes the children away from the bench. All are moved
    // and marked before the first Refresh, so that a component that wakes finds the whole group in
    // place.
    auto made = bench.object.ChildList();
    Components waking;
    for (const auto& object : made) {
        object->MoveUnder(parent ? *parent : *m_root);
        object->MarkActivity(waking);
    }
    // Popped also when a wake throws, for the lookup lives no longer than this call.
    m_waking.push_back(origins);
    struct Waking {
        ~Waking() { stack.pop_back(); }
        std::vector<Origins>& stack;
    } wakingNow{m_waking};
    for (const auto& component : waking) component->Refresh();
    return made;
}

const XmlNode* World::OriginOf(const Entity& entity) const {
    for (Origins origins : m_waking | std::views::reverse)
        if (const XmlNode* origin = origins(entity)) return origin;
    return nullptr;
}

void World::ClearScene() {
    for (Object& object : m_root->children())
        if (!object.m_persistent) object.Destroy();
    DestroyDoomed();
}

Ref<Object> World::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash), rest = slash == path.npos ? "" : path.substr(slash + 1);
    Ref<Object> found;
    // For "a/b", an object named "a" without a "b" does not end the search. The search visits
    // active objects, but TryFind may lead to an inactive one below them, hence the second test.
    m_root->Search(Among::Active, [&](Object& object) {
        if (auto match = object.name == first ? object.TryFind(rest) : nullptr; match && match->activeInHierarchy())
            found = match;
        return bool(found);
    });
    return found;
}

Ref<Object> World::FindWithTag(std::string_view tag) const {
    return m_root->Search(Among::Active, [tag](Object& object) { return object.tag == tag; });
}

size_t World::NextServiceId() {
    static std::atomic<size_t> next = 0;
    return next++;
}

void World::Adopt(size_t id, OwnedService service, System* system) {
    // Ids count across all worlds, so a new world may meet id 5 while its table is empty: it grows
    // to 6 entries, and 0 to 4 stay null.
    if (id >= m_services.size()) m_services.resize(id + 1);
    if (m_services[id]) throw Error("a service was provided after its first use");
    m_services[id] = service.get();
    m_ownedServices.push_back(std::move(service));
    if (system) m_systems.push_back(system);
}

void World::Enrol(Entity& entity) {
    if (m_table.vacant.empty()) {
        m_table.vacant.push_back(static_cast<uint32_t>(m_table.slots.size()));
        m_table.slots.emplace_back();
    }
    uint32_t index = m_table.vacant.back();
    m_table.vacant.pop_back();
    m_table.slots[index].entity = &entity;
    entity.home = this;
    entity.self = {&m_table, index, m_table.slots[index].generation};
    ++m_hierarchyVersion;
}

void World::Retire(Entity& entity) {
    // The raised generation outdates handles to the old entity even once the slot is reused: a
    // handle made at generation 4 does not fit a slot at 5.
    m_table.slots[entity.self.index] = {nullptr, entity.self.generation + 1};
    m_table.vacant.push_back(entity.self.index);
    ++m_hierarchyVersion;
}

void World::DestroyDoomed() {
    // By index, as a farewell hook may doom more, which then go in this same run. An entry whose
    // entity has already gone, say with its parent, fits neither case.
    for (size_t i = 0; i < m_doomed.size(); ++i) {
        if (auto object = m_doomed[i].As<Object>()) {
            DestroyNow(*object);
        } else if (auto component = m_doomed[i].As<Component>()) {
            DestroyNow(*component);
        }
    }
    m_doomed.clear();
}

void World::Dismiss(Component& component) {
    component.m_dying = true;
    component.Refresh();
    // OnDestroy is kept for components that have been awake, and clearing the flag first keeps it
    // from running twice.
    if (std::exchange(component.m_awake, false)) component.Guard([&] { component.OnDestroy(); });
}

// Every farewell hook of the subtree runs before anything in it is freed.
void World::DestroyNow(Object& object) {
    object.SetActive(false);
    for (const auto& component : object.GetAllInChildren<Component>(Among::All)) Dismiss(*component);
    // Retired before the erase below frees them, so that handles are outdated before the memory
    // goes. Returning false carries the search through the whole subtree.
    object.Search(Among::All, [this](Object& each) {
        for (Component& component : each.components()) Retire(component);
        Retire(each);
        return false;
    });
    auto& siblings = object.m_holder->m_children;
    siblings.erase(siblings.begin() + object.siblingIndex());
}

void World::DestroyNow(Component& component) {
    Dismiss(component);
    Retire(component);
    std::erase_if(component.object().m_components, [&](auto& each) { return each.get() == &component; });
}

World::Components World::BorrowList() {
    if (m_spareLists.empty()) return {};
    Components list = std::move(m_spareLists.back());
    m_spareLists.pop_back();
    return list;
}

void World::ReturnList(Components list) {
    // Clearing keeps the capacity, which is what the next borrower gains.
    list.clear();
    m_spareLists.push_back(std::move(list));
}

}  // namespace quillabo
