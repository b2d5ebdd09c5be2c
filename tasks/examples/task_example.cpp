/*
 * Shows the task library in separate flows: cancellation, waits, results, parallel work,
 * conversion of engine waits, scene loading, errors and manual completion. Starting the component
 * runs the cancellation flow through a detached coroutine, which logs the exceptions that escape
 * it. The other flows return tasks for a caller to await. The helpers above them supply the work,
 * and those that are coroutines take their arguments by value because their frames outlast the
 * call.
 */
#include "tasks/examples/task_example.hpp"

namespace Korvath::Tasks::Examples {
namespace {

class CustomTimedYield : public CustomWait {
public:
    // The end is fixed at construction, not at the first poll: made at time 5 with a duration of
    // 3, it waits until 8.
    explicit CustomTimedYield(float duration) : endTime_(Time::Now() + duration) {}
    bool KeepWaiting() const override { return Time::Now() < endTime_; }

private:
    float endTime_;
};

UTask<> SlowOperation(std::string name, float delay) {
    Log::Info("{} starting...", name);
    co_await UTask<>::Delay(delay);
    Log::Info("{} completed after {} seconds", name, delay);
}

// Cancellation is noticed at the start of a pass, so a request made during a delay takes effect
// when that delay is over. Undisturbed, the ten passes take about 10 seconds.
UTask<> LongRunningTaskWithCancellation(UTaskCancellationToken token) {
    Log::Info("Long running task started");
    for (int pass = 1; pass <= 10; ++pass) {
        token.ThrowIfCancellationRequested();
        Log::Info("Working... {}/10", pass);
        co_await UTask<>::Delay(1);
    }
    Log::Info("Long running task completed!");
}

// The task is already running when it arrives here, so the 2 seconds pass alongside its own work.
// The copied source shares its state with the caller's, so canceling it reaches the tokens handed
// out before.
UTask<> CancelSoon(UTask<> task, UTaskCancellationTokenSource source, std::string announcement, std::string outcome) {
    co_await UTask<>::Delay(2);
    Log::Info("{}", announcement);
    source.Cancel();
    try {
        co_await task;
        Log::Info("This line should not be reached");
    } catch (const OperationCanceledError&) {
        Log::Info("{}", outcome);
    }
    // Disposing comes after the task has ended. A task that asked its token after this would get
    // DisposedObjectError instead of OperationCanceledError.
    source.Dispose();
}

UTask<int> CalculateWithDelay() {
    Log::Info("Starting calculation...");
    co_await UTask<>::Delay(1);
    Log::Info("Calculation complete!");
    co_return 42;
}

// The setter and the waiting side share ownership of the flag, so it lives as long as either needs
// it.
Detached SetSoon(std::shared_ptr<bool> flag) {
    co_await UTask<>::Wait(1);
    *flag = true;
}

Routine WaitInEveryWay() {
    Log::Info("Routine started");
    co_yield Seconds(1);
    Log::Info("After 1 second");
    co_yield PhysicsStep();
    Log::Info("After fixed update");
    // Compares the game clock itself, not the time since the routine began, so the condition
    // already holds if the clock is past 2.
    co_yield Until([] { return Time::Now() > 2; });
    Log::Info("After condition met");
}

UTask<> ThrowErrorAfterDelay() {
    co_await UTask<>::Delay(1);
    throw std::runtime_error("This is a test error");
}

// Not a coroutine, just a choice between two tasks. With `cancel` true, SlowOperation is not
// started at all.
UTask<> ConditionalOperation(bool cancel) { return cancel ? UTask<>::Break() : SlowOperation("Normal Operation", 1); }

UTask<UTask<>> TryOperation() {
    // True when the clock reads an exact multiple of two seconds: 4.0 leaves 0, while 4.5 leaves
    // 0.5.
    const bool conditionMet = std::fmod(Time::Now(), 2.0f) == 0;
    Log::Info("{}",
              conditionMet ? "Condition met, breaking operation" : "Condition not met, proceeding with operation");
    // The inner task is itself the result: awaiting TryOperation hands it over without waiting for
    // it.
    co_return ConditionalOperation(conditionMet);
}

}  // namespace

COMPONENT(UTaskExample, Component);

void UTaskExample::OnStart() {
    Log::Info("Starting UTaskExample...");
    RunAllExamples();
}

Detached UTaskExample::RunAllExamples() {
    try {
        co_await RunCancellationExample();
    } catch (const std::exception& error) {
        Log::Error("Error in examples: {}", error.what());
    }
}

UTask<> UTaskExample::RunCancellationExample() {
    Log::Info("Starting cancellation example...");
    const UTaskCancellationTokenSource first;
    Log::Info("Starting long running task with cancellation...");
    // The long task starts while the arguments are evaluated, before CancelSoon begins its delay.
    co_await CancelSoon(LongRunningTaskWithCancellation(first.Token()), first, "Canceling the task...",
                        "Task was successfully canceled!");

    Log::Info("\nTesting cancellation of running task...");
    // A new source is needed, because CancelSoon has canceled and disposed the first and neither
    // flag is ever reset.
    const UTaskCancellationTokenSource second;
    // SlowOperation takes no token, so WithCancellation links its task to one. The request comes
    // after about 2 of its 5 seconds.
    co_await CancelSoon(UTaskUtility::WithCancellation(SlowOperation("Cancellable Task", 5), second.Token()), second,
                        "Canceling the running task...", "Running task was successfully canceled!");
}

UTask<> UTaskExample::RunBasicExample() {
    Log::Info("Starting basic example...");
    Log::Info("Testing different wait syntaxes...");
    // These four waits add up to about 33.5 seconds: 1 + 2 + 0.5 + 30.
    co_await UTask<>::Wait(1);
    co_await UTaskUtility::Seconds(2);
    co_await UTaskUtility::Ms(500);
    co_await UTaskUtility::Minutes(0.5f);
    Log::Info("All waits completed!");

    Log::Info("Testing next frame...");
    co_await UTask<>::Next();
    Log::Info("Now we're on the next frame!");
    Log::Info("Testing fixed update...");
    co_await UTask<>::Fixed();
    Log::Info("After fixed update!");

    const auto flag = std::make_shared<bool>(false);
    Log::Info("Testing Until...");
    UTaskScheduler::Schedule([flag] { SetSoon(flag); });
    co_await UTask<>::Until([flag] { return *flag; });
    Log::Info("Flag was set!");
    Log::Info("Testing While...");
    // The flag is already true, so this condition is false from the first check.
    co_await UTask<>::While([flag] { return !*flag; });
    Log::Info("Flag remained set!");
    Log::Info("Basic example completed!");
}

UTask<> UTaskExample::RunGenericExample() {
    Log::Info("Starting generic example...");
    Log::Info("Got result: {}", co_await CalculateWithDelay());
}

UTask<> UTaskExample::RunParallelExample() {
    Log::Info("Starting parallel operations...");
    // The operations start as the list is built and overlap, so this takes about 3 seconds, not 6.
    co_await UTask<>::All({SlowOperation("Task 1", 1), SlowOperation("Task 2", 2), SlowOperation("Task 3", 3)});
    Log::Info("All parallel operations completed!");
}

UTask<> UTaskExample::RunCoroutineConversionExample() {
    Log::Info("Starting routine conversion example...");
    co_await UTaskUtility::ToUTask(WaitInEveryWay());
    Log::Info("Routine conversion completed!");
    // This is the engine's Seconds, which gives a Wait to convert. UTaskUtility::Seconds would
    // already give a task.
    co_await UTaskUtility::ToUTask(Seconds(1));
    Log::Info("Converted wait completed!");
}

UTask<> UTaskExample::RunSceneLoadExample() {
    Log::Info("Starting scene load example...");
    // The scene is loaded on top of itself under the same name, so the new roots are told apart by
    // comparing with this list.
    const List<Ref<Transform>> before = Scenes::Roots();
    const auto operation = Scenes::LoadAsync(Scenes::ActiveName(), Scenes::Mode::Additive);
    Log::Info("Waiting for scene to load...");
    co_await UTaskUtility::ToUTask(operation);
    const auto added = Scenes::Roots().Where([&](const auto& root) { return !before.Contains(root); });
    Log::Info("Scene loaded!");

    co_await UTask<>::Delay(1);
    Log::Info("Unloading scene...");
    for (const Ref<Transform>& root : added) {
        // A root may have been destroyed during the delay, so each reference is tested before use.
        if (root) Destroy(root->object);
    }
    co_await UTask<>::NextFrame();
    Log::Info("Scene unloaded!");
}

UTask<> UTaskExample::RunErrorHandlingExample() {
    Log::Info("Starting error handling example...");
    try {
        co_await ThrowErrorAfterDelay();
        Log::Info("This line will never be reached");
    } catch (const std::exception& error) {
        Log::Error("Caught error: {}", error.what());
    }
}

UTask<> UTaskExample::RunCustomYieldExample() {
    Log::Info("Starting custom yield example...");
    // ToUTask polls KeepWaiting and ends the task once it returns false.
    co_await UTaskUtility::ToUTask(std::make_shared<CustomTimedYield>(3));
    Log::Info("Custom yield completed!");
}

UTask<> UTaskExample::RunFixedUpdateExample() {
    Log::Info("Starting physics step example...");
    const auto manual = UTask<>::CreateManualTask();
    // The lambda keeps its running total in its own capture, hence `mutable`, and receives its own
    // action so that it can unregister itself. With a step of 0.02 seconds, for example, it runs
    // about 150 times.
    UTaskScheduler::SchedulePerFixedFrame([manual, elapsed = 0.0f](const Action& self) mutable {
        elapsed += Time::FixedDelta();
        Log::Info("Fixed Update: {:.2f} seconds", elapsed);
        if (elapsed < 3) return;
        // Without this the callback would keep running and logging on later physics steps, though
        // the task is done.
        UTaskScheduler::RemovePerFixedFrame(self);
        manual.TrySetResult();
    });
    co_await manual.Task();
    Log::Info("Physics step example completed!");
}

UTask<> UTaskExample::RunCanceledExample() {
    Log::Info("Starting Break example...");
    Log::Info("Testing direct Break...");
    try {
        // Break gives a canceled task, and awaiting it throws, so control goes straight to the
        // handler.
        co_await UTask<>::Break();
        Log::Info("This line will not be reached");
    } catch (const OperationCanceledError&) {
        Log::Info("Task was canceled as expected!");
    }

    Log::Info("Testing conditional Break...");
    try {
        co_await ConditionalOperation(true);
    } catch (const OperationCanceledError&) {
        Log::Info("Conditional operation was canceled!");
    }

    Log::Info("Testing error handling with Break...");
    co_await TryOperation();
    Log::Info("Operation completed or was canceled");
}

}  // namespace Korvath::Tasks::Examples
