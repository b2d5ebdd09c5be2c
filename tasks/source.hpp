#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <variant>

#include "engine/content/enums.hpp"
#include "tasks/action.hpp"
#include "tasks/errors.hpp"

namespace Korvath::Tasks {

ENUM(UTaskStatus, Pending, Succeeded, Faulted, Canceled);

namespace UTaskStatusExtensions {
constexpr bool IsCompleted(UTaskStatus status) { return status != UTaskStatus::Pending; }
}  // namespace UTaskStatusExtensions

// What stands behind a task. The token tells apart the tasks that one source serves in turn.
template <class T = void>
class IUTaskSource {
public:
    virtual ~IUTaskSource() = default;
    virtual UTaskStatus GetStatus(std::int16_t token) const = 0;
    virtual T GetResult(std::int16_t token) const = 0;
    virtual void OnCompleted(Action continuation, std::int16_t token) = 0;
    virtual bool TrySetCanceled(std::int16_t token) = 0;
};

namespace detail {

// The part of a completion source that does not depend on the result's type. It is locked because a token may be
// canceled from any thread.
class Outcome {
public:
    std::int16_t Version() const;
    UTaskStatus Status(std::int16_t token) const;
    void RethrowFault(std::int16_t token) const;

    // Keeps the continuation and returns true, unless the outcome is already there.
    bool Await(const Action& continuation, std::int16_t token);
    // `store` runs only if this call is the one that settles it.
    bool Settle(UTaskStatus status, std::exception_ptr error = nullptr, const std::function<void()>& store = {});
    void Reset();
    // Nobody is left to settle it, so whoever waits is let go.
    void Abandon();
    // True when it has been awaited, and only by routines that are gone.
    bool IsForsaken() const;

private:
    void Check(std::int16_t token) const;

    mutable std::mutex lock_;
    std::vector<Action> continuations_;
    UTaskStatus status_ = UTaskStatus::Pending;
    std::exception_ptr exception_;
    std::int16_t version_ = 0;
    bool abandoned_ = false;
};

void ContinueLater(Action continuation);

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct Source final : IUTaskSource<T> {
    UTaskStatus GetStatus(std::int16_t token) const override { return outcome.Status(token); }

    T GetResult(std::int16_t token) const override {
        const UTaskStatus status = outcome.Status(token);
        if (status == UTaskStatus::Faulted) outcome.RethrowFault(token);
        if constexpr (std::is_void_v<T>) {
            if (status == UTaskStatus::Canceled) throw OperationCanceledError();
        } else {
            if (status == UTaskStatus::Succeeded) return *result;
            throw InvalidOperationError("Task is in " + engine::EnumName(status) + " state");
        }
    }

    void OnCompleted(Action continuation, std::int16_t token) override {
        if (outcome.Await(continuation, token)) return;
        if constexpr (std::is_void_v<T>) {
            ContinueLater(std::move(continuation));
        } else {
            continuation();
        }
    }

    bool TrySetCanceled(std::int16_t token) override {
        return outcome.Status(token) == UTaskStatus::Pending && outcome.Settle(UTaskStatus::Canceled);
    }

    Outcome outcome;
    std::optional<Stored<T>> result;
};

}  // namespace detail
}  // namespace Korvath::Tasks
