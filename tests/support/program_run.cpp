/*
 * Runs a game in a forked child and turns the way it ended into a result for the parent. The child
 * leaves only through Exit, whose code AwaitProgram reads back.
 */
#include "support/program_run.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace parapet {
namespace {

enum ExitCode { Closed = 0, Failed = 1, Killed = 9 };

[[noreturn]] void Exit(ExitCode code) {
    // _exit skips the flushing of streams, so it is done by hand. A failed expectation overrides
    // the code, even Killed.
    std::fflush(nullptr);
    _exit(ExpectationFailed && ExpectationFailed() ? Failed : code);
}

}  // namespace

bool RunProgram(const DriverOptions& options, const std::function<void(Driver&)>& play) {
    return AwaitProgram(BeginProgram(options, play));
}

void KillProgram() {
    Exit(Killed);
}

int BeginProgram(const DriverOptions& options, const std::function<void(Driver&)>& play) {
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const int process = fork();
    if (process < 0)
        throw std::runtime_error("cannot start a process");
    if (process > 0)
        return process;
    try {
        Driver game(options);
        play(game);
        game.Quit();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        Exit(Failed);
    }
    Exit(Closed);
}

bool AwaitProgram(int process) {
    int status = 0;
    waitpid(process, &status, 0);
    // A child ended by a signal has no exit code to read.
    if (!WIFEXITED(status))
        throw std::runtime_error("a run of the program crashed with signal " +
                                 std::to_string(WTERMSIG(status)));
    if (WEXITSTATUS(status) != Closed && WEXITSTATUS(status) != Killed)
        throw std::runtime_error("a run of the program failed; it has said why above");
    return WEXITSTATUS(status) == Closed;
}

}  // namespace parapet
