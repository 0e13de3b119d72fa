#include "engine/scene/entity.h"

#include "engine/assets/xml.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

/// While its scene or template wakes, an entity's error also names where it was written, as the loader's errors do.
/// One that names a file already, from a template that a hook makes, say, is left as it is.
std::string Explain(const Entity& entity, const std::exception& error) {
    const XmlNode* origin = dynamic_cast<const XmlError*>(&error) ? nullptr : entity.world().OriginOf(entity);
    return origin ? origin->Message(error.what()) : error.what();
}

}  // namespace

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
        world().log().Error("{}: {}", path(), Explain(*this, error));
        return false;
    }
}

}  // namespace quillabo
