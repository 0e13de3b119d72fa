// The game's files, and a cache of what has been made from them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/base/function_ref.h"

namespace quillabo {

class Log;
class World;

/// The bytes of a file anywhere on disk. Throws if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// The share folder that belongs to the running program: ../share/quillabo from the executable.
std::filesystem::path InstalledShareFolder();

/// Paths are relative to content/, but those under atlases/, streaming/ and subsets/ lead to what the build has made.
/// The const methods may be called from any thread.
class Content {
public:
    explicit Content(World& world);

    /// Throws for a path that would lead out of the game's files.
    std::filesystem::path Locate(std::string_view path) const;
    bool Exists(std::string_view path) const;
    /// Throws, naming the file, if it cannot be read. XML or a table that is not UTF-8 is reported once, as an error
    /// that names the line: at once on the world's own thread, and at `ReportReads` for what another thread has read.
    std::string Read(std::string_view path) const;
    /// Reports what other threads have read, now that they are done. Only on the world's thread.
    void ReportReads();
    /// The paths of all files with that ending in and below a folder, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view ending) const;
    /// Puts a file in memory, in front of the disk.
    void Supply(std::string path, std::string bytes);

    /// The T of that name, made by `load` unless it is still in the cache.
    template <class T>
    std::shared_ptr<T> Cached(std::string_view name, auto&& load) {
        using Mutable = std::remove_const_t<T>;
        auto erased = [&] { return std::const_pointer_cast<Mutable>(std::shared_ptr<T>(load())); };
        return std::static_pointer_cast<T>(Cached(typeid(T), name, erased));
    }
    /// Drops whatever only the cache still holds.
    void ReleaseUnused();

private:
    std::shared_ptr<void> Cached(std::type_index type, std::string_view name,
                                 FunctionRef<std::shared_ptr<void>()> load);
    void CheckText(std::string_view path, std::string_view bytes) const;
    void ReportNotUtf8(std::string_view path, int line) const;

    const Log& log;
    std::filesystem::path share;
    // A load on another thread keeps what it finds until the world's thread can report it, in a frame that does not
    // depend on the machine. Only that thread reports, and only once a file.
    std::thread::id home = std::this_thread::get_id();
    mutable std::mutex foundMutex;
    mutable std::vector<std::pair<std::string, int>> foundElsewhere;
    mutable std::set<std::string, std::less<>> reported;
    std::map<std::string, std::string, std::less<>> supplied;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> cache;
};

}  // namespace quillabo
