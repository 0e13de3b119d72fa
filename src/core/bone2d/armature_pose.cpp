// The armature's setup pose, and the order in which its slots are drawn.
#include "core/bone2d/armature.h"
#include "core/bone2d/canvas_displays.h"
#include "core/bone2d/world_displays.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace quillabo::Bone2D {
namespace {

constexpr int vacant = -1;

void SetDepth(Object& object, float z) {
    object.setLocalPosition({Vec2(object.localPosition()), z});
}

void SetPlaceAmongSiblings(Object& object, int place) {
    // Clamped to the last child, as a place in the rig can exceed the number of siblings.
    object.setSiblingIndex(std::min(place, object.holder()->childCount() - 1));
}

// Leaves z alone: a slot's depth carries the draw order, and the pose data used here is flat.
void Restore(Object& bone, const PoseData::TransformData& data) {
    bone.setLocalPosition({data.x, data.y, bone.localPosition().z});
    bone.setLocalScale({data.sx, data.sy, bone.localScale().z});
    bone.setLocalAngle(data.rotation);
}

template <class Quad, class Plain, class Drawn>
void RestoreDisplays(const std::vector<Ref<Drawn>>& displays, const std::vector<PoseData::DisplayData>& datas) {
    // Displays and data are paired by index; the shorter list sets the end. A null display fails
    // all the casts below and is passed over.
    for (size_t i = 0; i < std::min(displays.size(), datas.size()); ++i) {
        Drawn* display = displays[i].get();
        // A mesh gets its vertices back only if its data is of the mesh type; otherwise it goes on
        // to the colour cases.
        if (auto* mesh = dynamic_cast<MeshDisplay*>(display); mesh && datas[i].type == PoseData::DisplayType::MESH) {
            mesh->Reshape(datas[i].vertex);
        } else if (auto* quad = dynamic_cast<Quad*>(display)) {
            quad->setColor(datas[i].color);
        } else if (auto* plain = dynamic_cast<Plain*>(display)) {
            plain->setColor(datas[i].color);
        }
    }
}

}  // namespace

void Armature::SetToPose() {
    for (size_t i = 0; i < std::min(bones.size(), poseData.boneDatas.size()); ++i)
        if (bones[i]) Restore(*bones[i], poseData.boneDatas[i]);

    for (size_t i = 0; i < std::min(slots.size(), poseData.slotDatas.size()); ++i) {
        if (!slots[i]) continue;
        slots[i]->color = poseData.slotDatas[i].color;
        slots[i]->setDisplayIndex(poseData.slotDatas[i].displayIndex);
    }

    RestoreDisplays<SpriteFrame, SpriteRenderer>(attachments, poseData.displayDatas);
    RestoreDisplays<UIFrame, Image>(uiAttachments, poseData.displayDatas);
    ResetSlotZOrder();
}

// Emptying `m_SortedSlots` makes sortedSlots() fall back to setup order, and zeroing the offsets
// keeps UpdateSlotZOrder from reordering until one is set again.
void Armature::ResetSlotZOrder() {
    m_SortedSlots.clear();
    for (const Ref<Slot>& slot : slots) {
        if (!slot) continue;
        slot->setZ(0);
        if (isCanvas) {
            SetPlaceAmongSiblings(slot->object(), slot->zOrder);
        } else {
            // With `zSpace` 0.002 and no flip, `zOrder` 2 gives a depth of 3 * -0.002 = -0.006, so
            // later slots get lower depths.
            SetDepth(slot->object(), static_cast<float>(slot->zOrder + 1) * DepthStep());
        }
    }
}

void Armature::UpdateSlotZOrder() {
    if (std::ranges::none_of(slots, [](const Ref<Slot>& slot) { return slot && slot->z() != 0; })) return;
    bool fits = CalculateSlotOrder();
    // Warns once for a run of bad frames; a frame that fits arms the warning again. Meanwhile the
    // last order stays.
    if (!fits && !reportedBadOrder)
        world().log().Warning("{}: the depth offsets put a slot outside the rig, or two in one place", path());
    reportedBadOrder = !fits;
    if (!fits) return;

    m_SortedSlots.clear();
    for (int place = 0; place < std::ssize(slots); ++place) {
        const Ref<Slot>& slot = slots[m_NewSlotOrders[place]];
        if (!slot) continue;
        if (isCanvas) {
            SetPlaceAmongSiblings(slot->object(), place);
        } else {
            SetDepth(slot->object(), static_cast<float>(place) * DepthStep());
            m_SortedSlots.push_back(slot);
        }
    }
    // Places were filled back to front, and sortedSlots() promises front first. On a canvas the
    // list is empty here.
    std::ranges::reverse(m_SortedSlots);
}

/// Slots with an offset take their places first; the others fill the gaps in their own order.
bool Armature::CalculateSlotOrder() {
    // Four slots of which slot 0 has offset 2: it takes place 2, and slots 1, 2 and 3 fill places
    // 0, 1 and 3, so the order is 1, 2, 0, 3.
    const int count = static_cast<int>(slots.size());
    auto offsetOf = [&](int index) { return slots[index] ? slots[index]->z() : 0; };

    m_NewSlotOrders.assign(count, vacant);
    for (int index = 0; index < count; ++index) {
        int offset = offsetOf(index);
        if (offset == 0) continue;
        // The place must lie within 0 and count - 1: for index 1 of 4, offsets from -1 to 2 pass.
        if (offset < -index || offset >= count - index || m_NewSlotOrders[index + offset] != vacant) return false;
        m_NewSlotOrders[index + offset] = index;
    }
    // There are as many gaps left as slots without an offset, so the search for a vacant place
    // cannot run past the end.
    for (int index = 0, place = 0; index < count; ++index) {
        if (offsetOf(index) != 0) continue;
        while (m_NewSlotOrders[place] != vacant) ++place;
        m_NewSlotOrders[place] = index;
    }
    return true;
}

void Armature::setFlipX(bool flip) {
    // Flip turns the rig relative to its present rotation, so it may run only on a real change.
    // The flag is stored first because DepthStep reads it during the flip.
    if (std::exchange(m_FlipX, flip) != flip) Flip({0, 1, 0});
}

void Armature::setFlipY(bool flip) {
    if (std::exchange(m_FlipY, flip) != flip) Flip({1, 0, 0});
}

void Armature::Flip(Vec3 axis) {
    // A half turn about y mirrors x, and one about x mirrors y. It also reverses depth, so the
    // slots must be laid out again; after both flips the two reversals cancel.
    object().setRotation(object().rotation() * glm::angleAxis(pi, axis));
    ResetSlotZOrder();
}

}  // namespace quillabo::Bone2D
