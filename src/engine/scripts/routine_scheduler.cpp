#include "engine/scripts/routine_scheduler.hpp"

#include <vector>

#include "engine/scripts/guard.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {
namespace {

std::vector<Routine::Handle> started;
bool anyStopped = false;
std::uint64_t lastId = 0;

}  // namespace

RoutineId RoutineScheduler::Start(Script& owner, Routine routine) {
    const Routine::Handle handle = std::exchange(routine.handle_, nullptr);
    Routine::Thread& thread = handle.promise().Own;
    thread.Innermost = handle;
    thread.Owner = &owner;
    thread.Id = RoutineId{++lastId};
    owner.routines_.push_back(&thread);
    started.push_back(handle);
    Resume(handle);
    return thread.Id;
}

void RoutineScheduler::Stop(Routine::Thread& thread) {
    if (thread.Stopped)
        return;
    thread.Stopped = true;
    anyStopped = true;
    std::erase(thread.Owner->routines_, &thread);
}

void RoutineScheduler::Resume(Routine::Handle routine) {
    Routine::promise_type& promise = routine.promise();
    promise.Own.Innermost.resume();
    if (!routine.done())
        return;
    Stop(promise.Own);
    if (promise.Failure)
        Guarded(*promise.Own.Owner, [&promise] { std::rethrow_exception(promise.Failure); });
}

// Those started meanwhile have had their first step and wait for the next pass.
template <class IsDue>
void RoutineScheduler::ResumeThose(IsDue isDue) {
    const std::size_t count = started.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Routine::Thread& thread = started[index].promise().Own;
        if (!thread.Stopped && isDue(thread))
            Resume(started[index]);
    }
    Sweep();
}

void RoutineScheduler::ResumeAfterStep() {
    ResumeThose([](const Routine::Thread& thread) {
        return thread.Waits == Routine::Wait::Step && thread.Since < Time::StepCount();
    });
}

void RoutineScheduler::ResumeInFrame() {
    // Sixty frames of 1/60 s must make a second, though their sum in floats falls just short.
    constexpr double kSlack = 1e-5;
    ResumeThose([](const Routine::Thread& thread) {
        if (thread.Since == Time::FrameCount())
            return false;
        if (thread.Waits == Routine::Wait::Seconds)
            return Time::Delta() > 0 && Time::Now() + kSlack >= thread.Until;
        return thread.Waits == Routine::Wait::Frame;
    });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeThose([](const Routine::Thread& thread) { return thread.Waits == Routine::Wait::EndOfFrame; });
}

void RoutineScheduler::Sweep() {
    if (!std::exchange(anyStopped, false))
        return;
    std::erase_if(started, [](Routine::Handle routine) {
        const bool stopped = routine.promise().Own.Stopped;
        if (stopped)
            routine.destroy();
        return stopped;
    });
}

}  // namespace parapet
