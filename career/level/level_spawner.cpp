/*
 * Turns the current episode's catalogue entry into a playing level: picks a variant, gets its
 * template, places the player and the robbers, and hands out tasks, hints and instructions. The
 * level number is settled on creation, the stored entrances are read on start just before the
 * level is built, and they are written back when the component is disabled. Building has two
 * steps, because doors and windows are locked a moment after the template is in place. That second
 * step uses the entrances of earlier plays against the player, more strongly the more often the
 * level was played.
 */
#include "career/level/level_spawner.hpp"

#include "career/core/doors.hpp"
#include "career/core/locks.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/dlc_handler.hpp"
#include "career/frontend/episodes.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/house_setup.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/robbers/assistant.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/tasks.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"

namespace {

// Each entry that reads as a record of that kind; the rest are passed over.
template <class Record>
List<Record> ReadRecords(std::string_view text) {
    List<Record> records;
    // An empty store is an ordinary state, so it gives an empty list without going through the
    // parser.
    if (text.empty()) return records;
    content::Node list;
    // Text that does not parse costs only the remembered entrances; the fault must not reach
    // OnStart, which still has the level to build.
    try {
        list = content::ParseJson(text);
    } catch (const Fault&) {
        return records;
    }
    if (!list.IsList()) return records;
    for (const content::Node& item : list.Items()) {
        // The try stands inside the loop so that one bad entry does not end the reading: of three
        // entries with a damaged second, the first and third are kept.
        try {
            records.Add(content::ReadAs<Record>(item, {.stored = true}));
        } catch (const Fault&) {
        }
    }
    return records;
}

// A stored number can lie outside the enum, so it is compared as an int: 0 to 2 pass, -1 and 3 do
// not.
bool IsColour(doorKeyColor colour) { return static_cast<int>(colour) >= 0 && static_cast<int>(colour) <= 2; }

}  // namespace

const List<LevelsList>& LevelSpawner::getLevels() { return EpisodeMetaManager::GetLevels(Constant::currentEpisode); }

// Levels count from 1 and the list from 0, so level 1 reads entry 0, while level 0 or a level past
// the end gives null. The result points into the catalogue's own list and must not be deleted.
const LevelsList* LevelSpawner::CurrentEntry() {
    const List<LevelsList>& levels = getLevels();
    return levels.HasIndex(currentLevel - 1) ? &levels[currentLevel - 1] : nullptr;
}

bool LevelSpawner::IsCurrentLevelTutorial() const {
    const LevelsList* entry = CurrentEntry();
    return entry && entry->isTutorialLevel;
}

List<DoorLockInfo> LevelSpawner::ReadDoorEntrances(std::string_view text) {
    List<DoorLockInfo> doors = ReadRecords<DoorLockInfo>(text);
    // Only the lower end of the index is tested, since the number of doors in the house is not
    // known at this point.
    std::erase_if(doors, [](const DoorLockInfo& door) { return door.doorIndex < 0 || !IsColour(door.doorkeyColor); });
    return doors;
}

List<WindowLockInfo> LevelSpawner::ReadWindowEntrances(std::string_view text) {
    List<WindowLockInfo> windows = ReadRecords<WindowLockInfo>(text);
    std::erase_if(windows, [](const WindowLockInfo& window) { return window.windowIndex < 0; });
    return windows;
}

// The level's own entry wins over a remembered one with the same index, colour and trap flag
// included. Locks {2 RED} with entrances {2 BLUE, 5 GREEN} become {2 RED, 5 GREEN}. The search
// covers entries just added, so a door repeated among the entrances also goes in once.
void LevelSpawner::AddEntrances(List<DoorLockInfo>& locks, const List<DoorLockInfo>& entrances) {
    for (const DoorLockInfo& door : entrances)
        if (std::ranges::find(locks, door.doorIndex, &DoorLockInfo::doorIndex) == locks.end()) locks.Add(door);
}

void LevelSpawner::AddEntrances(List<WindowLockInfo>& locks, const List<WindowLockInfo>& entrances) {
    for (const WindowLockInfo& window : entrances)
        if (std::ranges::find(locks, window.windowIndex, &WindowLockInfo::windowIndex) == locks.end())
            locks.Add(window);
}

