/*
 * Runs a program as a child process and gathers what it prints. The constructor starts it through
 * env with both output streams going to one file in the temporary folder, which output() can read
 * while the child runs. Wait polls until the child is reaped and stores the result in exitCode. As
 * long as that is empty the id still belongs to the child, so signals are sent only then.
 */
#include "support/process.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/assets/content.h"

namespace quillabo {

bool Eventually(FunctionRef<bool()> condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms))
        if (condition()) return true;
    return false;
}

Process::Process(std::vector<std::string> command) {
    command.insert(command.begin(), "env");
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder.path() / "output").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    // The actions run in the order they were added, so standard output must already be the file
    // here. Sharing one open file also shares its offset, so neither stream overwrites the other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // This fails only if env itself cannot be started; a program that env cannot find shows up
    // later as exit code 127.
    const int failure = posix_spawnp(&id, "env", &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure) throw Error("cannot run {}", command[1]);
}

Process::~Process() {
    AskToEnd();
    if (Wait() >= 0) return;
    // Reached when SIGTERM has not ended the child within the 60 s of Eventually. SIGKILL cannot
    // be ignored, so the blocking wait that reaps it comes to an end.
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

std::string Process::Built(std::string_view program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

std::string Process::output() const {
    return ReadFile(folder.path() / "output");
}

void Process::AskToEnd() const {
    if (!exitCode) kill(id, SIGTERM);
}

int Process::Wait() {
    Eventually([this] {
        // Testing exitCode first keeps a second Wait from asking for a child already reaped. An
        // end by SIGTERM, 15, gives 143.
        if (int status = 0; !exitCode && waitpid(id, &status, WNOHANG) == id)
            exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exitCode.has_value();
    });
    return exitCode.value_or(-1);
}

}  // namespace quillabo
