/*
 * Runs one marking pass when execute is set: Update clears the flag and walks the children and the
 * draggables below them, and Mark gives each a Bind that carries a type name from checkTypeList.
 * Another pass reuses the Binds that are there.
 */
#include "interaction/touch/auto_add_bind.h"

#include "core/util/util.h"
#include "engine/scene/world.h"
#include "interaction/touch/sprite_drag.h"
#include "interaction/touch/sprite_touch.h"

namespace quillabo {
namespace {

struct CheckedType {
    std::string_view name;
    bool (*isOn)(const Object&);
};

// Pairs a type's name with a test for it. The lambda captures nothing, so it converts to a plain
// function pointer and one array can hold them all.
template <class T>
constexpr CheckedType checked{TypeName<T>(), [](const Object& prop) { return bool(prop.Get<T>()); }};

/// The first that a prop has names its marker.
constexpr std::array checkTypeList{checked<SpriteDrag>, checked<SpriteTouch>, checked<Collider>};

}  // namespace

QUILLABO_COMPONENT(Bind);
QUILLABO_COMPONENT(AutoAddBind);

void Bind::Describe(Description& d) {
    d.Field("customComponentName", &Bind::customComponentName);
}

void AutoAddBind::Describe(Description& d) {
    d.Field("execute", &AutoAddBind::execute);
}

void AutoAddBind::Start() {
    Util::LogColor(world(), "AutoAddBind adds a Bind to its children's usual components and names it; use as needed.",
                   "green");
}

void AutoAddBind::Update() {
    if (!std::exchange(execute, false)) return;
    world().log().Info("{}", checkTypeList.size());
    for (Object& child : object().children()) {
        // Direct children are marked whether active or not; further down, only active drags are.
        Mark(child);
        for (Object& grandchild : child.children())
            for (const auto& drag : grandchild.GetAllInChildren<SpriteDrag>())
                if (drag->object().activeInHierarchy()) Mark(drag->object());
    }
    world().log().Info("Done!");
}

void AutoAddBind::Mark(Object& prop) const {
    Ref<Bind> marker = prop.GetOrAdd<Bind>();
    auto type = std::ranges::find_if(checkTypeList, [&](const CheckedType& type) { return type.isOn(prop); });
    // A prop with none of the types still gets its Bind, and keeps the name that was in it.
    if (type == checkTypeList.end()) return;
    marker->customComponentName = type->name;
    world().log().Info("{}", type->name);
}

}  // namespace quillabo
