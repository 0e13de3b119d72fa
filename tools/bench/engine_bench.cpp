// The engine under a load far above any scene's: 3,000 objects, a third of them tweening, a third of them sprites.
#include <benchmark/benchmark.h>
#include <chrono>

#include "bench/allocations.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

// Each turn makes a chain of three objects: a holder at a random place, a mover that is tweened,
// and a picture below it. Every sprite thus hangs from a moving parent.
void Populate(World& world) {
    world.Get<RenderSystem>();
    world.Create("camera")->Add<Camera>();
    auto star = LoadSprite(world, "common/particles/star");
    for (int i = 0; i < 1000; ++i) {
        auto holder = world.Create("holder");
        // The ranges leave room for the tween's move to 1, 1: pictures stay within -3 to 3 across
        // and -5 to 5 up.
        holder->setPosition({world.random().Range(-3.0f, 2.0f), world.random().Range(-5.0f, 4.0f), 0});
        auto mover = world.Create("mover", holder);
        world.Create("picture", mover)->Add<SpriteRenderer>()->setSprite(star);
        // Endless loops keep the load constant however long the benchmark runs, and the varied
        // durations spread out the turning points.
        tween::LocalMove(mover, {1, 1, 0}, world.random().Range(0.5f, 2.0f)).SetLoops(forever, Loop::Yoyo);
    }
}

void Crowd(benchmark::State& state) {
    World world;
    Populate(world);
    // These frames let first-time work finish before anything is counted.
    for (int i = 0; i < 3; ++i) world.Step(/*draw=*/true);

    size_t allocations = AllocationCount();
    // Allocations are counted over 100 drawn frames, apart from the timed loop, which does not ask
    // for drawing.
    for (int i = 0; i < 100; ++i) world.Step(/*draw=*/true);
    allocations = AllocationCount() - allocations;

    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) world.Step();
    std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;

    state.counters["crowd_step_ms"] = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["crowd_allocations_per_frame"] = static_cast<double>(allocations) / 100;
    state.counters["crowd_draw_calls"] = world.Get<RenderSystem>().stats().drawCalls;
}
BENCHMARK(Crowd);

}  // namespace
}  // namespace quillabo
