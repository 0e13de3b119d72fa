// A new, empty folder that is removed with all it holds when this goes out of scope.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/base/error.h"

namespace quillabo {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quillabo-XXXXXX";
        if (!mkdtemp(pattern.data())) throw Error("cannot make the folder {}", pattern);
        folder = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace quillabo
