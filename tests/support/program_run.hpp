#pragma once

#include "support/driver.hpp"

namespace parapet {

// One run of the program, from fresh static state, in a process of its own: give several the same data folder
// to test what survives. The calling process must not have made a Driver. After `play` the program is closed.
// Throws if the run crashes, throws or fails an expectation. Returns false if it was killed.
bool RunProgram(const DriverOptions& options, const std::function<void(Driver&)>& play);

// Ends the run that calls it on the spot, as a crash or a power cut would.
[[noreturn]] void KillProgram();

// RunProgram in two halves, for runs side by side.
int BeginProgram(const DriverOptions& options, const std::function<void(Driver&)>& play);
bool AwaitProgram(int process);

// Set by the tests' main: whether an expectation has failed in this process.
inline std::function<bool()> ExpectationFailed;

}  // namespace parapet
