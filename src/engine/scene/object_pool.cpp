/*
 * Keeps switched-off copies in a stack, so the one returned last is handed out first.
 */
#include "engine/scene/object_pool.h"

namespace quillabo {

void ObjectPool::Prepare(Ref<Object> newOriginal, int count, Ref<Object> newParent) {
    original = newOriginal;
    parent = newParent;
    waiting.clear();
    for (int i = 0; i < count; ++i) Return(original->Clone(parent));
}

Ref<Object> ObjectPool::Take() {
    // A copy destroyed while it waited reads as null and must not be handed out.
    std::erase(waiting, nullptr);
    if (waiting.empty()) waiting.push_back(original->Clone(parent));
    Ref<Object> copy = waiting.back();
    waiting.pop_back();
    copy->SetActive(true);
    return copy;
}

void ObjectPool::Return(Ref<Object> copy) {
    copy->SetActive(false);
    // Returning a copy twice must not let two takers share it.
    if (std::ranges::find(waiting, copy) == waiting.end()) waiting.push_back(copy);
}

}  // namespace quillabo
