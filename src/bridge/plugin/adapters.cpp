/*
 * Saves a picture under the storage root that the native side names, in a folder for the album,
 * and then reports the finished file through `refreshDCIM`.
 */
#include "bridge/plugin/adapters.h"

#include <fmt/chrono.h>

#include "engine/device/device.h"

namespace quillabo {
namespace {

/// Never touches a file that is there already, and leaves none behind that is only half written.
std::optional<std::string> WriteNewPicture(const std::string& stem, std::string_view data) {
    for (int attempt = 1;; ++attempt) {
        std::string path = attempt == 1 ? stem + ".png" : fmt::format("{}_{}.png", stem, attempt);
        // The "x" makes opening fail if the file exists, so checking and creating are one step. A
        // taken "a.png" leads to "a_2.png", then "a_3.png"; other errors end the search.
        std::FILE* file = std::fopen(path.c_str(), "wbx");
        if (!file && errno == EEXIST) continue;
        if (!file) return {};

        bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
        // Closing flushes the last bytes and can fail, so it counts as part of the writing.
        if (std::fclose(file) == 0 && written) return path;
        std::remove(path.c_str());
        return {};
    }
}

}  // namespace

std::optional<std::string> KavroInternalAdapter::saveImageToAlbum(Text dir, std::string_view data) const {
    std::string root = getSdCardPath();
    if (data.empty() || root.empty()) return {};

    std::string folder = root + "/" + dir;
    std::error_code ignored;
    // An error needs no handling here: without the folder, opening the file fails and the result
    // is empty.
    std::filesystem::create_directories(folder, ignored);
    auto path = WriteNewPicture(fmt::format("{}/{:%Y%m%d%H%M%S}", folder, world.Get<Device>().LocalTime()), data);
    if (path) refreshDCIM(*path);
    return path;
}

}  // namespace quillabo
