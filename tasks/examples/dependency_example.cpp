/*
 * Ties a two-second task in turn to a given object, to the component itself and to a temporary
 * object that is destroyed at once, and logs how each one ends. The steps run in sequence in a
 * detached coroutine.
 */
#include "engine/game.hpp"
#include "tasks/tasks.hpp"

namespace Korvath::Tasks::Examples {

// Binds tasks to the life of objects.
class UTaskDependencyExample : public Component {
public:
    Ref<GameObject> dependencyObject;

private:
    void OnStart() override { RunExamples(); }

    Detached RunExamples() {
        try {
            co_await UTaskUtility::ToDepend(LongRunningTask(), dependencyObject);
            Log::Info("Task completed because the object still exists");

            co_await UTaskUtility::ToDepend(LongRunningTask(), this);
            Log::Info("Task completed because the component still exists");

            const Ref<GameObject> temporary = GameObject::Create("Temporary");
            // Bound while the object still exists and awaited after it is destroyed, so the
            // cancellation comes out at the co_await.
            const UTask<> bound = UTaskUtility::ToDepend(LongRunningTask(), temporary);
            Destroy(temporary);
            // Needs its own handler, because the outer one would also catch the cancellation and
            // log it as an error.
            try {
                co_await bound;
            } catch (const OperationCanceledError&) {
                Log::Info("Task was canceled because the object was destroyed");
            }
        } catch (const std::exception& error) {
            Log::Error("Error in examples: {}", error.what());
        }
    }

    // As a method, this coroutine belongs to the component, whichever object its task is later
    // tied to.
    UTask<> LongRunningTask() {
        Log::Info("Starting long running task...");
        co_await UTask<>::Wait(2);
        Log::Info("Long running task completed!");
    }
};
COMPONENT(UTaskDependencyExample, Component, FIELDS(dependencyObject));

}  // namespace Korvath::Tasks::Examples
