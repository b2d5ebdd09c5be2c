/*
 * Turns the engine's own ways of waiting (routines, waits, routine handles, custom waits and scene
 * loads) into tasks that can be awaited. A routine is stepped by a detached coroutine that settles
 * a completion source, whose task the caller holds. Waits and routine handles are first wrapped in
 * a routine with one yield and so take the same path. Custom waits are polled through a predicate,
 * and scene loads settle their source from the completion event.
 */
#include "tasks/utility.hpp"

namespace Korvath::Tasks::UTaskUtility {
namespace {

using engine::Routine;
using engine::Wait;

// NextFrame, and an Until without a condition, give a completed task, because Convert has already
// let one frame pass go by before it calls this.
UTask<> Begin(const Wait& wait, const std::function<bool()>& isOrphan) {
    switch (wait.kind) {
        case Wait::Kind::Seconds: return UTask<>::Delay(wait.seconds);
        case Wait::Kind::RealSeconds: return UTask<>::DelayRealtime(wait.seconds);
        case Wait::Kind::PhysicsStep: return UTask<>::WaitForFixedUpdate();
        case Wait::Kind::EndOfFrame: return UTask<>::NextFrame();
        case Wait::Kind::Until:
            if (!wait.condition) break;
            // The orphan test comes first, so once the owner is gone the wait ends without calling
            // a condition that may still use it.
            return UTask<>::WaitUntil([condition = wait.condition, isOrphan] { return isOrphan() || condition(); });
        case Wait::Kind::NextFrame: break;
    }
    return UTask<>::CompletedTask();
}

// Awaiting the default task moves on to the next frame pass.
Detached Convert(Routine routine, UTaskCompletionSource<> source, engine::detail::Life owner) {
    const std::function<bool()> isOrphan = [owner] { return owner.slot && !owner.Alive(); };
    try {
        co_await UTask<>();
        while (!isOrphan() && routine.Step()) {
            co_await UTask<>();
            co_await Begin(routine.Current(), isOrphan);
        }
        // The loop ends for either of two reasons, so the owner is tested again to tell a canceled
        // routine from a finished one.
        isOrphan() ? source.TrySetCanceled() : source.TrySetResult();
    } catch (...) {
        source.TrySetException(std::current_exception());
    }
}

template <class Yielded>
Routine YieldOnce(Yielded yielded) {
    co_yield yielded;
}

}  // namespace

UTask<> Seconds(float seconds) { return UTask<>::Delay(seconds); }

// 500 milliseconds become a delay of 0.5 seconds.
UTask<> Ms(float milliseconds) { return UTask<>::Delay(milliseconds / 1000); }

UTask<> Minutes(float minutes) { return UTask<>::Delay(minutes * 60); }

UTask<> ToUTask(Routine enumerator, engine::Ref<engine::Object> owner) {
    if (!enumerator) throw MissingArgumentError("enumerator");
    const UTaskCompletionSource<> source;
    Convert(std::move(enumerator), source, owner.Lifeline());
    return source.Task();
}

UTask<> ToUTask(Wait yieldInstruction) { return ToUTask(YieldOnce(std::move(yieldInstruction))); }

UTask<> ToUTask(engine::RoutineHandle yieldInstruction) { return ToUTask(YieldOnce(std::move(yieldInstruction))); }

UTask<> ToUTask(std::shared_ptr<CustomWait> yieldInstruction) {
    if (!yieldInstruction) throw MissingArgumentError("yieldInstruction");
    // The captured pointer keeps the wait object alive while it is polled.
    return UTask<>::WaitWhile([yieldInstruction] { return yieldInstruction->KeepWaiting(); });
}

UTask<> ToUTask(const std::shared_ptr<engine::SceneLoad>& operation) {
    if (!operation) throw MissingArgumentError("operation");
    if (operation->isDone) return UTask<>::CompletedTask();
    const UTaskCompletionSource<> source;
    operation->completed.Add([source] { source.TrySetResult(); });
    return source.Task();
}

}  // namespace Korvath::Tasks::UTaskUtility
