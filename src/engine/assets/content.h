// The game's files, and a cache of what has been made from them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/function_ref.h"

namespace quillabo {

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
    /// Throws, naming the file, if it cannot be read.
    std::string Read(std::string_view path) const;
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

    std::filesystem::path share;
    std::map<std::string, std::string, std::less<>> supplied;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> cache;
};

}  // namespace quillabo
