// The command line of `quillabo`.
#pragma once

#include <filesystem>
#include <optional>
#include <variant>

#include "host/game.h"

namespace quillabo {

struct Options {
    bool fullscreen = false;
    /// None: the design screen in a window, or in full screen the nearest shape to the display's.
    std::optional<glm::ivec2> screenSize;
    std::filesystem::path dataFolder;
    GameOptions game;
};

/// Or, for --help and --version, the text to print instead of playing. Throws for anything that it does not know.
std::variant<Options, std::string> ParseOptions(int argc, const char* const* argv);

/// "768x1136"
glm::ivec2 ParseScreenSize(std::string_view text);

}  // namespace quillabo
