// A scheduler that takes every request and deliberately runs none. For real timing use `Component::After` or a routine.
#pragma once

#include "engine/scene/singleton.h"

namespace quillabo::devtools {

class Scheduler final : public Singleton<Scheduler> {
public:
    using Function = std::function<void()>;

    void Schedule(std::string_view /*key*/, const Function&) {}
    void Schedule(std::string_view /*key*/, float /*interval*/, const Function&) {}
    void Schedule(std::string_view /*key*/, float /*interval*/, int /*times*/, const Function&) {}
    bool CheckScheduler(std::string_view /*key*/, const Function&) const { return true; }
    void Pause() {}
    void Resume() {}

private:
    void OnCreated() override;
};

}  // namespace quillabo::devtools