// Needs an entry with at least one name; CreateLevel turns away an empty one before calling. Name
// 0 of a tutorial entry is the tutorial itself, and the other variants start at `first`.
int LevelSpawner::ChooseVariant(const LevelsList& entry, int level, bool tutorialPlayed) {
    const int count = entry.levelNames.Count();
    if (entry.isTutorialLevel && !tutorialPlayed) return 0;
    const int first = entry.isTutorialLevel ? 1 : 0;
    // A tutorial entry with a single name has count 1 and first 1, so a replay gets index 0, the
    // tutorial again.
    if (count <= first) return count - 1;
    if (entry.hasEasyVariant) {
        // The difficulty is shifted past the tutorial and held to the last name. With four names
        // in a tutorial entry, difficulty 1 gives index 2 and difficulty 5 gives 3. A level
        // without a listed difficulty counts as 0.
        const auto& difficulties = CentralVariables::allLevelDifficulty;
        const int difficulty = difficulties.HasIndex(level - 1) ? static_cast<int>(difficulties[level - 1]) : 0;
        return std::clamp(difficulty + first, first, count - 1);
    }
    // `count` is one past the last index, so this relies on Range leaving its upper end out.
    return Random::Range(first, count);
}

void LevelSpawner::OnCreate() {
    Constant::LevelVariant = "";
    // A replay request is used up here: it is cleared so that the next start follows CurrLevel
    // again. Both level numbers are set together because later code reads now one, now the other.
    if (Constant::ReplayLevel > 0) {
        currentLevel = Constant::CurrLevel = Constant::ReplayLevel;
        Constant::ReplayLevel = 0;
    } else {
        currentLevel = Constant::CurrLevel;
    }
}

void LevelSpawner::OnStart() {
    // Both lists have to be filled before CreateLevel, whose delayed locking step works from them.
    doorsUsedForPlayerEnterance = ReadDoorEntrances(PreferenceManager::GetDoorsUsedForPlayerEnterance());
    windowsUsedForPlayerEnterance = ReadWindowEntrances(PreferenceManager::GetWindowsUsedForPlayerEnterance());
    ToggleEnergyDrinks(false);  // energy is unlimited
    CreateLevel();
}

void LevelSpawner::OnDisable() {
    Constant::DebuggingLog("Start Data saving....");
    // The whole lists replace the stored ones, so entries dropped while reading also leave the
    // store.
    PreferenceManager::SetDoorsUsedForPlayerEnterance(ToJson(doorsUsedForPlayerEnterance));
    PreferenceManager::SetWindowsUsedForPlayerEnterance(ToJson(windowsUsedForPlayerEnterance));
    Constant::DebuggingLog("Data saved successfully.");
}

void LevelSpawner::CreateLevel() {
    const LevelsList* entry = CurrentEntry();
    if (!entry || entry->levelNames.empty()) {
        Constant::LogError(fmt::format("episode {} has no level {}", Constant::currentEpisode, currentLevel));
        return;
    }
    // The played flag is kept under the level number less 1, the same key that
    // CheckForTutorialLevel writes.
    const bool firstTutorialPlay =
        entry->isTutorialLevel && !PreferenceManager::IsTutorialLevelPlayed(currentLevel - 1);
    const int index = ChooseVariant(*entry, currentLevel, !firstTutorialPlay);
    if (!firstTutorialPlay) levelVariationNum = index;
    const std::string& name = entry->levelNames[index];
    isDLC = entry->isFromDLC;
    if (isDLC) {
        // For episode 3, level 2 the films are named Ep3Lvl2Start, Ep3Lvl2Success and Ep3Lvl2Fail.
        // This branch does not call InitLevel itself, so currentLevelObject may still be none
        // further down and is tested there.
        if (DLCHandler* chapters = DLCHandler::Instance.Pointer()) {
            // A chapter's films are saved from its bundle before the level that plays them is built.
            if (chapters->isCurrentChapterFromDLC(Constant::currentEpisode) && Constant::isVideoBaseChapter)
                for (const char* kind : {"Start", "Success", "Fail"})
                    chapters->GetSaveVideo(
                        fmt::format("Ep{}Lvl{}{}", Constant::currentEpisode, Constant::CurrLevel, kind));
            chapters->GetLevel(name);
        }
    } else {
        InitLevel(Resources::Load<GameObject>("Levels/" + name));
        // The level is copied into the scene once: its template would otherwise stay for the rest of the run.
        Resources::Release("Levels/" + name);
    }
    // On the first play of a tutorial the marked doors are left as they are.
    if (!firstTutorialPlay) LockCurrentMarkedDoors();
    // A level with a context queue opens with the queue's instruction 0; the HUD's manager is the
    // fallback.
    if (currentLevelObject && currentLevelObject->giveInstructionInStart) {
        if (currentLevelObject->contextQueue)
            currentLevelObject->contextQueue->RevealInstruction(0);
        else if (HUD::Instance && HUD::Instance->instructionManager)
            HUD::Instance->instructionManager->ShowNextInstruction(0);
    }
}

