/*
 * Reads static fields of native classes on phones, and answers with the empty object elsewhere
 * without asking the bridge.
 */
#include "bridge/plugin/android_helper.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace quillabo {

NativeObject AndroidHelper::Find(std::string_view className, std::string_view field) const {
    return world.Get<Device>().isPhone() ? world.Get<NativeBridge>().Find(className, field) : NativeObject();
}

NativeObject AndroidHelper::Instance(NativeObject& cache, std::string_view className) const {
    // An empty result counts as not cached, so a failed lookup is tried again on the next call.
    if (!cache) cache = Find(className, "instance");
    return cache;
}

}  // namespace quillabo
