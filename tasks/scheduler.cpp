/*
 * Keeps callbacks that run once in a ring buffer and repeating ones in two sets, and runs them
 * from a component's update methods. A frame pass first empties the buffer up to the tail it
 * found, then goes through a copy of the per-frame set; a fixed pass goes through its own set
 * only. Adding and removing hold lockObject, while the buffer is emptied without it, since only
 * the component's methods move head.
 */
#include "tasks/scheduler.hpp"

#include <atomic>
#include <mutex>

#include "engine/content/declare.hpp"
#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "tasks/continuation.hpp"
#include "tasks/errors.hpp"

namespace Korvath::Tasks::UTaskScheduler {
namespace {

using namespace engine;
using ActionSet = std::vector<Action>;

// No action is run or destroyed under the lock: destroying one can free a routine, which may schedule.
std::mutex lockObject;
std::array<Action, RING_BUFFER_SIZE> actionRingBuffer;
std::atomic<int> head = 0;
// Read and written only under lockObject, unlike head.
int tail = 0;
ActionSet perFrameActions, perFixedFrameActions;
ActionSet tempActionsList;
bool isProcessing = false;
std::atomic<bool> isInitialized = false, isQuitting = false;

// Wraps round the buffer: slot 1022 is followed by 1023, and that by 0.
int After(int slot) { return (slot + 1) % RING_BUFFER_SIZE; }

// `removed` is declared before the lock and so destroyed after it is released. Clear relies on the
// same order.
bool Remove(ActionSet& set, const Action& action) {
    if (!action || isQuitting) return false;
    Action removed;
    const std::scoped_lock lock(lockObject);
    const auto found = std::ranges::find(set, action);
    if (found == set.end()) return false;
    removed = std::move(*found);
    set.erase(found);
    return true;
}

void Clear(ActionSet& set) {
    ActionSet removed;
    const std::scoped_lock lock(lockObject);
    removed.swap(set);
}

// Returns false if the action threw, because the flag is set only after the call comes back.
bool RunGuarded(const Action& action) {
    bool ended = false;
    Guard(nullptr, [&] {
        action();
        ended = true;
    });
    return ended;
}

// The slot is emptied before head moves on. The other way round, Schedule could fill the slot
// while it is still being read.
Action TakeOldest() {
    Action action = std::exchange(actionRingBuffer[head], {});
    head = After(head);
    return action;
}

int TailNow() {
    const std::scoped_lock lock(lockObject);
    return tail;
}

void ProcessMainThreadActions() {
    // The end is fixed beforehand, so an action that schedules itself again cannot keep the pass
    // going. With head 5 and tail 8 three actions run, and one added meanwhile in slot 8 waits for
    // the next pass.
    for (const int end = TailNow(); !isQuitting && head != end;) RunGuarded(TakeOldest());
}

void ProcessSet(ActionSet& set) {
    {
        const std::scoped_lock lock(lockObject);
        tempActionsList.assign(set.begin(), set.end());
    }
    // Goes through the copy, so actions may change the set while it runs.
    for (const Action& action : tempActionsList) {
        if (action.HasLostReceiver() || !RunGuarded(action)) Remove(set, action);
    }
}

void Pass(std::string_view name, void (*process)()) {
    // A pass started from within a pass is skipped, as both would use tempActionsList.
    if (!isInitialized || isProcessing || isQuitting) return;
    isProcessing = true;
    try {
        process();
    } catch (...) {
        Log::Error("Error in UTaskScheduler {}: {}", name, "something was thrown that is no standard exception");
    }
    tempActionsList.clear();
    isProcessing = false;
}

class Passes : public Component {
    void OnUpdate() override {
        Pass("Update", [] {
            ProcessMainThreadActions();
            ProcessSet(perFrameActions);
        });
    }

    void OnFixedUpdate() override {
        Pass("FixedUpdate", [] { ProcessSet(perFixedFrameActions); });
    }

    void OnDisable() override {
        Clear(perFrameActions);
        Clear(perFixedFrameActions);
    }

    // The next scheduling call then makes a new object.
    void OnDestroy() override { isInitialized = false; }

    void OnApplicationQuit() override {
        // Set before isInitialized is cleared, to match the order in which Accepts reads them.
        isQuitting = true;
        isInitialized = false;
        OnDisable();
        // What still waits is taken out and destroyed without being run.
        for (const int end = TailNow(); head != end;) TakeOldest();
        ContinuationWrapper::FreeAll();
    }
};
COMPONENT(Passes, Component);

void Initialize() {
    try {
        const Ref<GameObject> object = GameObject::Create("UTaskScheduler");
        object->Add<Passes>();
        object->Keep();
        isInitialized = true;
    } catch (const std::exception& error) {
        Log::Error("Failed to initialize UTaskScheduler: {}", error.what());
        throw;
    }
}

bool Accepts(const Action& action) {
    if (!action) throw MissingArgumentError("action");
    // Read in this order, another thread never takes a quitting scheduler for one not yet made.
    const bool exists = isInitialized;
    if (isQuitting) return false;
    if (!exists) Initialize();
    return true;
}

// The action comes by reference, so a duplicate stays with the caller and is destroyed outside the
// lock.
void Add(ActionSet& set, Action& action) {
    if (!Accepts(action)) return;
    const std::scoped_lock lock(lockObject);
    if (std::ranges::find(set, action) == set.end()) set.push_back(std::move(action));
}

}  // namespace

void Schedule(Action action) {
    if (!Accepts(action)) return;
    const std::scoped_lock lock(lockObject);
    // With head 0 and tail 1023 the next slot is 0, so 1023 actions wait and the buffer counts as
    // full. Filling the last slot would make head equal tail, which means empty.
    if (After(tail) == head) return Log::Error("Action queue is full!");
    actionRingBuffer[tail] = std::move(action);
    tail = After(tail);
}

void SchedulePerFrame(Action action) { Add(perFrameActions, action); }

bool RemovePerFrame(const Action& action) { return Remove(perFrameActions, action); }

void ClearPerFrameActions() { Clear(perFrameActions); }

void SchedulePerFixedFrame(Action action) { Add(perFixedFrameActions, action); }

bool RemovePerFixedFrame(const Action& action) { return Remove(perFixedFrameActions, action); }

void ClearPerFixedFrameActions() { Clear(perFixedFrameActions); }

}  // namespace Korvath::Tasks::UTaskScheduler
