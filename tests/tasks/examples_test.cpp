#include "tasks/examples/task_example.hpp"
#include "tests/support/scene.hpp"

namespace {

using namespace Korvath::Tasks;
using Examples::UTaskExample;

void ExpectLogged(const std::function<void()>& run, const std::vector<std::string>& inOrder) {
    testing::internal::CaptureStderr();
    run();
    const std::string log = testing::internal::GetCapturedStderr();
    size_t place = 0;
    for (const std::string& line : inOrder) {
        place = log.find(line, place);
        ASSERT_NE(place, std::string::npos) << "'" << line << "' is missing from:\n" << log;
    }
}

void ExpectSceneLogs(std::string_view component, const std::vector<std::string>& inOrder) {
    const auto run = [&] {
        LoadTestScene(fmt::format("- {{name: Sample, Korvath.Tasks.Examples.{}}}", component));
        StepSeconds(10);
    };
    ExpectLogged(run, inOrder);
}

TEST(TaskExamples, TheThreeComponentsRunToTheirEnds) {
    ExpectSceneLogs("UTaskCoroutineComparison: {}",
                    {"[UTask] Data processed!", "[UTask] Operation 3 completed", "[UTask] Operation 2 completed",
                     "[Routine] Example completed!", "[UTask] Example completed!"});
    ExpectSceneLogs("UTaskDependencyExample: {dependencyObject: .}",
                    {"object still exists", "component still exists", "canceled because the object was destroyed"});
    ExpectSceneLogs("UTaskDependencyExample: {}", {"Error in examples: Dependency object cannot be null"});
    ExpectSceneLogs("UTaskExample: {}",
                    {"Working... 2/10", "Canceling the task...", "Task was successfully canceled!",
                     "Running task was successfully canceled!", "Cancellable Task completed after 5 seconds"});
}

TEST(TaskExamples, TheFurtherFlowsRunToTheirEnds) {
    const std::pair<UTask<> (UTaskExample::*)(), std::vector<std::string>> flows[] = {
        {&UTaskExample::RunBasicExample, {"Flag was set!", "Basic example completed!"}},
        {&UTaskExample::RunGenericExample, {"Got result: 42"}},
        {&UTaskExample::RunParallelExample, {"Task 3 completed", "All parallel operations completed!"}},
        {&UTaskExample::RunCoroutineConversionExample, {"After condition met", "Converted wait completed!"}},
        {&UTaskExample::RunSceneLoadExample, {"Scene loaded!", "Scene unloaded!"}},
        {&UTaskExample::RunErrorHandlingExample, {"Caught error: This is a test error"}},
        {&UTaskExample::RunCustomYieldExample, {"Custom yield completed!"}},
        {&UTaskExample::RunFixedUpdateExample, {"Fixed Update: 3.00 seconds", "example completed!"}},
        {&UTaskExample::RunCanceledExample, {"as expected!", "operation was canceled!", "completed or was canceled"}},
    };
    LoadTestScene("- {name: Sample, Korvath.Tasks.Examples.UTaskExample: {enabled: false}}");
    const auto sample = ComponentOf<UTaskExample>("Sample");
    for (const auto& [flow, lines] : flows) {
        const auto run = [&] {
            const UTask<> task = (*sample.*flow)();
            for (int second = 0; second < 40 && !task.IsCompleted(); ++second) StepSeconds(1);
        };
        ExpectLogged(run, lines);
    }
    EXPECT_EQ(FindAll<UTaskExample>().Count(), 1);
}

}  // namespace
