#include "career/robbers/tasks.hpp"

void Task::StartTaskRoutine() {}
void TaskManager::OnStart() {}
void TaskManager::SetTasksForLevel(const List<EnemyTasksInLevel>&) {}
Ref<Task> TaskManager::GetNextTask() { return nullptr; }
void EnemyAI::IncreaseLevelPlayIterations() {}

COMPONENT(Task, WayPoint,
          FIELDS(taskName, isIterative, objectsToEnableOnPlayButton, isStartTask, toggleBackgroundSounds),
          ACTIONS(StartTaskRoutine));
COMPONENT(TaskMeta, Component, FIELDS(taskName, previousTask, nextTask, isIterative, IsLevelStartTask));
COMPONENT(TaskManager, Component, FIELDS(maxDistanceFromPlayer, allTasksMeta));
COMPONENT(EnemyAI, Component, FIELDS(enemyAI_Level));
