// `pilot`: the test player. It runs the real game with the real content, headless and as fast as it can step.
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>

#include "host/options.h"
#include "pilot/check.h"
#include "pilot/monkey.h"
#include "pilot/script.h"

namespace quillabo::pilot {
namespace {

// Unlike a bare SessionOptions, a request echoes the trace as it grows.
struct Request {
    std::string command;
    SessionOptions session{.echo = true};
    PlayerOptions player;
    int64_t frames = 0;
};

void DeclareOptions(CLI::App& app, Request& request) {
    SessionOptions& session = request.session;
    PlayerOptions& player = request.player;
    // Subcommands inherit the fallthrough setting when they are added, so this has to come before
    // them. It lets `play Level1 --seed 7` reach an option that is declared on the app.
    app.require_subcommand(1)->fallthrough();

    auto* play = app.add_subcommand("play", "Play from launch until the page after the goal is ready");
    play->add_option("goal", player.goal)
        ->required()
        ->check(CLI::IsMember({"Level1", "Level2", "Level3", "Level4", "story"}));
    auto* monkey = app.add_subcommand("monkey", "Random touches, keys and focus changes, mixed with progress");
    monkey->add_option("--frames", request.frames)->required();
    app.add_subcommand("check", "Load every scene, template and rig, and resolve every reference");
    app.add_subcommand("script", fmt::format("Commands from standard input: {}", scriptCommands));

    app.add_option("--scene", session.scene, "Start in this scene")->type_name("NAME");
    app.add_option("--slime", session.slime, "The slime of Level4")->check(CLI::Range(0, 2));
    app.add_option("--operation", player.operation, "What to play in Level4")->check(CLI::Range(1, 8));
    app.add_option("--seed", session.seed);
    // The callback writes through a reference into the request, which therefore has to outlive the
    // parsing.
    app.add_option_function<std::string>("--size", [&](auto& size) { session.screenSize = ParseScreenSize(size); })
        ->type_name("WxH");
    app.add_option("--data", session.dataFolder, "Default: a new temporary folder")->type_name("DIR");
    app.add_flag("--mute", session.mute);
    app.add_flag("--test-ads", session.testAds);
    app.add_flag("--debug", session.debug);
    app.add_option("--shots", player.shots, "Take a picture of each wait and each action")->type_name("DIR");
    app.add_option("--first-shot", player.firstShot)->type_name("FRAME");
    app.add_option("--last-shot", player.lastShot)->type_name("FRAME");
    app.add_option_function<std::string>(
           "--style", [&](auto& style) { player.style = style == "tidy" ? Style::Tidy : Style::Clumsy; })
        ->check(CLI::IsMember({"tidy", "clumsy"}));
}

// Only "finished" gives a successful exit code; "stuck" and "failed" both count as failure.
int Report(std::string_view result, int64_t frames, uint64_t hash) {
    fmt::print("result {} frames={} hash={:016x}\n", result, frames, hash);
    return result == "finished" ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Check() {
    auto problems = CheckContent();
    // Shaped like a line of the trace, frame then kind then text, with 0 for the frame since no
    // session runs here.
    for (const std::string& problem : problems) fmt::print("0 error {}\n", problem);
    return Report(problems.empty() ? "finished" : "failed", 0, 0);
}

int Run(Request request) {
    if (request.command == "check") return Check();
    // The command line spells this goal in lower case, while the monkey's list of goals has it as
    // "Story".
    if (request.player.goal == "story") request.player.goal = "Story";
    // This overrides any --scene, as the map offers no way into slime play.
    if (request.player.goal == "Level4") request.session.scene = "Level4";
    // A script may ask for a picture at any line, so it always draws; the other commands draw only
    // when a folder for shots is given.
    request.session.draws = request.command == "script" || !request.player.shots.empty();

    Session session(request.session);
    // A script yields no outcome of its own, so it keeps this value and is judged by the session's
    // problems alone.
    Outcome outcome = Outcome::Finished;
    session.world().root().Guard([&] {
        if (request.command == "play") outcome = Player(session, request.player).Play();
        if (request.command == "monkey") outcome = RunMonkey(session, request.frames);
        if (request.command == "script") RunScript(session, std::cin, request.player);
    });
    bool clean = session.Problems().empty();
    // This goes to stderr, which keeps standard output to the trace and the result.
    if (!clean || outcome != Outcome::Finished)
        fmt::print(stderr, "pilot: repeat this with --seed {}\n", request.session.seed);
    // The outcome outranks the problems: a run that used up its frames is reported as "stuck",
    // even if it also logged warnings.
    std::string_view result = outcome != Outcome::Finished ? "stuck" : clean ? "finished" : "failed";
    return Report(result, session.world().frame(), session.Hash());
}

}  // namespace
}  // namespace quillabo::pilot

int main(int argc, char** argv) {
    using namespace quillabo::pilot;
    CLI::App app("The test player of Quillabo.", "pilot");
    Request request;
    try {
        DeclareOptions(app, request);
        app.parse(argc, argv);
        // The parser has insisted on exactly one subcommand, so there is a first one to take.
        request.command = app.get_subcommands().front()->get_name();
        return Run(std::move(request));
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError; exit prints the fitting text and
        // returns the matching code.
        return app.exit(error);
    } catch (const std::exception& error) {
        // A session that cannot load its first scene ends here, for one, and still gets an error
        // line and a result line.
        fmt::print("0 error {}\n", error.what());
        return Report("failed", 0, 0);
    }
}
