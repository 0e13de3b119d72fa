// An authoring aid for replacing a prop: puts `target` where `source` is and hands it the objects that carry the old
// prop's colliders, each to the child of the same path.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class TargetColliderTransfer : public Component {
public:
    static void Describe(Description& d);

    Ref<Object> source, target;

    void StartSet();

private:
    void Start() override { object().name = "[TargetColliderTransfer]"; }
    std::string PathBelowSource(const Object& holder) const;
};

}  // namespace quillabo
