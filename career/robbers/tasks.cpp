/*
 * Chooses and creates a robber's tasks one after another, and works out how hard the current level
 * should be. GetNextTask first follows a link from the last task, then looks for a scripted entry
 * with the next number, and only then draws at random. The choice travels through the shared
 * taskToSend, which the distance check reads, so it must be set before that check runs. EnemyAI
 * supplies the level that narrows the distance, from play counts it loads at the start and saves
 * when disabled.
 */
#include "career/robbers/tasks.hpp"

#include "career/core/player/player_controller.hpp"
#include "career/frontend/boosters.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "services/prefs/preference_manager.hpp"

void Task::OnCreate() {
    if (isStartTask && GameManager::Instance) GameManager::Instance->startTask = this;
}

void Task::OnEnable() {
    if (toggleBackgroundSounds && GameManager::Instance) GameManager::Instance->mhud->ToggleAmbienceSound(false);
}

void Task::StartTaskRoutine() {
    for (const auto& each : objectsToEnableOnPlayButton)
        if (each) each->SetActive(true);
}

void Task::OnWayPointReached() {
    WayPoint::OnWayPointReached();
    // The ambience that OnEnable turned off returns only after the task's own duration, counted
    // from arrival.
    if (toggleBackgroundSounds) Invoke(&Task::SoundEnabling, timeForDoingTask);
}

void Task::SoundEnabling() { GameManager::Instance->mhud->ToggleAmbienceSound(true); }

void TaskManager::OnStart() {
    trackOfDoneTasks.clear();
    if (!boostManager::instance) return;
    if (RobberName == "Parvo")
        boostManager::instance->taskManager_Parvo = this;
    else
        boostManager::instance->taskManager_Dunsk = this;
}

Ref<TaskMeta> TaskManager::Named(TaskName name) const {
    for (const auto& meta : allTasksMeta)
        if (meta && meta->taskName == name) return meta;
    return {};
}

// Differs from Named only when the catalogue holds a name twice: Named gives the first entry, this
// one the last.
Ref<TaskMeta> TaskManager::LastNamed(TaskName name) const {
    Ref<TaskMeta> found;
    for (const auto& meta : allTasksMeta)
        if (meta && meta->taskName == name) found = meta;
    return found;
}

Ref<TaskMeta> TaskManager::Scripted(int number) const {
    for (const auto& entry : specificTasksInLevel)
        if (entry.taskNumberInSequence == number) return Named(entry.taskName);
    return {};
}

bool TaskManager::IsScripted(TaskName name) const {
    for (const auto& entry : specificTasksInLevel)
        if (entry.taskName == name) return true;
    return false;
}

int TaskManager::GetTaskNumberInSequence(const Ref<Task>& task) const { return trackOfDoneTasks.IndexOf(task); }

bool TaskManager::CheckTaskExistInDone(const Ref<TaskMeta>& taskToCheck) const {
    // Entries are added when a task is handed out, so the one in progress counts as done too. An
    // entry whose task is gone is skipped.
    for (const auto& done : trackOfDoneTasks)
        if (done && done->taskName == taskToCheck->taskName) return true;
    return false;
}

namespace {

// Where the player is, when there is one.
std::optional<Vec3> PlayerPlace() {
    const auto& hub = GameManager::Instance;
    if (hub && hub->playerController) return hub->playerController->transform->Position();
    return std::nullopt;
}

}  // namespace

bool TaskManager::CheckTaskPrefNearPlayerOnAILevelBase() const {
    const auto& hub = GameManager::Instance;
    const int level = hub->enemyAI.HasIndex(0) && hub->enemyAI[0] ? hub->enemyAI[0]->enemyAI_Level : 1;
    const auto player = PlayerPlace();
    // Each AI level takes two units off the allowed distance: with a maximum of 30, level 5 allows
    // less than 20. Once the limit falls to zero or below, no task passes and Draw has to use its
    // fallback. Without a player every task passes.
    return !player || Distance(taskToSend->transform->Position(), *player) < maxDistanceFromPlayer - 2.0f * level;
}

// What may be drawn at random: unlinked, unscripted tasks that are not level openers; after a first task, not the one
// just done, nor a one-off already done.
bool TaskManager::Eligible(const Ref<TaskMeta>& meta, const Ref<Task>& last) const {
    if (!meta || IsScripted(meta->taskName) || meta->IsLevelStartTask) return false;
    if (meta->nextTask != TaskName::None || meta->previousTask != TaskName::None) return false;
    if (!last) return true;
    return meta->taskName != last->taskName && (meta->isIterative || !CheckTaskExistInDone(meta));
}

// A few random draws near the player; when they all fail, the eligible task nearest to him, wherever it is. The draws
// are made among the catalogue's tasks that are not level openers, so that giving a level an opening of its own
// leaves every other level's draws as they were.
Ref<TaskMeta> TaskManager::Draw(const Ref<Task>& last) {
    List<Ref<TaskMeta>> pool;
    for (const auto& meta : allTasksMeta)
        if (meta && !meta->IsLevelStartTask) pool.Add(meta);
    // Draws may repeat a task, so even a full round can miss one that would have passed; the
    // search below then looks at all of them.
    for (int draw = 0; draw < pool.Count(); ++draw) {
        taskToSend = pool[Random::Range(0, pool.Count())];
        if (Eligible(taskToSend, last) && CheckTaskPrefNearPlayerOnAILevelBase()) return taskToSend;
    }
    taskToSend = {};
    // With no player to measure from, the manager's own position takes his place.
    const Vec3 player = PlayerPlace().value_or(transform->Position());
    float nearest = INFINITY;
    for (const auto& meta : allTasksMeta) {
        if (!Eligible(meta, last)) continue;
        if (const float distance = Distance(meta->transform->Position(), player); distance < nearest) {
            nearest = distance;
            taskToSend = meta;
        }
    }
    return taskToSend;
}

