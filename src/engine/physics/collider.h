// An area that moves with its object. While it is enabled on an active object, the queries of `Physics` find it.
#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace quillabo {

class Collider : public Component {
public:
    static void Describe(Description& d);

    Vec2 offset{0};
    /// A trigger stops no body. When it meets another collider and either has a Rigidbody, both objects are sent
    /// "OnTriggerEnter2D", "OnTriggerStay2D" and "OnTriggerExit2D" with the other's `Ref<Collider>`.
    bool isTrigger = false;

    // These are in the world's plane, and answer whether or not the collider is enabled.
    bool Contains(Vec2 point) const;
    Rect bounds() const;
    /// Valid until it is next asked for. Without a core if the object is scaled to nothing or seen edge on.
    Shape WorldShape() const;

protected:
    /// About `offset`. The core may be put in `room`.
    virtual Shape LocalShape(std::span<Vec2, 4> room) const = 0;

private:
    void OnEnable() final;
    void OnDisable() final;

    mutable std::vector<Vec2> worldCore;
};

using ColliderList = std::vector<Ref<Collider>>;

class BoxCollider : public Collider {
public:
    static void Describe(Description& d);

    Vec2 size{1};

private:
    Shape LocalShape(std::span<Vec2, 4> room) const override;
};

class CircleCollider : public Collider {
public:
    static void Describe(Description& d);

    float radius = 0.5f;

private:
    Shape LocalShape(std::span<Vec2, 4> room) const override;
};

/// The box of `size` with its shorter sides made round.
class CapsuleCollider : public Collider {
public:
    static void Describe(Description& d);

    Vec2 size{0.5f, 1};

private:
    Shape LocalShape(std::span<Vec2, 4> room) const override;
};

/// Any outline that does not cross itself, in either direction: `points="-1 0, 1 0, 0 2"`.
class PolygonCollider : public Collider {
public:
    static void Describe(Description& d);

    std::vector<Vec2> points;

private:
    Shape LocalShape(std::span<Vec2, 4> room) const override;
};

}  // namespace quillabo
