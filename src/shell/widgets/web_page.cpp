/*
 * Hands an address to the device, after turning the path of a page found in the content into a
 * file address.
 */
#include "shell/widgets/web_page.h"

#include "engine/assets/content.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    // Goes byte by byte, unsigned because isalnum doesn't allow negative values. Letters, digits
    // and / - _ . stay; a space becomes %20.
    for (unsigned char c : std::filesystem::absolute(file).lexically_normal().string()) {
        const bool plain =
            std::isalnum(c) || std::string_view("/-_.").find(static_cast<char>(c)) != std::string_view::npos;
        address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return address;
}

}  // namespace

void OpenWebPage(World& world, const std::string& address) {
    const auto& content = world.Get<Content>();
    world.Get<Device>().OpenUrl(content.Exists(address) ? FileAddress(content.Locate(address)) : address);
}

}  // namespace quillabo
