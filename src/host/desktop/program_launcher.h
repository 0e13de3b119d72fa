// Starts the desktop's own programs, by argument list and never through a shell. The base class starts nothing and
// reports failure, which is what the test player and the tests get.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/system.h"

namespace quillabo {

class ProgramLauncher {
public:
    using Outcome = std::function<void(bool succeeded)>;

    virtual ~ProgramLauncher() = default;
    virtual void Launch(std::vector<std::string> /*command*/, Outcome outcome) { outcome(false); }
};

/// Never waits for a program: it looks once a frame for those that have ended.
class SystemLauncher final : public ProgramLauncher, public System {
public:
    void Launch(std::vector<std::string> command, Outcome outcome) override;
    void Step(Phase phase) override;

private:
    struct Child {
        int process;
        Outcome outcome;
    };

    std::vector<Child> children;
};

}  // namespace quillabo
