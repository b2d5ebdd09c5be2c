#pragma once

#include "career/level/level_types.hpp"
#include "career/robbers/way_point_movement.hpp"

// A robber's task in the level: a waypoint made from the template "Tasks/<Robber>/<TaskName>".
class Task : public WayPoint {
public:
    TaskName taskName = TaskName::None;
    bool isIterative = false;
    List<Ref<GameObject>> objectsToEnableOnPlayButton;
    bool isStartTask = false;
    bool toggleBackgroundSounds = false;

    // Shows the task's objects of the objective screen's Continue.
    void StartTaskRoutine();
};

// Where one of a robber's tasks happens, and how it links to others.
class TaskMeta : public Component {
public:
    TaskName taskName = TaskName::None;
    TaskName previousTask = TaskName::None;
    TaskName nextTask = TaskName::None;
    bool isIterative = false;
    bool IsLevelStartTask = false;
};

// Chooses a robber's next task: the level's scripted ones in turn, random ones near the player between them.
class TaskManager : public Component {
public:
    float maxDistanceFromPlayer = 100;
    int taskNumber = 0;
    List<Ref<TaskMeta>> allTasksMeta;

    void SetTasksForLevel(const List<EnemyTasksInLevel>& tasks);
    // Creates the next task under this object and returns it.
    Ref<Task> GetNextTask();

private:
    void OnStart() override;
};

// How often each level has been played, across sessions, and the robber's difficulty that follows.
class EnemyAI : public Component {
public:
    int enemyAI_Level = 1;
    List<int> levelPlayIterations;  // one per level number, stored

    // Counts a play of the current level, up to 3.
    void IncreaseLevelPlayIterations();
};
