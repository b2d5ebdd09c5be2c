#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RunningRoutine;
}

// A routine that a component runs. `co_yield handle` waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> running) : running_(std::move(running)) {}

    bool IsRunning() const;
    void Stop() const;  // harmless when it is over or never ran

private:
    std::weak_ptr<detail::RunningRoutine> running_;
};

// What a routine yields. Made by the functions below.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Until };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait EndOfFrame();
Wait PhysicsStep();
Wait Until(std::function<bool()> condition);  // tested once a frame, from the next on
Wait While(std::function<bool()> condition);

// A coroutine that yields waits, handles, or other routines, which then run inside it. Take arguments by value, and
// never write one as a lambda that captures: the captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return bool(frame_); }
    // Runs to the next wait; false once the routine has ended. Passes on what the routine throws.
    bool Step();
    // The wait that the last Step stopped at.
    const Wait& Current() const;

private:
    std::coroutine_handle<promise_type> frame_;
};

struct Routine::promise_type {
    Wait wait;
    Routine inner;
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Wait next);
    std::suspend_always yield_value(Routine next);
    std::suspend_always yield_value(RoutineHandle other);
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
};

}  // namespace engine
