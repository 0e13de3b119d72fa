/*
 * Passes control between nested routines and the waits they stop at. Awaiting a routine links it
 * to its caller and shares the caller's fiber, so a stop is noticed at any depth. A finished
 * routine resumes its caller directly.
 */
#include "engine/routine/routine.h"

#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"

namespace quillabo {

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.caller && !promise.fiber->stopped) return promise.caller;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    promise_type& promise = frame.promise();
    promise.caller = caller;
    promise.fiber = caller.promise().fiber;
    // Resuming nothing leaves the whole chain suspended, so no code after this await runs.
    if (promise.fiber->stopped) return std::noop_coroutine();
    return frame;
}

void Routine::await_resume() const {
    if (frame && frame.promise().error) std::rethrow_exception(frame.promise().error);
}

bool Wait::await_suspend(Routine::Frame waiting) {
    Fiber& fiber = *waiting.promise().fiber;
    // Returning true suspends without registering the wait.
    if (fiber.stopped) return true;
    World& world = fiber.owner->world();
    fiber.innermost = waiting;
    fiber.wait = this;
    fiber.waitingSince = world.frame();
    return Begin(world);
}

bool Seconds::Begin(World& world) {
    // Turns the duration into a moment: 2 seconds begun at time 10 end at 12.
    end += world.time();
    return true;
}

bool Seconds::Over(World& world) {
    return world.Reached(end);
}

Owner OwnerOf(const Fiber& fiber) {
    return fiber.owner;
}

bool RoutineHandle::running() const {
    auto live = fiber.lock();
    return live && !live->stopped;
}

void RoutineHandle::Stop() const {
    if (auto live = fiber.lock()) live->Stop();
}

}  // namespace quillabo
