// One number of a described field, found by name, for an animation curve to drive.
#pragma once

#include "engine/scene/description.h"

namespace quillabo {

class Channel {
public:
    /// `name` is a field of the object ("at.y", "angle", "active") or of a component on it ("Sprite.color.a").
    /// A vector or colour named without its part gives one channel for each part. Throws if there is none.
    static std::vector<Channel> Find(Object& object, std::string_view name);

    /// Both do nothing once the target is gone.
    float Get() const;
    void Set(float value) const;

    bool operator==(const Channel&) const = default;

private:
    Channel(Entity& target, const FieldInfo& field, int part) : target(target), field(&field), part(part) {}

    Ref<Entity> target;
    const FieldInfo* field;
    int part;
};

}  // namespace quillabo
