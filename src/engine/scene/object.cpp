/*
 * Keeps the scene tree consistent while objects are copied, switched, moved and searched, and
 * passes named calls on to components. Each object is owned by its holder's child list, and a
 * top-level object by the world's root, which has no holder itself. Changes to activity mark a
 * subtree first and run component hooks afterwards. Changes to the tree's shape or activity also
 * raise the world's hierarchy version. Destruction is only queued here, in the world's list of
 * doomed objects.
 */
#include "engine/scene/object.h"

#include "engine/scene/timers.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

// Makes the objects and their components without their field values, and notes each original
// beside its copy. Parents are noted before their children.
Object& CopyShape(const Object& original, Object& holder, std::vector<std::pair<const Entity*, Entity*>>& pairs) {
    Object& copy = *original.world().Create(original.name, holder);
    pairs.emplace_back(&original, &copy);
    for (Component& component : original.components()) pairs.emplace_back(&component, &copy.Add(component.type()));
    for (Object& child : original.children()) CopyShape(child, copy, pairs);
    return copy;
}

}  // namespace

Object::Object() = default;
Object::~Object() = default;

void Object::Describe(Description& d) {
    d.Field("name", &Object::name);
    d.Field("tag", &Object::tag);
    d.Field("layer", &Object::layer);
    d.Property("active", &Object::activeSelf, &Object::SetActive);
    d.Property("at", &Object::localPosition, &Object::setLocalPosition);
    d.Property("rotation", &Object::localEulerAngles, &Object::setLocalEulerAngles);
    d.Shorthand("angle", &Object::localAngle, &Object::setLocalAngle);
    d.Property("scale", &Object::localScale, &Object::setLocalScale);
    d.Method("SetActive", &Object::SetActive);
}

const Description& Object::description() const {
    return Description::Of<Object>();
}

// Recurses up to the top level and leaves out the hidden root: "lid" under "Display" gives
// "Display/lid".
std::string Object::path() const {
    auto above = parent();
    return above ? above->path() + "/" + name : name;
}

void Object::ThrowMissing(std::string_view what) const {
    throw Error("{} has no \"{}\"", path(), what);
}

// Under an inactive parent this changes only the object's own switch; the effective state stays
// off and no component is refreshed.
void Object::SetActive(bool active) {
    if (active == m_activeSelf) return;
    m_activeSelf = active;
    RefreshActivity();
}

// The whole subtree changes state before any hook runs, so that an Awake finds its neighbours active.
void Object::RefreshActivity() {
    std::vector<Ref<Component>> affected = world().BorrowList();
    MarkActivity(affected);
    // A hook may destroy components further down the list. They are held as Refs, so those read as
    // null and are skipped.
    for (const auto& component : affected)
        if (component) component->Refresh();
    world().ReturnList(std::move(affected));
}

// Parents must be marked before children, because each child reads its holder's new state. Where
// the effective state stays the same, nothing below can change either, so the walk ends there.
void Object::MarkActivity(std::vector<Ref<Component>>& affected) {
    bool active = m_activeSelf && (!m_holder || m_holder->m_activeInHierarchy);
    if (active == m_activeInHierarchy) return;
    m_activeInHierarchy = active;
    ++world().m_hierarchyVersion;
    for (Component& component : components()) affected.push_back(component);
    for (Object& child : children()) child.MarkActivity(affected);
}

void Object::Destroy(float delay) {
    // The timer calls back without a delay, which then takes the branch below and queues the
    // object.
    if (delay > 0) return world().Get<Timers>().After(this, delay, [this] { Destroy(); });
    world().m_doomed.push_back(this);
}

Ref<Object> Object::Clone(Ref<Object> parent) const {
    return world()
        .Assemble(parent,
                  [&](Object& bench) {
                      std::vector<std::pair<const Entity*, Entity*>> pairs;
                      CopyShape(*this, bench, pairs);
                      CloneMap clones(pairs.begin(), pairs.end());
                      // Values are copied only once the whole shape exists. A reference to a
                      // sibling or child that comes later in the tree can then be found in
                      // `clones`.
                      for (auto [original, copy] : pairs) original->description().Copy(copy, original, clones);
                  })
        .front();
}

Ref<Object> Object::parent() const {
    // A top-level object's holder is the root, which has no holder, so the second test turns it
    // into null.
    return m_holder && m_holder->m_holder ? m_holder : nullptr;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    Object& holder = parent ? *parent : world().root();
    if (&holder == m_holder) return;
    // Going under itself or a descendant would cut the branch off from the root and make a cycle.
    if (holder.IsWithin(*this)) throw Error("{} cannot go under {}", path(), holder.path());

    // The world pose has to be read before the move, since these getters go through the current
    // holder.
    Vec3 oldPosition = position(), oldScale = lossyScale();
    Quat oldRotation = rotation();
    MoveUnder(holder);
    if (keep == Keep::World) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        Vec3 above = holder.lossyScale(), scale = localScale();
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. Where the parent's
        // scale is 0 no local value could restore it, so that axis keeps its local scale.
        for (int axis = 0; axis < 3; ++axis)
            if (above[axis] != 0) scale[axis] = oldScale[axis] / above[axis];
        setLocalScale(scale);
    }
    // The new holder may be active where the old one was not, or the reverse.
    RefreshActivity();
    // Also those that have not woken yet: the rectangle of a hidden element must learn of its new anchor.
    for (Component& component : components()) component.Guard([&] { component.OnParentChanged(); });
}

