#include "engine/scene/entity.h"

#include "engine/scene/world.h"

namespace quillabo {

Handle Handle::OfObject() const {
    auto* component = static_cast<Component*>(Resolve());
    return component ? component->object().handle() : Handle();
}

void Handle::ThrowNull(std::string_view type) const {
    throw Error("the {} being used {}", type, table ? "has been destroyed" : "is not there");
}

bool Entity::Guard(FunctionRef<void()> code) const {
    try {
        code();
        return true;
    } catch (const std::exception& error) {
        world().log().Error("{}: {}", path(), error.what());
        return false;
    }
}

}  // namespace quillabo
