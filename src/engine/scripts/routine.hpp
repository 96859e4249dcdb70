#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace parapet {

class Script;

// What a routine can wait for, as in `co_await NextFrame{};`. It can also await another Routine.
struct NextFrame {};   // Goes on at time scale 0.
struct EndOfFrame {};  // The end of this frame, after the input and the drawing. Goes on at time scale 0.
struct NextStep {};    // The end of the next contact pass of the physics.
struct Seconds {       // Game time; at least until the next frame.
    float Length;
};

// Names a started routine, so that it can be stopped. The default names none.
enum class RoutineId : std::uint64_t {};

// A piece of a script that runs over time. Start one with Script::StartRoutine.
// Take its arguments by value, and never make one from a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait : std::uint8_t { Frame, EndOfFrame, Step, Seconds };

    // A started routine. What it awaits is kept by the scheduler, at `Place`.
    struct Thread {
        std::coroutine_handle<> Innermost;
        Script* Owner = nullptr;
        RoutineId Id{};
        std::uint32_t Place = 0;

        std::suspend_always Begin(Wait wait, float seconds = 0);
    };

    struct promise_type {
        Thread Own;
        Thread* Runs = &Own;  // The outermost routine's.
        std::coroutine_handle<> Caller;
        std::exception_ptr Failure;

        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return Runs->Begin(Wait::Frame); }
        std::suspend_always await_transform(EndOfFrame) { return Runs->Begin(Wait::EndOfFrame); }
        std::suspend_always await_transform(NextStep) { return Runs->Begin(Wait::Step); }
        std::suspend_always await_transform(Seconds wait) { return Runs->Begin(Wait::Seconds, wait.Length); }
        Routine await_transform(Routine&& inner) { return std::move(inner); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend struct RoutineScheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace parapet
