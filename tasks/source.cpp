/*
 * Holds the state of a completion source: whether it has ended, with which error, and who waits.
 * Await and Settle take the same lock, so a continuation is either kept before the end and
 * scheduled by Settle, or turned away because the end has come.
 */
#include "tasks/source.hpp"

#include "tasks/scheduler.hpp"

namespace Korvath::Tasks::detail {

void ContinueLater(Action continuation) { UTaskScheduler::Schedule(std::move(continuation)); }

// The caller must hold lock_. After the first Reset the version is 1, and a task with token 0
// throws here.
void Outcome::Check(std::int16_t token) const {
    if (token != version_) throw InvalidOperationError("Invalid task token");
}

std::int16_t Outcome::Version() const {
    const std::scoped_lock lock(lock_);
    return version_;
}

UTaskStatus Outcome::Status(std::int16_t token) const {
    const std::scoped_lock lock(lock_);
    Check(token);
    return status_;
}

// Only for a faulted outcome, where Settle has made sure that there is an error to rethrow.
void Outcome::RethrowFault(std::int16_t token) const {
    const std::scoped_lock lock(lock_);
    Check(token);
    std::rethrow_exception(exception_);
}

bool Outcome::IsForsaken() const {
    const std::scoped_lock lock(lock_);
    // The check for empty is needed because all_of is true of an empty list.
    return !continuations_.empty() && std::ranges::all_of(continuations_, &Action::HasLostReceiver);
}

bool Outcome::Await(const Action& continuation, std::int16_t token) {
    if (!continuation) throw MissingArgumentError("continuation");
    const std::scoped_lock lock(lock_);
    Check(token);
    if (status_ != UTaskStatus::Pending) return false;
    // Once abandoned it still returns true but keeps nothing, so the continuation never runs.
    if (!abandoned_) continuations_.push_back(continuation);
    return true;
}

bool Outcome::Settle(UTaskStatus status, std::exception_ptr error, const std::function<void()>& store) {
    if (status == UTaskStatus::Faulted && !error) throw MissingArgumentError("exception");
    std::vector<Action> waiting;
    {
        const std::scoped_lock lock(lock_);
        if (status_ != UTaskStatus::Pending) return false;
        // The result is stored before the status changes and under the lock, so whoever sees
        // Succeeded finds it.
        if (store) store();
        status_ = status;
        exception_ = std::move(error);
        waiting.swap(continuations_);
    }
    for (Action& continuation : waiting) ContinueLater(std::move(continuation));
    return true;
}

// Here and in Abandon the continuations go only after the lock is released, because they free their routines.
void Outcome::Reset() {
    std::vector<Action> dropped;
    const std::scoped_lock lock(lock_);
    dropped.swap(continuations_);
    status_ = UTaskStatus::Pending;
    exception_ = nullptr;
    ++version_;
}

void Outcome::Abandon() {
    std::vector<Action> dropped;
    const std::scoped_lock lock(lock_);
    dropped.swap(continuations_);
    abandoned_ = true;
}

}  // namespace Korvath::Tasks::detail