Ref<Task> TaskManager::GetNextTask() {
    taskToSend = {};
    const Ref<Task> last = trackOfDoneTasks.empty() ? Ref<Task>() : trackOfDoneTasks.back();
    if (last) {
        const auto current = LastNamed(last->taskName);
        if (current && current->nextTask != TaskName::None) taskToSend = Named(current->nextTask);
    }
    // A linked follow-up does not use up a number. If task 3 leads to another, that one is still
    // part of 3, and the script is next asked for 4.
    const bool counted = !taskToSend;
    if (counted) {
        ++taskNumber;
        taskToSend = Scripted(taskNumber);
        // The result is left in taskToSend, which stays empty when nothing is eligible.
        if (!taskToSend) Draw(last);
        // A chain is entered at its start, unless that start was just played. A start missing from the catalogue
        // leaves the task itself.
        if (taskToSend && taskToSend->previousTask != TaskName::None &&
            (!last || taskToSend->previousTask != last->taskName))
            if (const auto start = Named(taskToSend->previousTask)) taskToSend = start;
    }
    // When nothing can be given, the next ask counts as this one.
    if (!taskToSend) {
        // Takes back the increment only if one was made, since counted converts to 1 or 0.
        taskNumber -= counted;
        return {};
    }
    const std::string path = fmt::format("Tasks/{}/{}", RobberName, EnumName(taskToSend->taskName));
    const auto made = Resources::TryLoad<Task>(path);
    if (!made) {
        Log::Warning("{} has no task template {}", Describe(), path);
        // As above, the number is given back, so a scripted entry is tried again on the next ask
        // and not passed over.
        taskNumber -= counted;
        taskToSend = {};
        return {};
    }
    const Ref<Task> task = Instantiate(made, made->transform->Position(), made->transform->Rotation(), transform);
    trackOfDoneTasks.Add(task);
    return task;
}

void EnemyAI::OnStart() {
    // The level depends on the play counts, so they have to be loaded first.
    Load();
    CalculateEnemyAiLevel();
}

// A record that cannot be read is taken as no plays at all.
void EnemyAI::Load() {
    levelPlayIterations.clear();
    const std::string stored = PreferenceManager::GetTrackOfLevelPlayIterations();
    if (stored.empty()) {
        levelPlayIterations.assign(Constant::totalNumberOfLevels, 0);
        PreferenceManager::SetTrackOfLevelPlayIterations(ToJson(levelPlayIterations));
        return;
    }
    levelPlayIterations = FromJson<List<int>>(stored).value_or(List<int>());
    for (int& plays : levelPlayIterations) plays = Clamp(plays, 0, kMostPlays);
    // A record from fewer levels is padded with zeros, and an unreadable one becomes all zeros
    // this way; a longer one keeps its extra entries.
    if (levelPlayIterations.Count() < Constant::totalNumberOfLevels)
        levelPlayIterations.resize(Constant::totalNumberOfLevels, 0);
}

int EnemyAI::PlaysOfCurrentLevel() const {
    const int index = Constant::CurrLevel - 1;
    return levelPlayIterations.HasIndex(index) ? levelPlayIterations[index] : 0;
}

void EnemyAI::CalculateEnemyAiLevel() {
    const int level = Constant::CurrLevel;
    const int unlocked = PreferenceManager::getLevelLockingIndexEP(Constant::currentEpisode);
    // Replays and progress beyond this level make it harder: level 5 with 2 plays and 11 unlocked
    // gives 5 + 2 + 6 / 2 = 10. The division drops the remainder, so being one level ahead adds
    // nothing.
    enemyAI_Level = level + PlaysOfCurrentLevel() + (unlocked - level) / 2;
}

// Changes only the count; enemyAI_Level keeps its value until it is calculated again.
void EnemyAI::IncreaseLevelPlayIterations() {
    const int index = Constant::CurrLevel - 1;
    if (levelPlayIterations.HasIndex(index) && levelPlayIterations[index] < kMostPlays) ++levelPlayIterations[index];
}

void EnemyAI::OnDisable() {
    // An empty list means nothing was loaded, and saving it would wipe the stored counts.
    if (!levelPlayIterations.empty()) PreferenceManager::SetTrackOfLevelPlayIterations(ToJson(levelPlayIterations));
}

COMPONENT(TaskMeta, Component, FIELDS(taskName, previousTask, nextTask, isIterative, IsLevelStartTask));
COMPONENT(Task, WayPoint,
          FIELDS(taskName, isIterative, objectsToEnableOnPlayButton, isStartTask, toggleBackgroundSounds),
          ACTIONS(StartTaskRoutine, SoundEnabling));
COMPONENT(TaskManager, Component,
          FIELDS(maxDistanceFromPlayer, taskNumber, allTasksMeta, specificTasksInLevel, trackOfDoneTasks, taskToSend,
                 RobberName));
COMPONENT(EnemyAI, Component, FIELDS(itemsCanObserved, enemyAI_Level, levelPlayIterations),
          ACTIONS(IncreaseLevelPlayIterations));
