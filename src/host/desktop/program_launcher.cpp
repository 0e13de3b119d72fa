/*
 * Starts programs and tells their callers how they ended. Launch keeps the process id with its
 * outcome, and Step collects the ended ones in the Load phase.
 */
#include "host/desktop/program_launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillabo {

void SystemLauncher::Launch(std::vector<std::string> command, Outcome outcome) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    // posix_spawnp finds the end of the list by this null. The pointers lead into the strings of
    // `command`, which must stay unchanged until the call returns.
    arguments.push_back(nullptr);

    pid_t process = 0;
    if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return outcome(false);
    children.push_back({process, std::move(outcome)});
}

void SystemLauncher::Step(Phase phase) {
    if (phase != Phase::Load) return;
    std::erase_if(children, [](const Child& child) {
        int status = 0;
        pid_t ended = waitpid(child.process, &status, WNOHANG);
        // waitpid gives 0 while the program runs, its id once it has ended and -1 on error. An
        // error or a death by signal counts as failure, and the entry goes too.
        if (ended != 0) child.outcome(ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return ended != 0;
    });
}

}  // namespace quillabo
