#pragma once

#include "engine/scripts/routine.hpp"

namespace parapet {

// Owns the started routines and resumes them in the order in which they were started.
struct RoutineScheduler {
    static RoutineId Start(Script& owner, Routine routine);

    // A stopped routine is never resumed again; if it is running, it runs on to its next wait.
    static void Stop(Routine::Thread& thread);

    static void ResumeAfterStep();
    static void ResumeInFrame();
    static void ResumeAtEndOfFrame();

    // Frees the stopped routines. Only for moments when none is running.
    static void Sweep();

    // A routine's wait begins: it is due again when the wait is over.
    static void Await(Routine::Thread& thread, Routine::Wait wait, float seconds);

private:
    static void Resume(Routine::Handle routine);

    template <class IsDue>
    static void ResumeThose(IsDue isDue);
};

}  // namespace parapet
