/*
 * Answers queries by testing every enabled collider in turn; there is no spatial index. All of
 * them go through Collect, which filters by layer and depth, applies the query's own geometric
 * test and sorts the hits from front to back. RaycastAll then sorts once more by distance along
 * the ray.
 */
#include "engine/physics/physics.h"

namespace quillabo {
namespace {

int Depth(const Object* object) {
    int depth = 0;
    while ((object = object->holder())) ++depth;
    return depth;
}

// The deeper object is first raised to the other's depth. If they then coincide, one holds the
// other and the deeper is later. Otherwise both climb until they share a holder, where the sibling
// index decides. Depths 3 and 1 give a lead of 2, so `a` climbs twice.
bool IsLaterInHierarchy(const Object* a, const Object* b) {
    int lead = Depth(a) - Depth(b);
    for (int i = lead; i > 0; --i) a = a->holder();
    for (int i = lead; i < 0; ++i) b = b->holder();
    if (a == b) return lead > 0;
    while (a->holder() != b->holder()) {
        a = a->holder();
        b = b->holder();
    }
    return a->siblingIndex() > b->siblingIndex();
}

bool IsInFront(const Ref<Collider>& a, const Ref<Collider>& b) {
    float za = a->position().z, zb = b->position().z;
    return za != zb ? za < zb : IsLaterInHierarchy(&a->object(), &b->object());
}

// Stable like std::stable_sort, which would allocate.
void Sort(ColliderList& hits, auto&& before) {
    // An insertion sort: `upper_bound` finds the place behind all equals and the rotation moves
    // the hit there. Its cost grows with the square of the number of hits.
    for (auto next = hits.begin(); next != hits.end(); ++next)
        std::rotate(std::upper_bound(hits.begin(), next, *next, before), next, next + 1);
}

}  // namespace

Ref<Collider> Physics::OverlapPoint(Vec2 point, QueryFilter filter) {
    // Uses the shared `scratch` list to avoid allocating, which is why this query is not const.
    OverlapPointAll(point, scratch, filter);
    return scratch.empty() ? nullptr : scratch.front();
}

void Physics::OverlapPointAll(Vec2 point, ColliderList& hits, QueryFilter filter) const {
    Collect(hits, filter, [&](const Collider& collider) { return collider.Contains(point); });
}

void Physics::OverlapCircleAll(Vec2 center, float radius, ColliderList& hits, QueryFilter filter) const {
    Shape circle{{&center, 1}, radius};
    Collect(hits, filter, [&](const Collider& collider) { return collider.WorldShape().Overlaps(circle); });
}

void Physics::OverlapBoxAll(Vec2 center, Vec2 size, float angle, ColliderList& hits, QueryFilter filter) const {
    auto corners = BoxCorners(size);
    for (Vec2& corner : corners) corner = center + Rotated(corner, angle);
    Collect(hits, filter, [&](const Collider& collider) { return collider.WorldShape().Overlaps({corners}); });
}

void Physics::RaycastAll(Vec2 from, Vec2 to, ColliderList& hits, QueryFilter filter) const {
    auto travel = [&](const Collider& collider) {
        // A miss counts as infinitely far, so the test for at most 1, the whole segment, rejects
        // it.
        return collider.WorldShape().Intercept(from, to - from).value_or(std::numeric_limits<float>::infinity());
    };
    Collect(hits, filter, [&](const Collider& collider) { return travel(collider) <= 1; });
    // Being stable, this keeps the front-to-back order among equals, such as several colliders
    // that all contain the start at travel 0.
    Sort(hits, [&](const Ref<Collider>& a, const Ref<Collider>& b) { return travel(*a) < travel(*b); });
}

void Physics::Collect(ColliderList& hits, QueryFilter filter, FunctionRef<bool(const Collider&)> test) const {
    hits.clear();
    for (const auto& each : live) {
        const Collider& collider = *each;
        // Cheap tests come before the geometry. A z exactly at the depth still passes.
        if (!filter.mask.Contains(collider.object().layer) || std::abs(collider.position().z) > filter.depth) continue;
        if (test(collider)) hits.push_back(each);
    }
    Sort(hits, IsInFront);
}

}  // namespace quillabo
