// The real game: one sitting from launch through all three recipes, each followed by slime play. The test player plays
// it once, and what its finger did is replayed, so that the player's own looking about is not measured.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "pilot/player.h"

namespace quillabo {
namespace {

using Clock = std::chrono::steady_clock;
/// What happened to the pointer before each frame.
using Recording = std::vector<InputEvent>;

/// Outside scene changes, where every frame is.
constexpr int drawEvery = 12;
constexpr int framesOfALoad = 8;

Recording RecordSitting() {
    pilot::Session session({});
    const Input& input = session.world().Get<Input>();
    Recording recording;
    for (int level = 1; level <= 3; ++level) {
        for (std::string goal : {fmt::format("Level{}", level), std::string("Level4")}) {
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

double TimeStep(World& world, bool draw) {
    auto start = Clock::now();
    world.Step(draw);
    if (draw) glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

void Sitting(benchmark::State& state) {
    const Recording recording = RecordSitting();
    pilot::Session session({.draws = true});
    World& world = session.world();
    std::vector<double> steps, frames;
    double longestLoad = 0, longestStall = 0, load = 0;
    int mostDrawCalls = 0, loadFramesLeft = 0;

    for (auto _ : state) {
        for (const InputEvent& event : recording) {
            world.Get<Input>().Push(event);
            if (world.Get<Scenes>().loading()) std::tie(loadFramesLeft, load) = std::pair(framesOfALoad, 0);
            const bool loading = loadFramesLeft-- > 0, draw = loading || world.frame() % drawEvery == 0;
            const double time = TimeStep(world, draw);
            if (draw) mostDrawCalls = std::max(mostDrawCalls, world.Get<RenderSystem>().stats().drawCalls);
            if (loading) {
                longestStall = std::max(longestStall, time);
                longestLoad = std::max(longestLoad, load += time);
            } else if (session.scene().starts_with("Level")) {
                (draw ? frames : steps).push_back(time);
            }
        }
    }
    if (std::ranges::count(session.trace(), "lv_complete_count 3", &pilot::TraceLine::text) != 1)
        throw Error("the replay did not get through all three recipes");

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["step_us_p50"] = 1000 * Percentile(steps, 0.5);
    state.counters["step_us_p99"] = 1000 * Percentile(steps, 0.99);
    state.counters["frame_ms_p50"] = Percentile(frames, 0.5);
    state.counters["frame_ms_p99"] = Percentile(frames, 0.99);
    state.counters["draw_calls_max"] = mostDrawCalls;
    state.counters["scene_load_ms_max"] = longestLoad;
    state.counters["stall_ms_max"] = longestStall;
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(Sitting)->Iterations(1);

}  // namespace
}  // namespace quillabo