void LevelSpawner::InitLevel(Ref<GameObject> levelTemplate) {
    const Ref<GameObject> level = Instantiate(levelTemplate);
    currentLevelObject = level->Get<LevelData>();
    // Without level data there is nothing to place or to lock, so this returns before the locking
    // step is scheduled.
    if (!currentLevelObject) {
        Constant::LogError(fmt::format("the level {} has no level data", level->name));
        return;
    }
    LevelData& data = *currentLevelObject;
    // The level's instructions have to be in the manager before instruction 0 is shown below.
    if (HUD::Instance && HUD::Instance->instructionManager)
        HUD::Instance->instructionManager->SetInstructions(data.Instructions);
    if (GameManager::Instance && GameManager::Instance->hintManager)
        GameManager::Instance->hintManager->ReplaceContextualHints(data.contexualHints);
    data.StartObjectManipulation();
    GameManager* hub = GameManager::Instance.Pointer();
    if (hub && hub->assistant) hub->assistant->skipCinematicWaitTime = static_cast<float>(data.skipCinematicWaitTime);
    if (HUD::Instance) HUD::Instance->ShowAssistant();
    if (hub) {
        // Index i ties together a robber, its mover, its controller, its start position and its
        // animator. The lists may differ in length: a missing partner skips only its own step, and
        // an empty robber slot skips the whole turn.
        for (int i = 0; i < hub->neighbor.Count(); ++i) {
            const Ref<GameObject> robber = hub->neighbor[i];
            if (!robber) continue;
            const Ref<WayPointMovement> mover =
                hub->wayPointMovement.HasIndex(i) ? hub->wayPointMovement[i] : Ref<WayPointMovement>();
            if (mover) mover->remainingTimeValue = data.remainingTimeValueForMovingToPlayer;
            // The pose is set before the robber is activated, so whatever runs on activation finds
            // it at its start position.
            if (data.NeighbourStartPosition.HasIndex(i) && data.NeighbourStartPosition[i])
                robber->transform->SetPose(data.NeighbourStartPosition[i]->Position(),
                                           data.NeighbourStartPosition[i]->Rotation());
            robber->SetActive(true);
            if (data.isBotMode && mover) {
                mover->isGhost = true;
                if (mover->navAgent) mover->navAgent->speed = data.EnemySpeed;
                mover->maxDistanceFromPLayer = data.DistanceFromPlayerForRandomMovement;
            }
            const Ref<NeighbourController> controller =
                hub->neighbourController.HasIndex(i) ? hub->neighbourController[i] : Ref<NeighbourController>();
            if (controller && controller->EnemyAnimator && data.animatorForLevel.HasIndex(i) &&
                data.animatorForLevel[i])
                controller->EnemyAnimator->controller = data.animatorForLevel[i];
        }
        if (hub->playerController && data.PlayerStartPosition)
            hub->playerController->object->transform->SetPose(data.PlayerStartPosition->Position(),
                                                              data.PlayerStartPosition->Rotation());
    }
    if (data.giveInstructionInStart && HUD::Instance && HUD::Instance->instructionManager)
        HUD::Instance->instructionManager->ShowNextInstruction(0);
    if (hub) {
        // List 0 goes to controller 0 and list 1 to controller 1; a further robber gets no
        // scripted tasks here. The array holds pointers, so choosing a list copies nothing.
        const List<EnemyTasksInLevel>* tasks[] = {&data.ParvoTasksInLevels, &data.DunskTasksInLevels};
        for (int i = 0; i < 2 && i < hub->neighbourController.Count(); ++i)
            if (hub->neighbourController[i]) hub->neighbourController[i]->SetEnemyTasksForLevel(*tasks[i], 0);
    }
    Constant::LogProgressionEvent(ProgressionStatus::Start, Constant::World, Constant::Point,
                                  fmt::format("{}{}{}", Constant::Phase, Constant::CurrLevel, Constant::LevelVariant));
    // Closets are locked at once, unlike the doors and windows, which wait for the delayed step.
    if (hub && hub->chockeyLockManager) hub->chockeyLockManager->LockChockeys(data.chockeysToLock);
    Invoke(&LevelSpawner::TaskToDoWithDelayAfterLevelSpawn, 1.5f);
}

