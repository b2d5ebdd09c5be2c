#pragma once

#include <memory>

#include "tasks/action.hpp"

// Cooperative cancellation. Any thread may use it; callbacks run on the thread that cancels.
namespace Korvath::Tasks {

namespace detail {
struct Cancellation;
}

class UTaskCancellationRegistration {
public:
    UTaskCancellationRegistration() = default;
    UTaskCancellationRegistration(std::shared_ptr<detail::Cancellation> source, Action callback)
        : source_(std::move(source)), callback_(std::move(callback)) {}

    // Takes the callback back.
    void Dispose() const;

private:
    std::shared_ptr<detail::Cancellation> source_;
    Action callback_;
};

// Asking the token of a disposed source throws DisposedObjectError.
class UTaskCancellationToken {
public:
    UTaskCancellationToken() = default;
    explicit UTaskCancellationToken(std::shared_ptr<detail::Cancellation> source) : source_(std::move(source)) {}
    static UTaskCancellationToken None() { return {}; }

    bool CanBeCanceled() const { return source_ != nullptr; }
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;
    // Runs the callback at once when cancellation was already requested.
    UTaskCancellationRegistration Register(Action callback) const;

private:
    std::shared_ptr<detail::Cancellation> source_;
};

// Copies share one request.
class UTaskCancellationTokenSource {
public:
    UTaskCancellationTokenSource();

    UTaskCancellationToken Token() const { return UTaskCancellationToken(state_); }
    bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }
    UTaskCancellationRegistration Register(Action callback) const { return Token().Register(std::move(callback)); }
    void Unregister(const Action& callback) const { UTaskCancellationRegistration(state_, callback).Dispose(); }

    // Runs the callbacks in order, once; what they throw is dropped.
    void Cancel() const;
    // Drops the callbacks without canceling.
    void Dispose() const;

private:
    std::shared_ptr<detail::Cancellation> state_;
};

}  // namespace Korvath::Tasks
