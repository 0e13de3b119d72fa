// Resumes the running routines of a world when their waits are over, in the order in which they were started.
#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/system.h"

namespace quillabo {

/// One started routine together with those that it is awaiting.
struct Fiber {
    Owner owner;
    Routine routine;
    Routine::Frame innermost;
    Wait* wait = nullptr;
    int64_t waitingSince = 0;
    bool executing = false, stopped = false;

    /// Frees the routine's frames; if it is executing, that happens when it next waits.
    void Stop();
};

class Scheduler final : public System {
public:
    explicit Scheduler(World& world) : world(world) {}

    RoutineHandle Start(Entity& owner, Routine routine);
    void StopAll(Entity& owner);
    void Step(Phase phase) override;

private:
    void Resume(Fiber& fiber);
    bool IsDue(Fiber& fiber, bool endOfFrame);

    World& world;
    std::vector<std::shared_ptr<Fiber>> fibers;
};

}  // namespace quillabo
