/*
 * Performs the same timed steps as an engine routine, which yields waits, and as a detached
 * coroutine, which awaits tasks. Both start in OnStart and then take turns, since neither blocks
 * while it waits. Public flags choose the versions and the steps, and both versions use the one
 * `condition_` field for their last step. With all steps on, a version takes about 8.5 seconds: 1
 * + 1.5 + 3 + 1 + 2.
 */
#include "engine/game.hpp"
#include "tasks/tasks.hpp"

namespace Korvath::Tasks::Examples {

// Goes through the same steps twice, side by side: as engine routines and as tasks.
class UTaskCoroutineComparison : public Component {
public:
    // The step flags are read when their step is reached, so a change during a run still affects
    // the steps ahead.
    bool runBasicDelayComparison = true;
    bool runSequentialOperationsComparison = true;
    bool runParallelOperationsComparison = true;
    bool runErrorHandlingComparison = true;
    bool runConditionalWaitingComparison = true;
    bool runCoroutineVersion = true;
    bool runUTaskVersion = true;

private:
    // Pairs of an id and a duration in seconds. Run side by side they take about 3 seconds, not 6,
    // and finish in the order 3, 1, 2.
    static constexpr std::pair<int, float> kOperations[] = {{1, 2}, {2, 3}, {3, 1}};

    void OnStart() override {
        if (runCoroutineVersion) Run(RunAsRoutine());
        // A detached coroutine starts at the call, so its first lines are logged before OnStart
        // returns.
        if (runUTaskVersion) RunAsTask();
    }

    Routine RunAsRoutine() {
        Log::Info("[Routine] Starting example...");
        if (runBasicDelayComparison) co_yield Work("Waiting for 1 second...", 1, "Delay completed!");
        if (runSequentialOperationsComparison) {
            co_yield Work("Loading data...", 1, "Data loaded!");
            co_yield Work("Processing data...", 0.5f, "Data processed!");
        }
        if (runParallelOperationsComparison) {
            std::vector<RoutineHandle> running;
            for (const auto& [id, duration] : kOperations) {
                // All three are started before any is waited for. Yielding inside this loop would
                // run them one after another.
                running.push_back(Run(Work(fmt::format("Starting operation {}", id), duration,
                                           fmt::format("Operation {} completed", id))));
            }
            for (const RoutineHandle& operation : running) co_yield operation;
            Log::Info("[Routine] All parallel operations completed!");
        }
        if (runErrorHandlingComparison) {
            co_yield Seconds(1);
            // Nothing is thrown here: the draw merely picks the word, with 0.5 itself counting as
            // success, as in TryOperationUTask.
            Log::Info("[Routine] Operation {}", Random::Value() >= 0.5f ? "succeeded" : "failed");
        }
        if (runConditionalWaitingComparison) {
            // Cleared before the setter starts, so that a true left by an earlier run does not end
            // the wait at once.
            condition_ = false;
            Run(SetConditionAfterDelay());
            co_yield Until([this] { return condition_; });
            Log::Info("[Routine] Condition met!");
        }
        Log::Info("[Routine] Example completed!");
    }

    // The strings are taken by value because the frame needs them after the wait, when the
    // caller's temporaries are gone.
    static Routine Work(std::string before, float duration, std::string after) {
        Log::Info("[Routine] {}", before);
        co_yield Seconds(duration);
        Log::Info("[Routine] {}", after);
    }

    Routine SetConditionAfterDelay() {
        co_yield Seconds(2);
        condition_ = true;
    }

    // Nobody awaits this coroutine, so the outer handler logs what its steps throw. That includes
    // a cancellation, which is a std::exception as well.
    Detached RunAsTask() {
        try {
            Log::Info("[UTask] Starting example...");
            if (runBasicDelayComparison) {
                Log::Info("[UTask] Waiting for 1 second...");
                co_await UTask<>::Delay(1);
                Log::Info("[UTask] Delay completed!");
            }
            if (runSequentialOperationsComparison) {
                co_await LoadDataUTask();
                co_await ProcessDataUTask();
            }
            if (runParallelOperationsComparison) {
                std::vector<UTask<>> running;
                // Each call runs up to its delay, so the three starting lines are logged before
                // All is called.
                for (const auto& [id, duration] : kOperations) running.push_back(ParallelOperationUTask(id, duration));
                co_await UTask<>::All(running);
                Log::Info("[UTask] All parallel operations completed!");
            }
            if (runErrorHandlingComparison) {
                // This handler takes runtime errors, such as the random failure. Other exceptions
                // go on to the outer handler and end the run.
                try {
                    co_await TryOperationUTask();
                    Log::Info("[UTask] Operation succeeded");
                } catch (const std::runtime_error& error) {
                    Log::Info("[UTask] Operation failed: {}", error.what());
                }
            }
            if (runConditionalWaitingComparison) {
                condition_ = false;
                // The returned task is not awaited; its effect is seen through `condition_`, about
                // 2 seconds later.
                SetConditionAfterDelayUTask();
                // Capturing is fine here, since this lambda is a plain predicate and not a
                // coroutine.
                co_await UTask<>::WaitUntil([this] { return condition_; });
                Log::Info("[UTask] Condition met!");
            }
            Log::Info("[UTask] Example completed!");
        } catch (const std::exception& error) {
            Log::Error("[UTask] Error in example: {}", error.what());
        }
    }

    UTask<> LoadDataUTask() {
        Log::Info("[UTask] Loading data...");
        co_await UTask<>::Delay(1);
        Log::Info("[UTask] Data loaded!");
    }

    UTask<> ProcessDataUTask() {
        Log::Info("[UTask] Processing data...");
        co_await UTask<>::Delay(0.5f);
        Log::Info("[UTask] Data processed!");
    }

    UTask<> ParallelOperationUTask(int id, float duration) {
        Log::Info("[UTask] Starting operation {}", id);
        co_await UTask<>::Delay(duration);
        Log::Info("[UTask] Operation {} completed", id);
    }

    UTask<> TryOperationUTask() {
        co_await UTask<>::Delay(1);
        // The exception is stored in the task and comes out at the caller's co_await. A draw of
        // 0.49 fails, one of 0.5 does not.
        if (Random::Value() < 0.5f) throw std::runtime_error("Random failure");
    }

    UTask<> SetConditionAfterDelayUTask() {
        co_await UTask<>::Delay(2);
        condition_ = true;
    }

    bool condition_ = false;
};
COMPONENT(UTaskCoroutineComparison, Component,
          FIELDS(runBasicDelayComparison, runSequentialOperationsComparison, runParallelOperationsComparison,
                 runErrorHandlingComparison, runConditionalWaitingComparison, runCoroutineVersion, runUTaskVersion));

}  // namespace Korvath::Tasks::Examples
