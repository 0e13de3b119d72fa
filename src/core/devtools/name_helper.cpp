/*
 * Renames the object's children when `开始更改` is set, and clears the flag so that one request
 * renames once.
 */
#include "core/devtools/name_helper.h"

#include "engine/scene/world.h"

namespace quillabo {

QUILLABO_COMPONENT(NameHelper);

void NameHelper::Describe(Description& d) {
    d.Field("namePrefix", &NameHelper::namePrefix);
    d.Field("连续编号", &NameHelper::连续编号);
    d.Field("开始更改", &NameHelper::开始更改);
}

void NameHelper::Update() {
    if (!std::exchange(开始更改, false)) return;
    // Raised before use: the prefix "a" gives a1, a2, a3.
    int number = 0;
    for (Object& child : object().children())
        child.name = 连续编号 ? namePrefix + std::to_string(++number) : namePrefix;
    world().log().Info("更改完成");
}

}  // namespace quillabo
