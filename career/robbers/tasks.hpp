#pragma once

#include "career/level/level_types.hpp"
#include "career/robbers/way_point_movement.hpp"

// A task in a robber's catalogue, on a marker at the spot where it happens. Linked tasks form a chain that is always
// played from its start.
class TaskMeta : public Component {
public:
    TaskName taskName = TaskName::None;
    TaskName previousTask = TaskName::None;
    TaskName nextTask = TaskName::None;
    bool isIterative = false;       // may be done again in one level
    bool IsLevelStartTask = false;  // never drawn at random
};

// A task point, made from the template "Tasks/<Robber>/<TaskName>" when the robber is given the task.
class Task : public WayPoint {
public:
    TaskName taskName = TaskName::None;
    bool isIterative = false;
    List<Ref<GameObject>> objectsToEnableOnPlayButton;
    bool isStartTask = false;
    bool toggleBackgroundSounds = false;

    void StartTaskRoutine();
    void OnWayPointReached() override;
    void SoundEnabling();

private:
    void OnCreate() override;
    void OnEnable() override;
};

// Chooses what a robber does next: the level's script first, chains in order, and otherwise a random unlinked task
// close enough to the player. Each pick is made from its template and placed in the level.
class TaskManager : public Component {
public:
    float maxDistanceFromPlayer = 100;
    int taskNumber = 0;  // picks that were not chain successors
    List<Ref<TaskMeta>> allTasksMeta;
    List<EnemyTasksInLevel> specificTasksInLevel;
    List<Ref<Task>> trackOfDoneTasks;  // every task given this level; the last is the current one
    Ref<TaskMeta> taskToSend;
    std::string RobberName = "Parvo";

    void SetLevelSpecificTasks(List<EnemyTasksInLevel> tasks) { specificTasksInLevel = std::move(tasks); }
    void SetTasksForLevel(const List<EnemyTasksInLevel>& tasks) { specificTasksInLevel = tasks; }
    // The next task, or none when no task can be given now (the patrol then asks again).
    Ref<Task> GetNextTask();
    int GetTaskNumberInSequence(const Ref<Task>& task) const;
    bool CheckTaskExistInDone(const Ref<TaskMeta>& taskToCheck) const;
    bool CheckTaskPrefNearPlayerOnAILevelBase() const;

private:
    void OnStart() override;
    Ref<TaskMeta> Named(TaskName name) const;
    Ref<TaskMeta> LastNamed(TaskName name) const;
    Ref<TaskMeta> Scripted(int number) const;
    bool IsScripted(TaskName name) const;
    bool Eligible(const Ref<TaskMeta>& meta, const Ref<Task>& last) const;
    Ref<TaskMeta> Draw(const Ref<Task>& last);
};

// Counts, across sessions, how often each level number has been played (at most 3), and turns that into the robber's
// difficulty.
class EnemyAI : public Component {
public:
    static constexpr int kMostPlays = 3;

    List<ItemName> itemsCanObserved;
    int enemyAI_Level = 1;
    List<int> levelPlayIterations;  // entry i for level number i + 1

    void CalculateEnemyAiLevel();
    void IncreaseLevelPlayIterations();
    void FillEnemyObservedItemDetails() {}
    // The earlier plays of the current level number; 0 for a level outside the record.
    int PlaysOfCurrentLevel() const;

private:
    void OnStart() override;
    void OnDisable() override;
    void Load();
};
