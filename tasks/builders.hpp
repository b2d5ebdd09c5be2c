#pragma once

#include "tasks/continuation.hpp"
#include "tasks/task.hpp"

// What makes a function that returns UTask or Detached a coroutine. It runs at once up to its first wait. One that is a
// method of a component ends, at its wait, when that component is destroyed. Take arguments by value, and never write
// one as a lambda that captures.
namespace Korvath::Tasks {

namespace detail {

class Promise {
public:
    Promise() = default;
    // A method's first argument is its object.
    template <class Owner, class... Arguments>
        requires std::derived_from<Owner, engine::Object>
    explicit Promise(const Owner& object, const Arguments&...) : owner_(object.Lifeline()) {}

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }

    engine::detail::Life Owner() const { return owner_; }

private:
    engine::detail::Life owner_;
};

template <class T>
class TaskPromise : public Promise {
public:
    using Promise::Promise;

    // Whoever awaits a routine that went with its component learns of it.
    ~TaskPromise() {
        if (Owner().slot && !Owner().Alive()) tcs_.TrySetCanceled();
    }

    UTask<T> get_return_object() const { return tcs_.Task(); }
    void unhandled_exception() const { tcs_.TrySetException(std::current_exception()); }

protected:
    UTaskCompletionSource<T> tcs_;
};

}  // namespace detail

// Such a routine never throws to its caller: its task ends faulted.
template <class T>
class UTaskMethodBuilder : public detail::TaskPromise<T> {
public:
    using detail::TaskPromise<T>::TaskPromise;
    void return_value(T result) { this->tcs_.TrySetResult(std::move(result)); }
};

template <>
class UTaskMethodBuilder<void> : public detail::TaskPromise<void> {
public:
    using TaskPromise::TaskPromise;
    void return_void() { tcs_.TrySetResult(); }
};

// The result of a routine that nobody awaits. What it throws is counted as a fault.
struct Detached {
    struct promise_type : detail::Promise {
        using Promise::Promise;
        Detached get_return_object() { return {}; }
        void return_void() {}
        void unhandled_exception() {
            engine::Guard(nullptr, [] { throw; });
        }
    };
};

template <class T>
class UTaskAwaiter {
public:
    explicit UTaskAwaiter(UTask<T> task) : task_(std::move(task)) {}

    bool IsCompleted() const { return task_.IsCompleted(); }
    T GetResult() const { return task_.GetResult(); }
    void OnCompleted(Action continuation) const { task_.OnCompleted(std::move(continuation)); }

    bool await_ready() const { return IsCompleted(); }
    T await_resume() const { return GetResult(); }

    template <std::derived_from<detail::Promise> Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        // Registering may resume or free the frame, and this awaiter with it, so it goes through a copy.
        UTask<T>(task_).OnCompleted(ContinuationWrapper::Get(frame, frame.promise().Owner()));
    }

private:
    UTask<T> task_;
};

}  // namespace Korvath::Tasks
