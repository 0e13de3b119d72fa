/*
 * Reads local time from a replaceable clock, and logs each web address before handing it to the
 * opener, if one is set.
 */
#include "engine/device/device.h"

#include "engine/scene/world.h"

namespace quillabo {

std::tm Device::LocalTime() const {
    std::time_t now = clock();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void Device::OpenUrl(const std::string& url) const {
    if (url.empty()) return;
    world.log().Write(LogKind::Native, "openUrl " + url);
    if (urlOpener) urlOpener(url);
}

}  // namespace quillabo
