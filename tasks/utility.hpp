#pragma once

#include "engine/core/routine.hpp"
#include "engine/core/scenes.hpp"
#include "tasks/builders.hpp"
#include "tasks/cancellation.hpp"

namespace Korvath::Tasks {

// A wait of one's own making.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() const = 0;
};

namespace detail {

// From the next frame pass on, hands the outcome of `task` to `target`, and then disposes the registration.
template <class T>
Detached Forward(UTask<T> task, UTaskCompletionSource<T> target, UTaskCancellationRegistration registration,
                 std::optional<engine::Ref<engine::Object>> dependency) {
    try {
        co_await UTask<>();
        std::optional<Stored<T>> result;
        if constexpr (std::is_void_v<T>) {
            co_await task;
            result.emplace();
        } else {
            result = co_await task;
        }
        if (dependency && !*dependency) throw OperationCanceledError();
        target.TrySetResult(std::move(*result));
    } catch (const OperationCanceledError&) {
        dependency ? target.TrySetCanceled() : target.TrySetException(std::current_exception());
    } catch (...) {
        target.TrySetException(std::current_exception());
    }
    registration.Dispose();
}

}  // namespace detail

namespace UTaskUtility {

using TaskFactory = std::function<UTask<>()>;

UTask<> Seconds(float seconds);
UTask<> Ms(float milliseconds);
UTask<> Minutes(float minutes);

// Runs the routine in the scheduler's frame passes, from the next on. For a routine that is a component's method pass
// the component: once that is destroyed the routine goes no further and the task is canceled.
UTask<> ToUTask(engine::Routine enumerator, engine::Ref<engine::Object> owner = nullptr);
UTask<> ToUTask(engine::Wait yieldInstruction);
UTask<> ToUTask(engine::RoutineHandle yieldInstruction);
UTask<> ToUTask(std::shared_ptr<CustomWait> yieldInstruction);
UTask<> ToUTask(const std::shared_ptr<engine::SceneLoad>& operation);

// True if the task succeeds within that much game time; it runs on either way. Its failure in time is passed on.
UTask<bool> WithTimeout(UTask<> task, float timeoutSeconds);
// When every attempt fails, an AggregateError holds the last error.
UTask<> WithRetry(TaskFactory taskFactory, int maxAttempts = 3, float delayBetweenAttempts = 1);
UTask<> WithTimeoutAndRetry(TaskFactory taskFactory, float timeoutSeconds, int maxAttempts = 3,
                            float delayBetweenAttempts = 1);
// Stops at the first failure.
UTask<> InSequence(std::vector<TaskFactory> taskFactories);

// Ends as the task does, or canceled as soon as the token is. The task itself runs on.
template <class T>
UTask<T> WithCancellation(UTask<T> task, const UTaskCancellationToken& cancellationToken) {
    if (!task.IsValid()) throw InvalidArgumentError("Task is not valid", "task");
    if (!cancellationToken.CanBeCanceled()) return task;
    if (cancellationToken.IsCancellationRequested()) return UTask<T>::Break();

    const UTaskCompletionSource<T> source;
    detail::Forward(task, source, cancellationToken.Register([source] { source.TrySetCanceled(); }), std::nullopt);
    return source.Task();
}

// Ends when the task does: canceled if the dependency has been destroyed by then.
template <class T>
UTask<T> ToDepend(UTask<T> task, engine::Ref<engine::Object> dependency) {
    if (!dependency) throw MissingArgumentError("Dependency object cannot be null", "dependency");
    const UTaskCompletionSource<T> source;
    detail::Forward(task, source, {}, dependency);
    return source.Task();
}

}  // namespace UTaskUtility
}  // namespace Korvath::Tasks
