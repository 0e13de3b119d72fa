/*
 * Drives coroutines from wait to wait. Start runs a new fiber at once up to its first wait, and
 * Step later passes each fiber that IsDue accepts to Resume. Stopped fibers stay listed until the
 * end of Step, so indexes hold while routines start or stop others.
 */
#include "engine/routine/scheduler.h"

#include "engine/scene/world.h"

namespace quillabo {

void Fiber::Stop() {
    stopped = true;
    // A running coroutine's frame must not be destroyed under it, so Resume calls Stop again once
    // control is back.
    if (!executing) routine = {};
}

RoutineHandle Scheduler::Start(Entity& owner, Routine routine) {
    if (!routine.frame) return {};
    auto fiber = fibers.emplace_back(std::make_shared<Fiber>(owner, std::move(routine)));
    fiber->innermost = fiber->routine.frame;
    fiber->innermost.promise().fiber = fiber.get();
    Resume(*fiber);
    return RoutineHandle(fiber);
}

void Scheduler::StopAll(Entity& owner) {
    for (size_t i = 0; i < fibers.size(); ++i)
        if (fibers[i]->owner.get() == &owner) fibers[i]->Stop();
}

void Scheduler::Step(Phase phase) {
    if (phase != Phase::Routines && phase != Phase::EndOfFrame) return;
    // The count is fixed first because a resumed routine may append fibers, which Start has
    // already run.
    for (size_t i = 0, count = fibers.size(); i < count; ++i) {
        Fiber& fiber = *fibers[i];
        if (!fiber.stopped && IsDue(fiber, phase == Phase::EndOfFrame)) Resume(fiber);
    }
    std::erase_if(fibers, [](const auto& fiber) { return fiber->stopped; });
}

bool Scheduler::IsDue(Fiber& fiber, bool endOfFrame) {
    if (fiber.wait->atEndOfFrame() != endOfFrame) return false;
    if (!endOfFrame && fiber.waitingSince == world.frame()) return false;
    bool over = false;
    if (!fiber.owner->Guard([&] { over = fiber.wait->Over(world); })) fiber.Stop();
    return over && !fiber.stopped;
}

void Scheduler::Resume(Fiber& fiber) {
    fiber.executing = true;
    fiber.innermost.resume();
    fiber.executing = false;

    bool finished = fiber.routine.frame.done();
    if (finished) fiber.owner->Guard([&] { fiber.routine.await_resume(); });
    if (finished || fiber.stopped) fiber.Stop();
}

}  // namespace quillabo
