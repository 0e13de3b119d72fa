#include "core/bone2d/bone_ik.h"

namespace quillabo::Bone2D {

QUILLABO_COMPONENT(BoneIK, "BoneIK");

void BoneIK::Describe(Description& d) {
    d.Field("targetIK", &BoneIK::targetIK);
    d.Field("endTransform", &BoneIK::endTransform);
    d.Field("iterations", &BoneIK::iterations);
    d.Field("damping", &BoneIK::damping);
    d.Field("bendPositive", &BoneIK::bendPositive);
}

void BoneIK::LateUpdate() {
    if (!targetIK || !endTransform || !endTransform->IsWithin(object())) return;
    for (int pass = 0; pass < iterations; ++pass)
        for (Object* node = endTransform->holder(); node->IsWithin(object()); node = node->holder())
            TurnTowardsTarget(*node);
}

// The turn is measured in the parent's space, where a local angle applies: so it is right however the rig is mirrored.
void BoneIK::TurnTowardsTarget(Object& node) {
    auto fromNode = [&](Ref<Object> point) {
        return Vec2(node.holder()->ToLocal(point->position()) - node.localPosition());
    };
    Vec2 end = fromNode(endTransform), target = fromNode(targetIK);
    float turn = glm::degrees(std::atan2(end.x * target.y - end.y * target.x, glm::dot(end, target)));
    float angle = glm::mod(node.localAngle() + turn * damping, 360.0f);
    node.setLocalAngle(&node == &object() ? angle : Limited(angle));
}

/// An angle on the forbidden half of the circle goes to the nearer end of the other half.
float BoneIK::Limited(float angle) const {
    // A degree short of the ends: a chain that is dead straight or folded flat would never get out again.
    constexpr float range = 89;
    float middle = bendPositive ? 90 : 270;
    return middle + std::clamp(DeltaAngle(middle, angle), -range, range);
}

}  // namespace quillabo::Bone2D
