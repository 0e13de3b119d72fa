/*
 * Draws a rig by walking its slots instead of leaving its renderers to draw themselves. Start
 * switches off the renderers of the rig and of its nested rigs; Submit then hands their output to
 * the batcher from back to front.
 */
#include "core/bone2d/armature_mesh.h"

#include "core/bone2d/armature.h"

namespace quillabo::Bone2D {
namespace {

void SilenceDisplays(const Armature& rig) {
    for (const Ref<Renderer>& display : rig.attachments)
        if (display) display->setEnabled(false);
    for (const Ref<Armature>& son : rig.sonArmatures)
        if (son) SilenceDisplays(*son);
}

void SubmitBackToFront(const Armature& rig, Batcher& batcher) {
    const auto& slots = rig.sortedSlots();
    // `sortedSlots` returns `slots` itself until there is a new order, so the address tells the
    // direction. Three reordered slots are read as 2, 1, 0.
    bool frontFirst = &slots != &rig.slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Ref<Slot>& slot = slots[frontFirst ? slots.size() - 1 - i : i];
        Ref<Object> display = slot ? slot->currentDisplay() : nullptr;
        if (!display || !display->activeInHierarchy()) continue;
        // A nested rig is drawn whole at its slot's place. A renderer that is enabled is skipped,
        // as it draws itself.
        if (Ref<Armature> son = slot->childArmature()) {
            SubmitBackToFront(*son, batcher);
        } else if (Ref<Renderer> renderer = display->Get<Renderer>(); renderer && !renderer->enabled()) {
            renderer->Submit(batcher);
        }
    }
}

}  // namespace

QUILLABO_COMPONENT(ArmatureMesh, "ArmatureMesh");

void ArmatureMesh::Start() {
    armature = Require<Armature>();
    if (armature->isCanvas) return object().Destroy();
    SilenceDisplays(*armature);
}

void ArmatureMesh::LateUpdate() {
    if (!armature) return;
    setSortingLayerName(armature->sortingLayerName());
    sortingOrder = armature->sortingOrder();
}

void ArmatureMesh::Submit(Batcher& batcher) {
    if (armature) SubmitBackToFront(*armature, batcher);
}

}  // namespace quillabo::Bone2D
