#include "career/robbers/observation.hpp"

#include "career/core/items.hpp"
#include "career/robbers/animation.hpp"
#include "career/robbers/identity.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/sight.hpp"

namespace Vantrel_5 {

void EnemyObservence::OnTriggerEnter(Collider& other) {
    const auto item = other.object->Get<EnemyObserveableItem>();
    if (!item) return;
    if (neighbourController && neighbourController->isAlert && !other.object->Get<Trap>()) return;
    itemToObserve = item;
    if (item->itemType == -1) return;
    isItemInVisibleRange = true;
    DecideWhatToDo();
}

void EnemyObservence::OnTriggerExit(Collider& other) {
    if (other.object->Get<EnemyObserveableItem>()) isItemInVisibleRange = false;
}

void EnemyObservence::DecideWhatToDo() {
    if (!itemToObserve || !itemToObserve->Get<Trap>()) return;
    neighbourController->StopContinuousChase();
    EncounterToTrapItem();
    Run(LineOfSight::ResetMe(neighbourController->Sight(), 3));
}

void EnemyObservence::EncounterToTrapItem() {
    neighbourController->wayPointMovement->ActionsOnEncounterItem(itemToObserve, this);
}

void EnemyObservence::EnableMyCollider() {
    if (const auto collider = Get<Collider>()) collider->SetEnabled(true);
}

void EnemyObservence::DisableMyCollider() {
    if (const auto collider = Get<Collider>()) collider->SetEnabled(false);
}

COMPONENT(EnemyObserveableItem, Component,
          FIELDS(itemType, itemName, navAgentSpeedOnReachPointAndEncounterItem,
                 animationSpeedOnReachPointAndEncounterItem, animationOnReachPointAndEncounterItem,
                 endDialogueOnEncounter, waitToPlayEndDialogueOnEncounter, cameraAngleOnNavEndAndEncounterItem,
                 cameraPositionOnNavEndAndEncounterItem, fieldOfViewOnNavEndAndEncounterItem,
                 objectsToEnableOnEndAndEncounter, objectsToDisableOnEndAndEncounter,
                 timeForEnableObjectsOnEndAndEncounter, timeForDisableObjectsOnEndAndEncounter,
                 enemyObjectsToEnableOnEndAndEncounter, enemyObjectsToDisableOnEndAndEncounter,
                 timeForEnableEnemyObjectsOnEndAndEncounter, timeForDisableEnemyObjectsOnEndAndEncounter,
                 waitTimeOnEncounterWithMe));
COMPONENT(EnemyObservence, Component,
          FIELDS(neighbourController, alertComp, pointForRaycast, itemToObserve, nearestNavPointOfItem,
                 isItemInVisibleRange),
          ACTIONS(EnableMyCollider, DisableMyCollider));

}  // namespace Vantrel_5

// The encounter set of the item; the robber's sight goes off for both robbers while it plays.
void WayPointMovement::ActionsOnEncounterItem(Ref<Vantrel_5::EnemyObserveableItem> itemToObserve,
                                              Ref<Vantrel_5::EnemyObservence> enemyObservenceNew) {
    if (enemyObservenceNew) enemyObservence = enemyObservenceNew;
    const auto& item = *itemToObserve;
    if (enemyObservence) enemyObservence->ActionOnReachedItemToObserve(item.itemName);
    LineOfSight::deactive = true;
    SetNavSpeed(item.navAgentSpeedOnReachPointAndEncounterItem);
    enemyAnimationController->ChangeAnimationState(item.animationOnReachPointAndEncounterItem,
                                                   item.animationSpeedOnReachPointAndEncounterItem,
                                                   Enemy_Face_States::IdleFace, Enemy_Hold_Item_WithTwoHands::OneItem);
    const int robber = Get<NeighborIndexHandler>() ? Get<NeighborIndexHandler>()->neighborIndex : 0;
    if (item.endDialogueOnEncounter.HasIndex(robber))
        Run(PlayDialogueWithWait(item.endDialogueOnEncounter[robber], item.waitToPlayEndDialogueOnEncounter, false));
    SetSecondaryCameraProperties(item.cameraAngleOnNavEndAndEncounterItem, item.cameraPositionOnNavEndAndEncounterItem,
                                 item.fieldOfViewOnNavEndAndEncounterItem);
    SwitchObjects(item.objectsToEnableOnEndAndEncounter, item.timeForEnableObjectsOnEndAndEncounter, true);
    SwitchObjects(item.objectsToDisableOnEndAndEncounter, item.timeForDisableObjectsOnEndAndEncounter, false);
    SwitchProps(PropIndexes(item.enemyObjectsToEnableOnEndAndEncounter),
                item.timeForEnableEnemyObjectsOnEndAndEncounter, true);
    SwitchProps(PropIndexes(item.enemyObjectsToDisableOnEndAndEncounter),
                item.timeForDisableEnemyObjectsOnEndAndEncounter, false);
    Invoke(&WayPointMovement::EndItemObservation, item.waitTimeOnEncounterWithMe);
}

// The observation is over when he resumes, so that his next arrival at a task counts again.
void WayPointMovement::EndItemObservation() {
    enemyObservence = {};
    StartMovementAfterChaseEnd();
}
