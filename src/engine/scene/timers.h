// Delayed calls in game time. Components reach it through `Invoke` and `After`.
#pragma once

#include <functional>

#include "engine/scene/entity.h"
#include "engine/scene/system.h"

namespace quillabo {

class Timers final : public System {
public:
    explicit Timers(World& world) : world(world) {}

    /// `name` must outlive the timer.
    void After(Owner owner, float delay, std::function<void()> action, std::string_view name = {});
    /// Without a name: all of that owner's.
    void Cancel(const Owner& owner, std::string_view name);
    void Step(Phase phase) override;

private:
    struct Timer {
        Owner owner;
        double due;
        std::function<void()> action;
        std::string_view name;
    };

    World& world;
    std::vector<Timer> timers;
};

}  // namespace quillabo
