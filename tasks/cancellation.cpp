/*
 * Holds the state that cancellation sources, tokens and registrations share: two flags and a list
 * of callbacks. One lock covers both the test of the request flag and the adding of a callback, so
 * a callback is either stored for Cancel to take or run at once by Register. Cancel and Dispose
 * both empty the list, but Cancel also runs what it took.
 */
#include "tasks/cancellation.hpp"

#include <atomic>
#include <mutex>

#include "tasks/errors.hpp"

namespace Korvath::Tasks {

struct detail::Cancellation {
    std::atomic<bool> disposed = false;
    std::atomic<bool> cancellationRequested = false;
    std::vector<Action> registeredCallbacks;
    std::mutex lockObject;

    void ThrowIfDisposed() const {
        if (disposed) throw DisposedObjectError("UTaskCancellationTokenSource");
    }

    // False means that the request came first and nothing was stored, so the caller has to run the
    // callback itself.
    bool Add(const Action& callback) {
        const std::scoped_lock lock(lockObject);
        if (cancellationRequested) return false;
        registeredCallbacks.push_back(callback);
        return true;
    }

    // Raises the given flag and empties the list under one lock, so no two calls can take the same
    // callback.
    std::vector<Action> TakeCallbacks(std::atomic<bool>& reason) {
        const std::scoped_lock lock(lockObject);
        reason = true;
        return std::exchange(registeredCallbacks, {});
    }
};

void UTaskCancellationRegistration::Dispose() const {
    if (!source_) return;
    const std::scoped_lock lock(source_->lockObject);
    // Removes one equal entry at most: a callback registered twice needs two calls. After Cancel
    // has taken the list there is nothing to find.
    const auto found = std::ranges::find(source_->registeredCallbacks, callback_);
    if (found != source_->registeredCallbacks.end()) source_->registeredCallbacks.erase(found);
}

bool UTaskCancellationToken::IsCancellationRequested() const {
    if (!source_) return false;
    source_->ThrowIfDisposed();
    return source_->cancellationRequested;
}

void UTaskCancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledError();
}

UTaskCancellationRegistration UTaskCancellationToken::Register(Action callback) const {
    if (!source_) return {};
    source_->ThrowIfDisposed();
    if (!callback) throw MissingArgumentError("callback");
    // The lock is free again here, so the callback may use this source. What it throws reaches the
    // caller, unlike in Cancel.
    if (!source_->Add(callback)) callback();
    return {source_, std::move(callback)};
}

UTaskCancellationTokenSource::UTaskCancellationTokenSource() : state_(std::make_shared<detail::Cancellation>()) {}

void UTaskCancellationTokenSource::Cancel() const {
    state_->ThrowIfDisposed();
    for (const Action& callback : state_->TakeCallbacks(state_->cancellationRequested)) {
        try {
            callback();
        } catch (...) {
            // One listener's trouble must not keep the others from hearing of it.
        }
    }
}

void UTaskCancellationTokenSource::Dispose() const { state_->TakeCallbacks(state_->disposed); }

}  // namespace Korvath::Tasks
