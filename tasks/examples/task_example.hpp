#pragma once

#include "engine/game.hpp"
#include "tasks/tasks.hpp"

namespace Korvath::Tasks::Examples {

// Shows cancellation when it starts. The other flows are there to be read and called.
class UTaskExample : public Component {
public:
    UTask<> RunCancellationExample();
    UTask<> RunBasicExample();
    UTask<> RunGenericExample();
    UTask<> RunParallelExample();
    UTask<> RunCoroutineConversionExample();
    UTask<> RunSceneLoadExample();
    UTask<> RunErrorHandlingExample();
    UTask<> RunCustomYieldExample();
    UTask<> RunFixedUpdateExample();
    UTask<> RunCanceledExample();

private:
    void OnStart() override;
    Detached RunAllExamples();
};

}  // namespace Korvath::Tasks::Examples
