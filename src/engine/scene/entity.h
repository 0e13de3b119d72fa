// What objects and components have in common: they live in a world, can be held by a Ref and can own things.
#pragma once

#include <string>

#include "engine/base/function_ref.h"
#include "engine/scene/ref.h"

namespace quillabo {

class Description;
class World;

class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    /// Not available yet in a constructor.
    World& world() const { return *home; }
    const Handle& handle() const { return self; }

    /// Where it is, for messages: "GameView/Gaming/toolSalt".
    virtual std::string path() const = 0;
    virtual const Description& description() const = 0;

    /// Runs code on this entity's behalf. An exception is logged as an error with its path, and false returned.
    bool Guard(FunctionRef<void()> code) const;

private:
    friend class World;
    World* home = nullptr;
    Handle self;
};

/// Whoever a listener, tween or timer belongs to. It dies with its owner.
using Owner = Ref<Entity>;

}  // namespace quillabo
