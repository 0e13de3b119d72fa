// Hands out copies of a template object and takes them back, so that quick tapping makes no new objects.
#pragma once

#include "engine/scene/object.h"

namespace quillabo {

class ObjectPool {
public:
    /// Makes `count` copies of `original`, which wait inactive under `parent`.
    void Prepare(Ref<Object> original, int count, Ref<Object> parent);
    /// An active copy, as it was when it came back; a new one if none is waiting.
    Ref<Object> Take();
    /// Switches a copy off and keeps it for the next `Take`.
    void Return(Ref<Object> copy);

private:
    Ref<Object> original, parent;
    std::vector<Ref<Object>> waiting;
};

}  // namespace quillabo
