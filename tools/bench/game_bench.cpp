// The real game: one sitting from launch through all three recipes, each followed by slime play. The test player plays
// it once, and what its finger did is replayed, so that the player's own looking about is not measured.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <thread>

#include "engine/render/gl/offscreen.h"
#include "engine/render/render_system.h"
#include "engine/render/texture_loads.h"
#include "engine/scene/scenes.h"
#include "host/game.h"
#include "pilot/player.h"
#include "shell/loading/loading.h"

namespace quillabo {
namespace {

using Clock = std::chrono::steady_clock;
/// What happened to the pointer before each frame.
using Recording = std::vector<InputEvent>;

constexpr int drawEvery = 12;

Recording RecordSitting() {
    pilot::Session session({});
    const Input& input = session.world().Get<Input>();
    Recording recording;
    for (int level = 1; level <= 3; ++level) {
        for (const std::string& goal : {fmt::format("Level{}", level), std::string("Level4")}) {
            pilot::Errand errand(goal, level);
            pilot::Player(session, {.goal = goal, .operation = level}).PlayUntil([&] {
                using enum InputEvent::Kind;
                if (std::ssize(recording) < session.world().frame())
                    recording.push_back({input.pointerDown() ? Down
                                         : input.pointerUp() ? Up
                                                             : Move,
                                         input.pointerPosition()});
                return errand.Done(session.world());
            });
        }
    }
    return recording;
}

/// Forgets what the process held before, so that the peak below is the game's own and not the other benchmarks'.
void ResetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The most memory the process has held since the last reset, from the kernel's high-water mark.
double PeakMemoryMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    throw Error("the kernel reports no peak memory");
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double TimeStep(World& world, bool draw) {
    auto start = Clock::now();
    world.Step(draw);
    if (draw) glFinish();
    return MillisecondsSince(start);
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

void Sitting(benchmark::State& state) {
    const Recording recording = RecordSitting();
    ResetPeakMemory();
    pilot::Session session({.draws = true});
    World& world = session.world();
    std::vector<double> steps, frames;
    int mostDrawCalls = 0;

    for (auto _ : state) {
        for (const InputEvent& event : recording) {
            world.Get<Input>().Push(event);
            // The driver lets go of the last scene's pictures only when it draws, so no frame of a load is skipped.
            const bool draw = world.frame() % drawEvery == 0 || Loading::current(world);
            const double time = TimeStep(world, draw);
            if (draw) mostDrawCalls = std::max(mostDrawCalls, world.Get<RenderSystem>().stats().drawCalls);
            if (session.scene().starts_with("Level") && !Loading::current(world))
                (draw ? frames : steps).push_back(time);
        }
    }
    if (std::ranges::count(session.trace(), "lv_complete_count 3", &pilot::TraceLine::text) != 1)
        throw Error("the replay did not get through all three recipes");

    state.counters["step_us_p50"] = 1000 * Percentile(steps, 0.5);
    state.counters["step_us_p99"] = 1000 * Percentile(steps, 0.99);
    state.counters["frame_ms_p50"] = Percentile(frames, 0.5);
    state.counters["frame_ms_p99"] = Percentile(frames, 0.99);
    state.counters["draw_calls_max"] = mostDrawCalls;
    state.counters["peak_rss_mb"] = PeakMemoryMegabytes();
}
BENCHMARK(Sitting)->Iterations(1);

// As in the window: loads run beside frames that come sixty times a second.
void Loads(benchmark::State& state) {
    World world({.waitForLoads = false});
    StartGame(world, {.graphics = CreateOffscreenGraphics()});
    while (world.Get<Scenes>().activeName() != "HomePage" || Loading::current(world)) TimeStep(world, true);
    double longestLoad = 0, longestStall = 0;
    for (auto _ : state) {
        for (const char* scene : {"MapPage", "Level1", "Level4", "Level2", "Level3", "Story", "HomePage"}) {
            Loading::Create(world, scene, 0);
            while (world.Get<Scenes>().activeName() != "LoadingPage") TimeStep(world, true);
            while (!world.Get<Scenes>().loading()) world.Step();

            const auto request = Clock::now();
            for (auto due = request; world.Get<Scenes>().loading() || world.Get<TextureLoads>().busy();) {
                std::this_thread::sleep_until(due += std::chrono::microseconds(16'667));
                longestStall = std::max(longestStall, TimeStep(world, true));
            }
            longestLoad = std::max(longestLoad, MillisecondsSince(request));
            while (Loading::current(world)) TimeStep(world, true);
        }
    }
    state.counters["scene_load_ms_max"] = longestLoad;
    state.counters["stall_ms_max"] = longestStall;
}
BENCHMARK(Loads)->Iterations(1);

// The game itself, started with --debug, says when it has shown its first frame.
void FirstFrame(benchmark::State& state) {
    const TemporaryFolder data;
    const std::string command = fmt::format(
        "SDL_VIDEODRIVER=offscreen timeout 3 '{}' --debug --data '{}' 2>&1",
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("quillabo").string(), data.path().string());
    for (auto _ : state) {
        const auto start = Clock::now();
        std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        for (char line[256]; std::fgets(line, sizeof line, output.get());)
            if (std::string_view(line).ends_with("first frame shown\n"))
                state.counters["first_frame_ms"] = MillisecondsSince(start);
    }
}
BENCHMARK(FirstFrame)->Iterations(1);

}  // namespace
}  // namespace quillabo
