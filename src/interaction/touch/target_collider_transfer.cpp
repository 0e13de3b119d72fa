#include "interaction/touch/target_collider_transfer.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace quillabo {

QUILLABO_COMPONENT(TargetColliderTransfer);

void TargetColliderTransfer::Describe(Description& d) {
    d.Field("source", &TargetColliderTransfer::source);
    d.Field("target", &TargetColliderTransfer::target);
    d.Method("StartSet", &TargetColliderTransfer::StartSet);
}

void TargetColliderTransfer::StartSet() {
    if (!source || !target) return;
    target->SetParent(source->parent());
    target->setPosition(source->position());
    target->setLocalScale(source->localScale());
    target->setLocalEulerAngles(source->localEulerAngles());
    source->name += "_old";

    const Log& log = world().log();
    for (const Ref<Collider>& collider : source->GetAllInChildren<Collider>()) {
        Object& holder = collider->object();
        if (!holder.IsWithin(*source)) continue;  // It has gone over with a parent.
        std::string path = PathBelowSource(holder);
        log.Info("{}", path);
        // A collider on the old prop itself cannot move without taking the whole prop along.
        Ref<Object> parent = source == holder ? nullptr : path.empty() ? target : target->TryFind(path);
        if (parent) {
            holder.SetParent(parent);
            log.Info("修改成功：{}", holder.name);
        } else {
            log.Info("未找到: {}", path);
        }
    }
}

/// The path of its parent; empty for the source and its direct children.
std::string TargetColliderTransfer::PathBelowSource(const Object& holder) const {
    std::string path;
    if (source == holder) return path;
    for (Ref<Object> above = holder.parent(); above != source; above = above->parent())
        path.insert(0, path.empty() ? above->name : above->name + "/");
    return path;
}

}  // namespace quillabo
