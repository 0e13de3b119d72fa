/*
 * Finds and reads the game's files, and keeps what is made from them. A read looks among the
 * supplied files in memory before it goes to the path that Locate builds below the share folder.
 * Text also goes through CheckText, which reports a bad line directly on the home thread and
 * otherwise queues it, under a mutex, for ReportReads. Cached holds assets by type and name until
 * ReleaseUnused finds that nobody else does.
 */
#include "engine/assets/content.h"

#include <fstream>

#include "engine/base/text.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace fs = std::filesystem;
namespace {

bool StaysInside(const fs::path& path) {
    // Compares whole parts of the path: "a/../b" is refused, while a name such as "a..b" passes.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

/// What people write for the game, and where the letters that it draws come from: its XML and its tables.
bool IsText(std::string_view path) {
    constexpr std::string_view endings[] = {".xml", ".pex", ".plist", ".csv"};
    return std::ranges::any_of(endings, [path](std::string_view ending) { return path.ends_with(ending); });
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    std::error_code error;
    auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    // A read that comes up short sets the stream's fail bit, so a file that shrank after it was
    // measured throws as well.
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        throw Error("cannot read {}", file.string());
    return bytes;
}

fs::path InstalledShareFolder() {
    // From /opt/game/bin/run this leads to /opt/game/share/quillabo. The link in /proc is Linux's
    // own.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/quillabo";
}

Content::Content(World& world) : log(world.log()), share(world.options().shareFolder) {
    if (share.empty()) share = InstalledShareFolder();
}

fs::path Content::Locate(std::string_view path) const {
    if (!StaysInside(path)) throw Error("{} is not one of the game's files", path);
    bool built = path.starts_with("atlases") || path.starts_with("streaming") || path.starts_with("subsets");
    return built ? share / path : share / "content" / path;
}

bool Content::Exists(std::string_view path) const {
    std::error_code ignored;
    // StaysInside comes before Locate, which would throw where this should answer false.
    return supplied.contains(path) || (StaysInside(path) && fs::is_regular_file(Locate(path), ignored));
}

std::string Content::Read(std::string_view path) const {
    auto found = supplied.find(path);
    if (found == supplied.end() && !Exists(path)) throw Error("there is no file {}", path);
    std::string bytes = found != supplied.end() ? found->second : ReadFile(Locate(path));
    if (IsText(path)) CheckText(path, bytes);
    return bytes;
}

void Content::ReportReads() {
    std::vector<std::pair<std::string, int>> found;
    {
        std::scoped_lock lock(foundMutex);
        // Taken out under the lock and reported after it, so that writing the log does not hold up
        // a thread that is reading.
        found = std::exchange(foundElsewhere, {});
    }
    for (const auto& [path, line] : found) ReportNotUtf8(path, line);
}

// Such a letter shows as a question mark, which says nothing of where it came from.
void Content::CheckText(std::string_view path, std::string_view bytes) const {
    size_t fault = FindNotUtf8(bytes);
    if (fault == bytes.npos) return;
    int line = 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(fault), '\n'));
    if (std::this_thread::get_id() == home) return ReportNotUtf8(path, line);
    std::scoped_lock lock(foundMutex);
    foundElsewhere.emplace_back(path, line);
}

void Content::ReportNotUtf8(std::string_view path, int line) const {
    if (reported.emplace(path).second) log.Error("{}:{}: this line is not UTF-8", path, line);
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view ending) const {
    std::vector<std::string> paths;
    std::error_code ignored;
    fs::path top = Locate(folder);
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(top, ignored))
        if (entry.path().string().ends_with(ending)) paths.push_back(folder / entry.path().lexically_relative(top));
    // Directories are walked in no specified order; sorting makes the list the same on every
    // machine.
    std::ranges::sort(paths);
    return paths;
}

void Content::Supply(std::string path, std::string bytes) {
    supplied[std::move(path)] = std::move(bytes);
}

std::shared_ptr<void> Content::Cached(std::type_index type, std::string_view name,
                                      FunctionRef<std::shared_ptr<void>()> load) {
    auto& assets = cache[type];
    if (auto found = assets.find(name); found != assets.end()) return found->second;
    // `load` runs before anything is inserted, so if it throws, no entry is left behind. It may
    // cache other assets meanwhile, because references into a std::map survive insertions.
    return assets.emplace(name, load()).first->second;
}

void Content::ReleaseUnused() {
    // Dropping a rig can leave its pictures unused, and so on.
    for (size_t dropped = 1; dropped > 0;) {
        // The passes go on until one drops nothing. A count of 1 is the cache's own reference; 0
        // is a null that `load` returned.
        dropped = 0;
        for (auto& [type, assets] : cache)
            dropped += std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() <= 1; });
    }
}

}  // namespace quillabo
