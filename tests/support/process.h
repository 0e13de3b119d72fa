// Another program, run by a test. It is killed if the test ends first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/function_ref.h"
#include "engine/base/temporary_folder.h"

namespace quillabo {

/// Asks again and again, in real time, for long enough for a busy machine. False if it never came true.
bool Eventually(FunctionRef<bool()> condition);

class Process {
public:
    /// `command` goes to env(1), so it may begin with `-u NAME` and `NAME=VALUE`.
    explicit Process(std::vector<std::string> command);
    ~Process();

    /// One of the programs that are built beside the tests.
    static std::string Built(std::string_view program);

    /// Its standard output and error so far.
    std::string output() const;
    void AskToEnd() const;
    /// Its exit code; 128 plus the number of a signal that ended it; or -1 if it goes on running.
    int Wait();

private:
    TemporaryFolder folder;
    pid_t id = 0;
    std::optional<int> exitCode;
};

}  // namespace quillabo
