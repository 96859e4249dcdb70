/*
 * Passes control between nested routines. Awaiting one makes it the innermost of its thread, the
 * one the scheduler resumes; when it ends, its caller takes that place back and goes on at once.
 */
#include "engine/scripts/routine.hpp"

#include "engine/scripts/routine_scheduler.hpp"

namespace parapet {

std::suspend_always Routine::Thread::Begin(Wait wait, float seconds) {
    RoutineScheduler::Await(*this, wait, seconds);
    return {};
}

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Handle ended) noexcept {
    const promise_type& promise = ended.promise();
    // An outermost routine has no caller: control returns to the scheduler, which finds it done.
    if (!promise.Caller)
        return std::noop_coroutine();
    promise.Runs->Innermost = promise.Caller;
    return promise.Caller;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    promise_type& promise = handle_.promise();
    promise.Caller = caller;
    // Copied down at each level, so a wait at any depth is booked on the outermost routine's
    // thread.
    promise.Runs = caller.promise().Runs;
    promise.Runs->Innermost = handle_;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().Failure)
        std::rethrow_exception(handle_.promise().Failure);
}

}  // namespace parapet
