#include "career/frontend/boosters.hpp"

#include "career/level/game_manager.hpp"
#include "career/robbers/redirect.hpp"
#include "career/robbers/sight.hpp"
#include "career/robbers/tasks.hpp"
#include "services/constants/constant.hpp"

void boostManager::OnCreate() { _instance = this; }

void boostManager::moveRobbers() {
    const GameManager* hub = GameManager::Instance.Pointer();
    if (hub) {
        for (int i = 0; i < hub->alertComponent.Count() && i < 2; ++i) {
            if (i == 1 && Constant::HideDunsk()) break;
            const auto& alert = hub->alertComponent[i];
            if (alert && alert->lineOfSight) alert->lineOfSight->ResetMeMethod(1);
        }
    }
    const std::pair<Ref<TaskManager>, Ref<RedirectToMe>> robbers[] = {
        {taskManager_Parvo, Current_Redirect_Point_Parvo}, {taskManager_Dunsk, Current_Redirect_Point_Dunsk}};
    for (const auto& [tasks, point] : robbers) {
        if (!point) continue;
        if (tasks) tasks->GetNextTask();
        redirectsAssignedbool = true;
        point->object->SetActive(false);
        point->object->SetActive(true);
        redirectsAssignedbool = false;
    }
    if (hub)
        for (int i = 0; i < hub->wayPointMovement.Count() && i < hub->neighbor.Count(); ++i)
            if (hub->wayPointMovement[i] && hub->neighbor[i] && hub->neighbor[i]->IsActive())
                hub->wayPointMovement[i]->DoActionsBeforeStartNavigation();
    robberInbooster = false;
}

// The level offers no boosters yet, so there is no panel to show.
void boostManager::spawnBoosterPanel() {}

void boostManager::toggleBoosterCanvas(bool shown) {
    if (boosterborder) boosterborder->SetActive(shown && robberInbooster);
}

COMPONENT(boostManager, Component, FIELDS(Parvo, boosterborder), ACTIONS(moveRobbers, spawnBoosterPanel), ORDER(-40));