void LevelSpawner::TaskToDoWithDelayAfterLevelSpawn() {
    // The very first level gets no locks or traps from this step.
    if (Constant::currentEpisode == 1 && Constant::CurrLevel == 1) return;
    GameManager* hub = GameManager::Instance.Pointer();
    if (!hub || !currentLevelObject) return;
    LevelData& data = *currentLevelObject;
    // Robber 0's counter stands for the level; it stays 0 when there is no such robber or no count
    // for this level.
    int plays = 0;
    if (!hub->enemyAI.empty() && hub->enemyAI[0]) {
        const List<int>& counts = hub->enemyAI[0]->levelPlayIterations;
        if (counts.HasIndex(Constant::CurrLevel - 1)) plays = counts[Constant::CurrLevel - 1];
    }
    // An earlier entrance gets a trap from play count 1 and a lock as well from 3. A door used
    // before is thus only trapped at count 2, but trapped and locked at count 3.
    if (plays >= 1) {
        if (!doorsUsedForPlayerEnterance.empty()) {
            if (plays >= 3) AddEntrances(data.doorsToLock, doorsUsedForPlayerEnterance);
            if (hub->doorLockManager) hub->doorLockManager->PlaceTrapsNearDoors(doorsUsedForPlayerEnterance);
        }
        if (!windowsUsedForPlayerEnterance.empty()) {
            if (plays >= 3) AddEntrances(data.windowsToLock, windowsUsedForPlayerEnterance);
            if (hub->windowLockManager) hub->windowLockManager->PlaceTrapsNearWindows(windowsUsedForPlayerEnterance);
        }
    }
    // Locking follows the additions above, since these lists now hold the remembered entrances
    // too.
    if (hub->doorLockManager) hub->doorLockManager->LockDoors(data.doorsToLock);
    if (hub->windowLockManager) hub->windowLockManager->LockWindows(data.windowsToLock);
    // Comes last, so that a door the catalogue entry marks ends up unlocked even if the lists
    // above locked it.
    DisableCurrentMarkedDoors();
}

void LevelSpawner::CheckForTutorialLevel() {
    // Once this is stored, ChooseVariant passes over name 0 whenever the entry has other names.
    if (IsCurrentLevelTutorial()) PreferenceManager::SetTutorialLevelPlayed(currentLevel - 1);
}

void LevelSpawner::DisableCurrentMarkedDoors() {
    if (const LevelsList* entry = CurrentEntry()) entry->DisableLockedDoors();
}

void LevelSpawner::LockCurrentMarkedDoors() {
    if (const LevelsList* entry = CurrentEntry()) entry->LockDoors();
}

void LevelSpawner::ToggleEnergyDrinks(bool shown) {
    if (energyDrinks) energyDrinks->SetActive(shown);
}

COMPONENT(LevelSpawner, Component, FIELDS(energyDrinks),
          ACTIONS(TaskToDoWithDelayAfterLevelSpawn, DisableCurrentMarkedDoors, LockCurrentMarkedDoors), ORDER(-40));
