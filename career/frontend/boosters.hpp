#pragma once

#include "engine/game.hpp"

class TaskManager;
class RedirectToMe;

// The level's booster manager, and the registry of each robber's task manager and current redirect point.
class boostManager : public Component {
public:
    static inline Ref<boostManager> _instance;
    static inline Ref<boostManager>& instance = _instance;

    bool robberInbooster = false;  // while set, the robbers neither raise the alert nor chase
    Ref<GameObject> Parvo;         // sight resets run only while it is active
    Ref<TaskManager> taskManager_Parvo, taskManager_Dunsk;
    Ref<RedirectToMe> Current_Redirect_Point_Parvo, Current_Redirect_Point_Dunsk;
    bool redirectsAssignedbool = false;  // keeps a point that is switched off and on from clearing the registry
    Ref<GameObject> boosterborder;

    // At a booster's end: the robbers look anew and walk on to their tasks.
    void moveRobbers();
    void spawnBoosterPanel();
    void toggleBoosterCanvas(bool shown);

private:
    void OnCreate() override;
};
