// Puts the game together. The window, the test player and the tests differ only in the options that they pass.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/render/graphics.h"
#include "host/desktop/program_launcher.h"

namespace quillabo {

struct GameOptions {
    std::string scene = "Launch";
    bool testAds = false;
    bool debug = false;
    /// None: nothing is drawn, and no picture is decoded.
    std::unique_ptr<Graphics> graphics;
    /// None: silence, with the same timing.
    std::unique_ptr<AudioOutput> audio;
    /// None: no other program is ever started.
    std::unique_ptr<ProgramLauncher> launcher;
    /// Where albums go. Empty: into the world's data folder.
    std::filesystem::path picturesFolder;
};

/// Gives a new world its back ends and its first scene. Throws if that scene cannot be loaded.
void StartGame(World& world, GameOptions options);

}  // namespace quillabo
