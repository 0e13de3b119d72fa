/*
 * Makes a bone copy another object's rotation or world scale in each late update, after which its
 * parent no longer decides them.
 */
#include "core/bone2d/bone.h"

namespace quillabo::Bone2D {

QUILLABO_COMPONENT(Bone, "Bone");

void Bone::Describe(Description& d) {
    d.Field("inheritRotation", &Bone::inheritRotation);
    d.Field("inheritScale", &Bone::inheritScale);
}

void Bone::LateUpdate() {
    if (inheritRotation) object().setRotation(inheritRotation->rotation());
    if (inheritScale) SetWorldScale(object(), inheritScale->lossyScale());
}

void SetWorldScale(Object& object, Vec3 scale) {
    // The object needs a holder. A wanted scale of 2 under 0.5 gives a local 4.
    Vec3 above = object.holder()->lossyScale(), local = object.localScale();
    for (int axis = 0; axis < 3; ++axis)
        if (above[axis] != 0) local[axis] = scale[axis] / above[axis];
    object.setLocalScale(local);
}

}  // namespace quillabo::Bone2D
