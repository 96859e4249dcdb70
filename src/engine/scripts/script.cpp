/*
 * Takes each script through creation, enabling, start and disabling, and calls the running ones on
 * every step and frame. CatchUp compares the node's state with the script's flags and runs what is
 * missing. A live script that has not started waits in dueToStart until StartThoseDue puts it on
 * the ticking lists.
 */
#include "engine/scripts/script.hpp"

#include <algorithm>

#include "engine/scripts/guard.hpp"
#include "engine/scripts/routine_scheduler.hpp"

namespace parapet {
namespace {

CallList<Script> dueToStart;
std::array<CallList<Script>, 3> ticking;

}  // namespace

RoutineId Script::StartRoutine(Routine routine) {
    return Self().ActiveInHierarchy() ? RoutineScheduler::Start(*this, std::move(routine)) : RoutineId{};
}

void Script::StopRoutine(RoutineId id) {
    if (const auto found = std::ranges::find(routines_, id, &Routine::Thread::Id); found != routines_.end())
        RoutineScheduler::Stop(**found);
}

void Script::StopAllRoutines() {
    // Ends only because Stop takes the routine out of routines_.
    while (!routines_.empty())
        RoutineScheduler::Stop(*routines_.back());
}

bool Script::IsRunning(RoutineId id) const {
    return std::ranges::find(routines_, id, &Routine::Thread::Id) != routines_.end();
}

void Script::WhenDisabled(std::function<void()> action) {
    whenDisabled_.push_back(std::move(action));
}

void Script::CatchUp() {
    if (!created_ && Self().ActiveInHierarchy()) {
        // Set before the call, so that a CatchUp from within OnCreate cannot create the script
        // twice.
        created_ = true;
        Guarded(*this, [this] { OnCreate(); });
    }
    QueueStart();
    // Live is asked after OnCreate, which may itself have disabled the script; OnEnable is then
    // skipped.
    if (running_ == Live())
        return;
    if (running_)
        Disable();
    else
        Enable();
}

void Script::Enable() {
    running_ = true;
    // At the first enabling started_ is still false, and StartThoseDue joins the ticks later.
    if (started_)
        JoinTicks();
    Guarded(*this, [this] { OnEnable(); });
}

void Script::QueueStart() {
    if (!started_ && Live())
        dueToStart.Join(*this, startPlace_);
    else
        dueToStart.Leave(startPlace_);
}

void Script::Disable() {
    running_ = false;
    for (int tick = 0; tick < kTickCount; ++tick)
        ticking[tick].Leave(places_[tick]);
    // Emptied before OnDisable, so an action added from here on waits for the next disabling and
    // cannot disturb the loop below.
    const auto actions = std::exchange(whenDisabled_, {});
    Guarded(*this, [this] { OnDisable(); });
    for (const auto& action : actions)
        Guarded(*this, action);
}

void Script::Finish() {
    created_ = false;
    OnDestroy();
}

void Script::JoinTicks() {
    for (int tick = 0; tick < kTickCount; ++tick) {
        if (!ignores_[tick])
            ticking[tick].Join(*this, places_[tick]);
    }
}

void Script::Ignore(Tick tick) {
    // Never cleared, so JoinTicks skips this list after a later enabling too.
    ignores_[tick] = true;
    ticking[tick].Leave(places_[tick]);
}

void ScriptCalls::StartThoseDue() {
    // An OnStart may make further scripts due, hence the repeat until none is left.
    while (!dueToStart.Empty()) {
        dueToStart.Walk([](Script& script) {
            dueToStart.Leave(script.startPlace_);
            script.started_ = true;
            // Joined before OnStart, so that a script disabled in there is taken off the lists
            // again by Disable.
            script.JoinTicks();
            Guarded(script, [&script] { script.OnStart(); });
        });
    }
}

void ScriptCalls::Step() {
    ticking[Script::EachStep].Walk([](Script& script) { Guarded(script, [&script] { script.OnStep(); }); });
}

void ScriptCalls::Frame() {
    // While time stands still no step tidies its list.
    ticking[Script::EachStep].CloseGaps();
    ticking[Script::EachFrame].Walk([](Script& script) { Guarded(script, [&script] { script.OnFrame(); }); });
}

void ScriptCalls::AfterFrame() {
    ticking[Script::AfterFrame].Walk(
        [](Script& script) { Guarded(script, [&script] { script.OnAfterFrame(); }); });
}

}  // namespace parapet
