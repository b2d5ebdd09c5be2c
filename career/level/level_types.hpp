#pragma once

#include "career/robbers/task_name.hpp"
#include "services/constants/career_names.hpp"

// Why a level was lost; it crosses the scene change to the level-fail screen.
ENUM(LevelFailCase, PrankFailed, PrankDetected);

// One scripted task of a robber in a level: performed as the robber's task number `taskNumberInSequence`.
struct EnemyTasksInLevel {
    TaskName taskName = TaskName::None;
    int taskNumberInSequence = 0;
};
RECORD(EnemyTasksInLevel, taskName, taskNumberInSequence);

// The instruction to reveal when the level's item of that name is picked up.
struct ItemContextPair {
    ItemName itemName = ItemName::NONE;
    int contextToUpdate = 0;
};
RECORD(ItemContextPair, itemName, contextToUpdate);

// The colours of door keys and closet chocks; each picks a key item and a material of the lock managers.
ENUM(doorKeyColor, RED, GREEN, BLUE);
ENUM(ChokeyKeyColor, RED, GREEN, BLUE);

// A house door to lock, by its index in the house's door list, with the colour of its key. Also a door the player came
// in by, as stored between plays.
struct DoorLockInfo {
    int doorIndex = 0;
    doorKeyColor doorkeyColor = doorKeyColor::RED;
    bool isPlaceTrap = false;
};
RECORD(DoorLockInfo, doorIndex, doorkeyColor, isPlaceTrap);

// A closet to lock with a chock, by its index in the house's closet list.
struct ChockeyLockInfo {
    int chockeyIndex = 0;
    ChokeyKeyColor chockeykeyColor = ChokeyKeyColor::RED;
};
RECORD(ChockeyLockInfo, chockeyIndex, chockeykeyColor);

// A window to board up, by its index in the house's window list; also a window the player came in by.
struct WindowLockInfo {
    int windowIndex = 0;
    bool isPlaceTrap = false;
};
RECORD(WindowLockInfo, windowIndex, isPlaceTrap);

// One hint of an instruction; `hasBuyOption` offers its item, and buying it can reveal instruction `contextIndex`.
struct Hint {
    std::string hint;
    int costToReveal = 0;  // carried by the data; reveals are free
    bool hasBuyOption = false;
    ItemName itemToPurchase = ItemName::CROWBAR;
    int contextIndex = -100;  // 0 or less reveals nothing
};
RECORD(Hint, hint, costToReveal, hasBuyOption, itemToPurchase, contextIndex);

// The hints of instruction i of a level are its group i.
struct ContextualHints {
    std::string contextInfo;
    List<Hint> hints;
};
RECORD(ContextualHints, contextInfo, hints);
