// One frame of a full emitter: every particle aged, replaced when it dies, and laid out as a turned quad.
#include <benchmark/benchmark.h>
#include <chrono>

#include "bench/allocations.h"
#include "core/particles/particle2d.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

void FullEmitter(benchmark::State& state) {
    Particle2D emitter;
    emitter.Init(nullptr, true);
    emitter.SetParticle2DConfigVO({.maxParticles = Particle2D::MAX_NUM_PARTICLES,
                                   .endRotationVariance = pi,
                                   .gravityY = -100,
                                   .radialAcceleration = 20,
                                   .tangentialAcceleration = 20},
                                  false);
    // More than its configuration asks for, so that the pool stays full.
    emitter.emissionRate *= 4;
    emitter.Populate(emitter.capacity());

    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> stepping{}, layingOut{};
    size_t allocations = 0;
    for (auto _ : state) {
        size_t before = AllocationCount();
        auto start = Clock::now();
        emitter.AdvanceTime(World::frameTime);
        auto stepped = Clock::now();
        benchmark::DoNotOptimize(emitter.BuildMesh().vertices.data());
        layingOut += Clock::now() - stepped;
        stepping += stepped - start;
        allocations += AllocationCount() - before;
    }

    auto each = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters["emitter_particles"] = emitter.numParticles();
    state.counters["emitter_step_ms"] = each(stepping.count());
    state.counters["emitter_mesh_ms"] = each(layingOut.count());
    state.counters["emitter_allocations"] = each(static_cast<double>(allocations));
}
BENCHMARK(FullEmitter);

}  // namespace
}  // namespace quillabo
