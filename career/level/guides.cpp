#include "career/level/guides.hpp"

void HintManager::HideHintPanel() {}

namespace Vantrel_5 {

void TutorialsHandler::StartTutorial(TutorialType) {}
void TutorialsHandler::CompleteTutorial(TutorialType) {}
void TutorialsHandler::CompleteCurrentTutorials() {}
void TutorialWayPoints::TutorialPointTriggerEvent() {}

COMPONENT(TutorialsHandler, Component, FIELDS(currentTutorial));
COMPONENT(TutorialWayPoints, Component, FIELDS(objectsToEnable, objectsToDisable, completeCurrentTutorial),
          ACTIONS(TutorialPointTriggerEvent));

}  // namespace Vantrel_5

void FootstepsGuideManager::DisableUsedFootsteps(bool, Ref<GameObject>) {}
void FootstepsGuideManager::UpdateCounter() {}
void FlyinventoryHandler::UpdateCurrentItemIndex_Buddy_OnCurrentLevelItemStatusUpdatedEvent() {}

COMPONENT(HintManager, Component, ACTIONS(HideHintPanel));
COMPONENT(FootstepsGuideManager, Component);
COMPONENT(FlyinventoryHandler, Component);
COMPONENT(MarkerHandler, Component);
