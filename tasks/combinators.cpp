/*
 * Builds one task out of several: one that ends when all members have ended, and one that ends
 * with the first member to succeed. A detached runner awaits each member and notes its outcome in
 * a shared record, whose completion source supplies the combined task. Default tasks are removed
 * from the list beforehand.
 */
#include "tasks/builders.hpp"

namespace Korvath::Tasks::detail {
namespace {

// The runners of one call share this. They resume one at a time, on the main thread.
struct AllMembers {
    bool anyCanceled = false;
    std::vector<std::exception_ptr> exceptions;
    size_t remaining = 0;
    UTaskCompletionSource<> tcs;

    // Failures outrank cancellation: one failed and one canceled member give that single exception
    // unchanged, while two failed members give an AggregateError.
    void Settle() const {
        if (exceptions.size() == 1) {
            tcs.TrySetException(exceptions.front());
        } else if (!exceptions.empty()) {
            tcs.TrySetException(std::make_exception_ptr(AggregateError("Several tasks failed", exceptions)));
        } else if (anyCanceled) {
            tcs.TrySetCanceled();
        } else {
            tcs.TrySetResult();
        }
    }
};

struct AnyMember {
    size_t remaining = 0;
    UTaskCompletionSource<UTask<>> tcs;
};

Detached Watch(UTask<> member, std::shared_ptr<AllMembers> all) {
    try {
        co_await member;
    } catch (const OperationCanceledError&) {
        all->anyCanceled = true;
    } catch (...) {
        all->exceptions.push_back(std::current_exception());
    }
    if (--all->remaining == 0) all->Settle();
}

Detached Watch(UTask<> member, std::shared_ptr<AnyMember> any) {
    try {
        co_await member;
        // A success leaves the count alone, so it stays above zero and later failures cannot
        // settle the task. With three members, two may fail and the third still wins.
        any->tcs.TrySetResult(member);
    } catch (...) {
        if (--any->remaining == 0) any->tcs.TrySetException(std::current_exception());
    }
}

// Only the runners keep the record, so the combinator is freed when no member can end any more.
template <class Record>
auto WatchEach(const std::vector<UTask<>>& members) {
    const auto record = std::make_shared<Record>();
    // The count must be set before the first runner starts, because a runner whose member is
    // already complete reaches its end inside the call to Watch.
    record->remaining = members.size();
    for (const UTask<>& member : members) Watch(member, record);
    return record->tcs.Task();
}

void DropDefaults(std::vector<UTask<>>& tasks) { std::erase(tasks, UTask<>()); }

}  // namespace

UTask<> TaskFactories::WhenAll(std::vector<UTask<>> tasks) {
    DropDefaults(tasks);
    if (!tasks.empty()) co_await WatchEach<AllMembers>(tasks);
}

UTask<UTask<>> TaskFactories::WhenAny(std::vector<UTask<>> tasks) {
    DropDefaults(tasks);
    // Thrown inside a coroutine, this faults the returned task instead of reaching the caller
    // directly.
    if (tasks.empty()) throw InvalidArgumentError("At least one task is required", "tasks");
    co_return co_await WatchEach<AnyMember>(tasks);
}

UTask<> TaskFactories::All(std::vector<UTask<>> tasks) { return WhenAll(std::move(tasks)); }

}  // namespace Korvath::Tasks::detail
