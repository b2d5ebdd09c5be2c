/*
 * Builds timeouts, retries and sequences out of plain tasks. A timeout is a race of two detached
 * routines for one completion source, where the first to settle it decides. A retry awaits a fresh
 * task from the factory for each attempt, and the two combine by making each attempt a timed one.
 */
#include <fmt/core.h>

#include "tasks/utility.hpp"

namespace Korvath::Tasks::UTaskUtility {
namespace {

// Unlike in WhenAny, a runner that fails first decides the race too.
Detached Race(UTask<> runner, UTaskCompletionSource<bool> finish, bool verdict) {
    try {
        co_await runner;
        finish.TrySetResult(verdict);
    } catch (...) {
        // If the other runner has already settled the race this changes nothing, so a late failure
        // ends here.
        finish.TrySetException(std::current_exception());
    }
}

// Turns a timeout into an error, which WithRetry counts as a failed attempt. The task that ran out
// of time is not canceled and may overlap the next attempt.
UTask<> Attempt(TaskFactory taskFactory, float timeoutSeconds) {
    if (co_await WithTimeout(taskFactory(), timeoutSeconds)) co_return;
    throw TimeoutError(fmt::format("Task timed out after {} seconds", timeoutSeconds));
}

}  // namespace

UTask<bool> WithTimeout(UTask<> task, float timeoutSeconds) {
    if (!task.IsValid()) throw InvalidArgumentError("Task is not valid", "task");
    const UTask<> limit = UTask<>::Delay(timeoutSeconds);
    const UTaskCompletionSource<bool> finish;
    Race(task, finish, true);
    Race(limit, finish, false);
    co_return co_await finish.Task();
}

UTask<> WithRetry(TaskFactory taskFactory, int maxAttempts, float delayBetweenAttempts) {
    if (!taskFactory) throw MissingArgumentError("taskFactory");
    std::vector<std::exception_ptr> lastError;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        try {
            // The delay comes only between attempts: 3 failing attempts wait twice.
            if (attempt > 0) co_await UTask<>::Delay(delayBetweenAttempts);
            co_await taskFactory();
            co_return;
        } catch (...) {
            lastError = {std::current_exception()};
        }
    }
    throw AggregateError(fmt::format("Task failed after {} attempts", maxAttempts), lastError);
}

UTask<> WithTimeoutAndRetry(TaskFactory taskFactory, float timeoutSeconds, int maxAttempts,
                            float delayBetweenAttempts) {
    return WithRetry([=] { return Attempt(taskFactory, timeoutSeconds); }, maxAttempts, delayBetweenAttempts);
}

UTask<> InSequence(std::vector<TaskFactory> taskFactories) {
    for (const TaskFactory& factory : taskFactories) {
        if (factory) co_await factory();
    }
}

}  // namespace Korvath::Tasks::UTaskUtility
