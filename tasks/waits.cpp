/*
 * Makes the tasks that wait for time, frames or a condition. Game-time delays share one heap
 * ordered by due time, which a single per-frame callback works off. The other waits each hand the
 * scheduler a callback of their own, which holds the completion source and settles it when the
 * wait is over. The heap has no lock, so delays have to be started on the thread that runs the
 * frame passes.
 */
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "tasks/min_heap.hpp"
#include "tasks/scheduler.hpp"
#include "tasks/task.hpp"

namespace Korvath::Tasks::detail {
namespace {

namespace Time = engine::Time;

struct DelayEntry {
    float TargetTime = 0;
    UTaskCompletionSource<> Source;

    // MinHeap orders by this, so the entry due first is on top and the check can stop at the first
    // one not yet due.
    bool operator<(const DelayEntry& other) const { return TargetTime < other.TargetTime; }
};

MinHeap<DelayEntry> delayHeap(128);

void ProcessDelayQueue() {
    const float now = Time::Now();
    while (delayHeap.Count() > 0 && now >= delayHeap.Peek().TargetTime) delayHeap.Pop().Source.TrySetResult();
}

// Called again and again, because anybody may clear the scheduler's per-frame set.
void InitializeDelaySystem() {
    static const Action check(&ProcessDelayQueue);
    if (delayHeap.Count() > 0) UTaskScheduler::SchedulePerFrame(check);
}

const engine::FrameHook kKeepDelaysGoing{engine::Phase::Input, InitializeDelaySystem};

// NaN is refused because it compares false with everything: in the heap it would never come due
// and would upset the order.
bool IsOver(float seconds) {
    if (std::isnan(seconds)) throw InvalidArgumentError("Delay duration cannot be NaN", "seconds");
    return seconds <= 0;
}

UTask<> Succeeded() {
    const UTaskCompletionSource<> source;
    source.TrySetResult();
    return source.Task();
}

}  // namespace

UTask<> TaskFactories::CompletedTask() {
    static const UTask<> completed = Succeeded();
    return completed;
}

UTask<> TaskFactories::FromException(std::exception_ptr error) {
    const UTaskCompletionSource<> source;
    source.TrySetException(std::move(error));
    return source.Task();
}

UTask<> TaskFactories::Delay(float seconds) {
    if (IsOver(seconds)) return Succeeded();
    const UTaskCompletionSource<> source;
    // At time 10 a delay of 0.5 is due in the first pass where the time is 10.5 or more.
    delayHeap.Push({Time::Now() + seconds, source});
    // Comes after the push, because it does nothing while the heap is empty.
    InitializeDelaySystem();
    return source.Task();
}

UTask<> TaskFactories::DelayRealtime(float seconds) {
    if (IsOver(seconds)) return Succeeded();
    // The target is worked out once, here, and not on each check.
    return WaitUntil([target = Time::RealNow() + seconds] { return Time::RealNow() >= target; });
}

UTask<> TaskFactories::NextFrame() {
    const UTaskCompletionSource<> source;
    UTaskScheduler::Schedule([source] { source.TrySetResult(); });
    return source.Task();
}

UTask<> TaskFactories::WaitForFixedUpdate() {
    // The counter lives in the stored predicate: the first pass makes it 1, the second 2, which
    // ends the wait.
    return WaitUntil([passes = 0]() mutable { return ++passes == 2; });
}

UTask<> TaskFactories::WaitUntil(std::function<bool()> predicate) {
    const UTaskCompletionSource<> source;
    // The callback holds a copy of the source. If the per-frame set is cleared the last copy may
    // go with it, and the source is then abandoned.
    UTaskScheduler::SchedulePerFrame([source, predicate = std::move(predicate)](const Action& check) {
        try {
            // The predicate may read the component or the frame of the routine that awaited it.
            if (source.IsForsaken())
                source.TrySetCanceled();
            else if (!predicate())
                return;
            // After the cancellation above this changes nothing, since the first outcome stands.
            source.TrySetResult();
        } catch (...) {
            // Caught here, the error reaches whoever awaits the task and not the scheduler.
            source.TrySetException(std::current_exception());
        }
        // Reached only once the task has ended; a predicate that is still false returned before
        // this and is asked again next pass.
        UTaskScheduler::RemovePerFrame(check);
    });
    return source.Task();
}

UTask<> TaskFactories::WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([predicate = std::move(predicate)] { return !predicate(); });
}

UTask<> TaskFactories::Wait(float seconds) { return Delay(seconds); }

UTask<> TaskFactories::Next() { return NextFrame(); }

UTask<> TaskFactories::Fixed() { return WaitForFixedUpdate(); }

UTask<> TaskFactories::Until(std::function<bool()> predicate) { return WaitUntil(std::move(predicate)); }

UTask<> TaskFactories::While(std::function<bool()> predicate) { return WaitWhile(std::move(predicate)); }

}  // namespace Korvath::Tasks::detail