// Needs a holder other than the present one: appending to the same vector could invalidate
// `place`. The moved-from slot is erased afterwards, so the remaining siblings keep their order.
void Object::MoveUnder(Object& holder) {
    auto place = m_holder->m_children.begin() + siblingIndex();
    holder.m_children.push_back(std::move(*place));
    m_holder->m_children.erase(place);
    m_holder = &holder;
    MarkMoved();
    ++world().m_hierarchyVersion;
}

std::vector<Ref<Object>> Object::ChildList() const {
    std::vector<Ref<Object>> list;
    for (Object& child : children()) list.push_back(child);
    return list;
}

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= childCount()) ThrowMissing(fmt::format("child {}", index));
    return m_children[index].get();
}

int Object::siblingIndex() const {
    const auto& siblings = m_holder->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

// An index out of range is clamped to the first or last place. The others keep their order: in a,
// b, c, d, moving b to 2 gives a, c, b, d, and moving d to 1 gives a, d, b, c.
void Object::setSiblingIndex(int index) {
    auto& siblings = m_holder->m_children;
    auto from = siblings.begin() + siblingIndex();
    auto to = siblings.begin() + std::clamp(index, 0, m_holder->childCount() - 1);
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    ++world().m_hierarchyVersion;
}

void Object::SetAsLastSibling() {
    setSiblingIndex(m_holder->childCount() - 1);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (m_holder && m_holder->IsWithin(ancestor));
}

// Takes one step and recurses with the rest: "Display/lid" splits into "Display" and "lid". An
// empty path is the object itself.
Ref<Object> Object::TryFind(std::string_view path) const {
    if (path.empty()) return this;
    size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash), rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (step == ".") return TryFind(rest);
    // Uses the holder rather than `parent()`, so ".." from a top-level object reaches the root and
    // can lead to its neighbours.
    if (step == "..") return m_holder ? m_holder->TryFind(rest) : nullptr;
    // Siblings may share a name. If the rest of the path fails under one of them, the next is
    // tried.
    for (Object& child : children())
        if (child.name == step)
            if (auto found = child.TryFind(rest)) return found;
    return nullptr;
}

// With `Among::Active` a switched-off child hides its whole branch. Only switches below the
// starting object count, so the search also works inside an inactive parent.
Object* Object::Search(Among among, FunctionRef<bool(Object&)> visit) const {
    auto& self = const_cast<Object&>(*this);
    if (visit(self)) return &self;
    for (Object& child : children())
        if (among == Among::All || child.m_activeSelf)
            if (Object* found = child.Search(among, visit)) return found;
    return nullptr;
}

Component& Object::Add(const ComponentType& type) {
    if (type.description.prepare) type.description.prepare(*this);
    Component& component = *m_components.emplace_back(type.Create());
    // Both links must be set before `Refresh`, which may run hooks that use them. Hooks may also
    // add components: the reference stays valid when the vector grows, as it names the component
    // and not its slot.
    component.m_object = this;
    component.m_type = &type;
    world().Enrol(component);
    component.Refresh();
    return component;
}

void Object::SendMessage(std::string_view method, Argument argument, Receiver receiver) {
    bool taken = false;
    if (m_activeInHierarchy) {
        for (Component& component : components()) {
            auto call = [&](const MethodInfo& candidate) { return candidate.Call(component, argument); };
            // A receiver that fails still counts as having taken the message, so that it is not
            // reported as missing as well.
            if (!component.Guard([&] { taken |= component.description().TryMethods(method, call); })) taken = true;
        }
    }
    if (!taken && receiver == Receiver::Required) world().log().Error("{}: no receiver for {}", path(), method);
}

// Checks names only, not argument types, and includes the object's own methods, which
// `SendMessage` does not try.
bool Object::Understands(std::string_view method) const {
    return description().HasMethod(method) || std::ranges::any_of(m_components, [&](auto& component) {
               return component->description().HasMethod(method);
           });
}

// Unlike `SendMessage`, stops at the first component that takes the call, and turns to the object
// itself only when none does. A literal in the binding replaces the event's argument.
void Object::Call(const Binding& binding, Argument argument) {
    auto offer = [&](Entity& entity) {
        return entity.description().TryMethods(binding.method, [&](const MethodInfo& method) {
            return binding.literal ? method.Call(entity, *binding.literal, {world(), *this})
                                   : method.Call(entity, argument);
        });
    };
    Guard([&] {
        for (Component& component : components())
            if (offer(component)) return;
        if (!offer(*this)) throw Error("{} does not take the event's argument", binding.method);
    });
}

}  // namespace quillabo
