#pragma once

#include "tasks/action.hpp"

// Runs callbacks on the main thread, from a kept object that the first scheduling call creates. That first call must be
// made on the main thread; after it any thread may call. Once the application quits, nothing is scheduled any more.
// A callback that throws is counted as a fault, and does not run again.
namespace Korvath::Tasks::UTaskScheduler {

// One slot stays empty, so one callback fewer can wait.
constexpr int RING_BUFFER_SIZE = 1024;

// Runs once, in a later frame pass.
void Schedule(Action action);

// Equal actions count as one. A change made during a pass counts from the next.
void SchedulePerFrame(Action action);
bool RemovePerFrame(const Action& action);
void ClearPerFrameActions();

void SchedulePerFixedFrame(Action action);
bool RemovePerFixedFrame(const Action& action);
void ClearPerFixedFrameActions();

}  // namespace Korvath::Tasks::UTaskScheduler
