// Finds colliders by place: `world.Get<Physics>()`. Answers are exact and see a transform moved a moment ago.
#pragma once

#include <limits>

#include "engine/physics/collider.h"

namespace quillabo {

/// Which colliders a query looks at. A layer or a mask will do for one.
struct QueryFilter {
    QueryFilter(LayerMask mask = LayerMask::All(), float depth = std::numeric_limits<float>::infinity())
        : mask(mask), depth(depth) {}
    QueryFilter(Layer layer) : QueryFilter(LayerMask(layer)) {}

    LayerMask mask;
    /// Only those whose z lies between minus and plus this.
    float depth;
};

/// A query replaces what is in `hits`, so a list that is kept costs no allocation. Hits come nearest first (smallest
/// z); among equals the one that is later in the hierarchy, and so drawn on top, comes first.
class Physics {
public:
    /// The first that `OverlapPointAll` would list, or null.
    Ref<Collider> OverlapPoint(Vec2 point, QueryFilter filter = {});
    void OverlapPointAll(Vec2 point, ColliderList& hits, QueryFilter filter = {}) const;
    void OverlapCircleAll(Vec2 center, float radius, ColliderList& hits, QueryFilter filter = {}) const;
    void OverlapBoxAll(Vec2 center, Vec2 size, float angle, ColliderList& hits, QueryFilter filter = {}) const;
    /// Along the segment, in the order met. A ray of no length is a point.
    void RaycastAll(Vec2 from, Vec2 to, ColliderList& hits, QueryFilter filter = {}) const;

    /// Every collider that is enabled on an active object.
    const ColliderList& colliders() const { return live; }

private:
    friend class Collider;

    void Collect(ColliderList& hits, QueryFilter filter, FunctionRef<bool(const Collider&)> test) const;

    ColliderList live, scratch;
};

}  // namespace quillabo
