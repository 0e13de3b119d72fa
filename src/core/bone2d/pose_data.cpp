/*
 * Names the fields of the setup pose and of its three kinds of record, so that a description can
 * reach them by these words. The member functions hold no state, and the names must match those
 * used in stored data.
 */
#include "core/bone2d/pose_data.h"

#include "engine/scene/description.h"

namespace quillabo::Bone2D {

void PoseData::TransformData::Describe(Description& d) {
    d.Field("x", &TransformData::x);
    d.Field("y", &TransformData::y);
    d.Field("rotation", &TransformData::rotation);
    d.Field("sx", &TransformData::sx);
    d.Field("sy", &TransformData::sy);
}

void PoseData::SlotData::Describe(Description& d) {
    d.Field("color", &SlotData::color);
    d.Field("displayIndex", &SlotData::displayIndex);
}

// RigBuilder fills `vertex` for meshes only, and leaves `color` at its default.
void PoseData::DisplayData::Describe(Description& d) {
    d.Field("color", &DisplayData::color);
    d.Field("vertex", &DisplayData::vertex);
    d.Field("type", &DisplayData::type);
}

void PoseData::Describe(Description& d) {
    d.Field("boneDatas", &PoseData::boneDatas);
    d.Field("slotDatas", &PoseData::slotDatas);
    d.Field("displayDatas", &PoseData::displayDatas);
}

}  // namespace quillabo::Bone2D
