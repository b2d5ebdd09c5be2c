#pragma once

#include "tasks/source.hpp"

namespace Korvath::Tasks {

template <class T = void>
class UTask;
template <class T = void>
class UTaskAwaiter;
template <class T = void>
class UTaskMethodBuilder;

// Ends a task by hand. Copies share one outcome; whoever waits goes on in the scheduler's next frame pass.
template <class T = void>
class UTaskCompletionSource {
public:
    UTask<T> Task() const { return {Shared(), Shared()->outcome.Version()}; }

    // Each returns false, and changes nothing, once the task has ended.
    bool TrySetResult(detail::Stored<T> result) const {
        return Shared()->outcome.Settle(UTaskStatus::Succeeded, nullptr, [&] { Shared()->result = std::move(result); });
    }
    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return TrySetResult({});
    }
    bool TrySetException(std::exception_ptr error) const {
        return Shared()->outcome.Settle(UTaskStatus::Faulted, std::move(error));
    }
    bool TrySetCanceled() const { return Shared()->outcome.Settle(UTaskStatus::Canceled); }

    // True when it has been awaited, and only by routines whose components are destroyed.
    bool IsForsaken() const { return Shared()->outcome.IsForsaken(); }

    // Begins a new task. Whoever waited for the old one is dropped, and using it is an error from now on.
    void Reset() const {
        Shared()->outcome.Reset();
        Shared()->result.reset();
    }

private:
    // Tasks keep the source alive but not this, so a task that can never end is noticed.
    struct Completers {
        std::shared_ptr<detail::Source<T>> source = std::make_shared<detail::Source<T>>();
        ~Completers() { source->outcome.Abandon(); }
    };

    const std::shared_ptr<detail::Source<T>>& Shared() const { return completers_->source; }

    std::shared_ptr<Completers> completers_ = std::make_shared<Completers>();
};

namespace detail {

// Written UTask<>::Delay(1) and so on.
struct TaskFactories {
    static UTask<> CompletedTask();
    static UTask<> FromException(std::exception_ptr error);
    template <class T = void>
    static UTaskCompletionSource<T> CreateManualTask() {
        return {};
    }

    // In game time, and in real time. With 0 or less the task has already ended.
    static UTask<> Delay(float seconds);
    static UTask<> DelayRealtime(float seconds);
    static UTask<> NextFrame();
    // Ends in the second frame pass, whether or not a physics step came between.
    static UTask<> WaitForFixedUpdate();
    // The predicate is first asked in the next frame pass. What it throws faults the task. Awaited in a component's
    // method, it is no longer asked once that component is destroyed.
    static UTask<> WaitUntil(std::function<bool()> predicate);
    static UTask<> WaitWhile(std::function<bool()> predicate);

    // Ends when all have. It faults with the one error, an AggregateError of several, or else a cancellation.
    static UTask<> WhenAll(std::vector<UTask<>> tasks);
    // Gives the first to succeed. When all have failed it faults with the last error.
    static UTask<UTask<>> WhenAny(std::vector<UTask<>> tasks);

    static UTask<> Wait(float seconds);
    static UTask<> Next();
    static UTask<> Fixed();
    static UTask<> Until(std::function<bool()> predicate);
    static UTask<> While(std::function<bool()> predicate);
    static UTask<> All(std::vector<UTask<>> tasks);
};

}  // namespace detail

// Work that ends later, with a result of type T. Await it, or return it from a coroutine.
// A default UTask<> never completes, yet awaiting it goes on in the next frame pass; a default UTask<T> throws.
template <class T>
class UTask : public detail::TaskFactories {
public:
    using promise_type = UTaskMethodBuilder<T>;

    UTask() = default;
    UTask(std::shared_ptr<IUTaskSource<T>> source, std::int16_t token) : source_(std::move(source)), token_(token) {}

    // A task that is already canceled.
    static UTask Break() {
        const UTaskCompletionSource<T> source;
        source.TrySetCanceled();
        return source.Task();
    }

    std::int16_t Token() const { return token_; }
    bool IsValid() const { return source_ != nullptr; }

    UTaskStatus Status() const {
        return HasSource("Cannot get status of default UTask<T>") ? source_->GetStatus(token_) : UTaskStatus::Canceled;
    }
    bool IsCompleted() const {
        return HasSource("Cannot check completion of default UTask<T>") && UTaskStatusExtensions::IsCompleted(Status());
    }
    bool IsFaulted() const { return source_ && Status() == UTaskStatus::Faulted; }
    bool IsCanceled() const { return source_ && Status() == UTaskStatus::Canceled; }

    // Throws the error of a task that did not succeed.
    T GetResult() const {
        [[maybe_unused]] const bool hasSource = HasSource("Cannot get result of default UTask<T>");
        if constexpr (std::is_void_v<T>) {
            if (!hasSource) return;
        }
        return source_->GetResult(token_);
    }

    void OnCompleted(Action continuation) const {
        if (!source_) return detail::ContinueLater(std::move(continuation));
        source_->OnCompleted(std::move(continuation), token_);
    }

    UTaskAwaiter<T> GetAwaiter() const { return UTaskAwaiter<T>(*this); }
    UTaskAwaiter<T> operator co_await() const { return GetAwaiter(); }

    bool operator==(const UTask& other) const { return source_ == other.source_ && token_ == other.token_; }
    size_t GetHashCode() const { return std::hash<const void*>()(source_.get()) * 397 ^ size_t(token_); }

private:
    bool HasSource(const char* complaint) const {
        if (!source_ && !std::is_void_v<T>) throw InvalidOperationError(complaint);
        return IsValid();
    }

    std::shared_ptr<IUTaskSource<T>> source_;
    std::int16_t token_ = 0;
};

}  // namespace Korvath::Tasks
