// `quillabo`: the game in a desktop window.
#include <chrono>
#include <random>
#include <thread>

#include "engine/audio/openal_output.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "host/frame_clock.h"
#include "host/options.h"
#include "host/window.h"

namespace quillabo {
namespace {

// Warnings and errors are always printed, the other kinds only with `debug`.
Log::Sink ConsoleSink(bool debug) {
    return [debug](LogKind kind, std::string_view text) {
        if (debug || kind == LogKind::Warning || kind == LogKind::Error)
            std::fputs(fmt::format("{}: {}\n", EnumName(kind), text).c_str(), stderr);
    };
}

void ShowFrame(World& world, Window& window) {
    // A minimised or hidden window still moves the game on by one step, but nothing is drawn or
    // swapped.
    if (!window.visible()) return world.Step();
    // The area is set anew for each drawn frame, as the window may have been resized. It must be
    // in place before the step that draws, and the swap comes after.
    world.Get<RenderSystem>().ShowInWindow(window.BeginFrame(world.Get<Graphics>()));
    world.Step(/*draw=*/true);
    window.Present();
}

void RunUntilClosed(World& world, Window& window) {
    using Seconds = std::chrono::duration<double>;
    // Shown before the clock starts, so that the time spent on the first frame is not owed as
    // steps.
    ShowFrame(world, window);
    world.log().Info("first frame shown");

    FrameClock clock;
    auto then = std::chrono::steady_clock::now();
    while (window.Poll(world.Get<Input>()) && !world.Get<Device>().quitRequested) {
        const auto now = std::chrono::steady_clock::now();
        // `then` moves on even when no step is due; the clock carries the fraction, so no time is
        // counted twice or dropped between turns.
        const int steps = clock.Advance(Seconds(now - std::exchange(then, now)).count());
        if (steps == 0) {
            // With 0.4 of a step owed this sleeps for 0.6 of one, or 10 ms. Events are polled
            // again after it.
            std::this_thread::sleep_for(Seconds(clock.secondsUntilDue()));
            continue;
        }
        // Only the last step due is drawn: of three, two run here and the third in ShowFrame.
        for (int behind = steps - 1; behind > 0; --behind) world.Step();
        ShowFrame(world, window);
    }
}

void Play(Options options) {
    // Declared before the world, and so destroyed after it. The world takes over the graphics,
    // whose context belongs to this window.
    Window window(options.fullscreen, options.screenSize);
    options.game.graphics = window.CreateGraphics();
    options.game.audio = OpenAlOutput::OpenSpeakers();
    options.game.launcher = std::make_unique<SystemLauncher>();
    World world({.dataFolder = options.dataFolder,
                 .screenSize = window.screenSize(),
                 .seed = std::random_device()(),
                 .waitForLoads = false,
                 .logSink = ConsoleSink(options.game.debug)});
    StartGame(world, std::move(options.game));
    RunUntilClosed(world, window);
}

}  // namespace
}  // namespace quillabo

int main(int argc, char** argv) {
    try {
        auto request = quillabo::ParseOptions(argc, argv);
        // A string is the text for --help or --version, which counts as success; errors arrive as
        // exceptions and go to stderr.
        if (const auto* text = std::get_if<std::string>(&request)) {
            std::fputs(text->c_str(), stdout);
        } else {
            quillabo::Play(std::get<quillabo::Options>(std::move(request)));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillabo: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
