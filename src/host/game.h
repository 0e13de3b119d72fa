// Puts the game together. The window, the test player and the tests differ only in the options that they pass.
#pragma once

#include <memory>
#include <string>

#include "engine/render/graphics.h"

namespace quillabo {

struct GameOptions {
    std::string scene = "Launch";
    bool testAds = false;
    bool debug = false;
    /// None: nothing is drawn, and no picture is decoded.
    std::unique_ptr<Graphics> graphics;
};

/// Gives a new world its back ends and its first scene. Throws if that scene cannot be loaded.
void StartGame(World& world, GameOptions options);

}  // namespace quillabo
