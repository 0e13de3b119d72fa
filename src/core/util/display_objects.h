// Shows one of its object's children at a time: a lid that is shut or open, one background of a set.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class DisplayObjects final : public Component {
public:
    static void Describe(Description& d);

    /// Watched every frame, so that an animation can drive it. At first it is that of the first active child.
    int displayIndex = 0;

    /// An index that no child has hides them all.
    void ChangeDisplayWithIndex(int index);
    static int GetIndexInParent(Ref<Object> object) { return object->siblingIndex(); }

private:
    void Start() override;
    void Update() override;

    int _displayIndex = 0;
};

}  // namespace quillabo
