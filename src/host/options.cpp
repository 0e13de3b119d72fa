/*
 * Turns the command line into options, or into a text to print. Defaults are filled in first and
 * parsing overwrites those that were given. What needs checking, or depends on whether an option
 * was given at all, is settled after that.
 */
#include "host/options.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "host/desktop/desktop_plugin.h"

namespace quillabo {
namespace {

constexpr int smallestSide = 64, largestSide = 4096;

/// Empty, so that nothing is stored, for a user without a home.
std::filesystem::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset.
    if (data && *data) return std::filesystem::path(data) / "quillabo";
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) / ".local/share/quillabo" : "";
}

}  // namespace

glm::ivec2 ParseScreenSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    const auto isSide = [](std::string_view side) {
        // Checked before ParseInt is called, which rules out signs and spaces; five digits at most
        // keep the number well within an int.
        const bool digits = !side.empty() && side.size() < 6 && side.find_first_not_of("0123456789") == side.npos;
        return digits && ParseInt(side) >= smallestSide && ParseInt(side) <= largestSide;
    };
    // "768x1136" splits into two valid sides. "768", "768x" and "1x2x3" are all refused.
    if (sides.size() != 2 || !std::ranges::all_of(sides, isSide))
        throw Error("the size \"{}\" is not WIDTHxHEIGHT with sides from {} to {}", text, smallestSide, largestSide);
    return {ParseInt(sides[0]), ParseInt(sides[1])};
}

std::variant<Options, std::string> ParseOptions(int argc, const char* const* argv) {
    Options options;
    // The parser writes into these through references, so they must live until it has run. The
    // folder already holds its default.
    std::string size, dataFolder = DefaultDataFolder();

    CLI::App app("A voiced slime-making game for young children.", "quillabo");
    app.set_version_flag("--version", "Quillabo " QUILLABO_VERSION);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    app.add_option("--size", size, "The size of the game's screen (768x1136)")->type_name("WxH");
    app.add_option("--data", dataFolder, "Where progress and pictures are kept")->type_name("DIR");
    app.add_option("--scene", options.game.scene, "Start in this scene")->type_name("NAME");
    app.add_flag("--test-ads", options.game.testAds, "Show stand-in adverts");
    app.add_flag("--debug", options.game.debug, "Print what the game does");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return app.help();
    } catch (const CLI::CallForVersion&) {
        return app.version() + "\n";
    } catch (const CLI::ParseError& error) {
        throw Error("{} (try --help)", error.what());
    }
    // Left empty when not given, which lets the window choose a size; an empty text given on
    // purpose is still refused.
    if (app.count("--size") > 0) options.screenSize = ParseScreenSize(size);
    options.dataFolder = dataFolder;
    // With --data the pictures folder stays empty, and StartGame then puts albums in "Pictures"
    // inside that data folder, away from the user's own.
    if (app.count("--data") == 0) options.game.picturesFolder = UserPicturesFolder();
    return options;
}

}  // namespace quillabo
