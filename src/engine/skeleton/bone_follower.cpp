/*
 * Puts the object where the named bone has been carried and turns it likewise, in the late update.
 */
#include "engine/skeleton/bone_follower.h"

#include "engine/skeleton/skeleton_player.h"

namespace quillabo {

QUILLABO_COMPONENT(BoneFollower);

void BoneFollower::Describe(Description& d) {
    d.Field("bone", &BoneFollower::bone);
}

void BoneFollower::LateUpdate() {
    object().parent()->ForEach<SkeletonPlayer>([&](const SkeletonPlayer& player) {
        const SkeletonData& data = player.skeleton.data();
        int index = data.BoneIndex(bone);
        Vec2 at = player.LocalPoint(index, data.bones[index].at);
        // The turn is measured: a second point to the bone's right is carried too. If it ends up
        // straight above `at`, atan2 gives 90 degrees.
        Vec2 along = player.LocalPoint(index, data.bones[index].at + Vec2(pixelsPerUnit, 0)) - at;
        object().setLocalPosition(Vec3(at, object().localPosition().z));
        object().setLocalAngle(glm::degrees(std::atan2(along.y, along.x)));
    });
}

}  // namespace quillabo
