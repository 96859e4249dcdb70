#include "engine/scripts/routine_scheduler.hpp"

#include <vector>

#include "engine/scripts/guard.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {
namespace {

// What a started routine awaits, kept apart from its frame, so that a look for those that are due reads a few
// bytes of each rather than all their frames.
struct Started {
    Routine::Handle Handle;  // Null once freed.
    Routine::Wait Waits = Routine::Wait::Frame;
    bool Stopped = false;
    std::int64_t Since = 0;  // The frame or step in which the wait began.
    double Until = 0;
};

// In the order in which they were started, with gaps where freed routines were.
std::vector<Started> started;
std::vector<std::uint32_t> stopped;  // The places of those that wait to be freed.
std::size_t gaps = 0;
std::uint64_t lastId = 0;

// Closes the gaps, which tells each routine that moves its new place.
void CloseGaps() {
    std::erase_if(started, [](const Started& entry) { return !entry.Handle; });
    for (std::size_t place = 0; place < started.size(); ++place)
        started[place].Handle.promise().Own.Place = static_cast<std::uint32_t>(place);
    gaps = 0;
}

}  // namespace

RoutineId RoutineScheduler::Start(Script& owner, Routine routine) {
    const Routine::Handle handle = std::exchange(routine.handle_, nullptr);
    Routine::Thread& thread = handle.promise().Own;
    thread.Innermost = handle;
    thread.Owner = &owner;
    thread.Id = RoutineId{++lastId};
    thread.Place = static_cast<std::uint32_t>(started.size());
    owner.routines_.push_back(&thread);
    started.push_back({.Handle = handle});
    Resume(handle);
    return thread.Id;
}

void RoutineScheduler::Stop(Routine::Thread& thread) {
    Started& entry = started[thread.Place];
    if (entry.Stopped)
        return;
    entry.Stopped = true;
    stopped.push_back(thread.Place);
    std::erase(thread.Owner->routines_, &thread);
}

void RoutineScheduler::Await(Routine::Thread& thread, Routine::Wait wait, float seconds) {
    Started& entry = started[thread.Place];
    entry.Waits = wait;
    entry.Since = wait == Routine::Wait::Step ? Time::StepCount() : Time::FrameCount();
    entry.Until = Time::Now() + seconds;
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
        const Started& entry = started[index];
        if (!entry.Stopped && isDue(entry))
            Resume(entry.Handle);
    }
    Sweep();
}

void RoutineScheduler::ResumeAfterStep() {
    ResumeThose([](const Started& entry) {
        return entry.Waits == Routine::Wait::Step && entry.Since < Time::StepCount();
    });
}

void RoutineScheduler::ResumeInFrame() {
    // Sixty frames of 1/60 s must make a second, though their sum in floats falls just short.
    constexpr double kSlack = 1e-5;
    ResumeThose([](const Started& entry) {
        if (entry.Since == Time::FrameCount())
            return false;
        if (entry.Waits == Routine::Wait::Seconds)
            return Time::Delta() > 0 && Time::Now() + kSlack >= entry.Until;
        return entry.Waits == Routine::Wait::Frame;
    });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeThose([](const Started& entry) { return entry.Waits == Routine::Wait::EndOfFrame; });
}

void RoutineScheduler::Sweep() {
    if (stopped.empty())
        return;
    for (const std::uint32_t place : stopped) {
        std::exchange(started[place].Handle, nullptr).destroy();
        ++gaps;
    }
    stopped.clear();
    if (2 * gaps > started.size())
        CloseGaps();
}

}  // namespace parapet
