/*
 * Makes a robber react to things he comes across, from the trigger that notices them to the
 * scripted reaction. EnemyObservence remembers the last item that entered its trigger and acts by
 * itself only when that item is a trap; for others the walk or the dodge waits for a call. It
 * passes the item to WayPointMovement, whose methods play one of the item's three sets: start of
 * the walk, encounter or dodge. An encounter closes with a delayed EndItemObservation, which
 * clears enemyObservence and sends him on.
 */
#include "career/robbers/observation.hpp"

#include "career/core/items.hpp"
#include "career/robbers/animation.hpp"
#include "career/robbers/identity.hpp"
#include "career/robbers/lip_sync.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/sight.hpp"

namespace Vantrel_5 {

// During a chase only an item that is also a trap gets through; for the rest itemToObserve keeps
// its earlier value. An item of type -1 is remembered but starts nothing here, so a later call can
// still walk him to it or round it.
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

// The chase has to end before the encounter set begins; otherwise the next pass of chasePlayer
// would bring back the run and CHASE_SPEED over the trap's own animation and pace.
void EnemyObservence::DecideWhatToDo() {
    if (!itemToObserve || !itemToObserve->Get<Trap>()) return;
    neighbourController->StopContinuousChase();
    EncounterToTrapItem();
    Run(LineOfSight::ResetMe(neighbourController->Sight(), 3));
}

void EnemyObservence::EncounterToTrapItem() {
    neighbourController->wayPointMovement->ActionsOnEncounterItem(itemToObserve, this);
}

void EnemyObservence::StartNavToEncounterVisibleItem() {
    if (!itemToObserve) return;
    // Noted before the call because StartDistractionToObserveableItem sends him to this point, not
    // to the item itself. If the item moves later, he still walks to the old spot.
    nearestNavPointOfItem = itemToObserve->transform->Position();
    neighbourController->wayPointMovement->StartDistractionToObserveableItem(this);
}

void EnemyObservence::StartNavToEncounterItemWithSoundRange() { StartNavToEncounterVisibleItem(); }

void EnemyObservence::DodgeTrapItem() {
    if (itemToObserve) neighbourController->wayPointMovement->ActionsOnDodgeItem(itemToObserve);
}

void EnemyObservence::DodgeVisibleItem() { DodgeTrapItem(); }

void EnemyObservence::DodgeItemWithSoundRange() { DodgeTrapItem(); }

// The ray looks only at the default and item layers, so colliders on others do not block it. The
// first hit within 30 must have the item's object name: a wall in front gives false, while another
// object of the same name counts as the item. Without an item or a starting point the answer is
// false.
bool EnemyObservence::CanSeeItemDirectly() const {
    if (!itemToObserve || !pointForRaycast) return false;
    const Vec3 from = pointForRaycast->transform->Position();
    const Vec3 to = itemToObserve->transform->Position();
    // The house's walls and furniture are on the default layer.
    const auto hit = Physics::Raycast(from, to - from, 30, LayerMask::Of("Default") | LayerMask::Of("Items"));
    return hit && hit->collider->object->name == itemToObserve->object->name;
}

// The clip is taken by value so that the routine holds its own reference across the wait. The
// speaker is tested after the wait, at the moment it is needed.
Routine EnemyObservence::PlayDialogue(float wait, Ref<AudioClip> dialogueClip) {
    co_yield Seconds(wait);
    if (!lipSync3DReference) co_return;
    lipSync3DReference->LoadAudioClip(dialogueClip);
    lipSync3DReference->Play();
}

void EnemyObservence::EnableMyCollider() {
    if (const auto collider = Get<Collider>()) collider->SetEnabled(true);
}

void EnemyObservence::DisableMyCollider() {
    if (const auto collider = Get<Collider>()) collider->SetEnabled(false);
}

// The fields form three sets, each read by one WayPointMovement method: the names about the start
// of navigation by ActionsOnStartNavigationToItem, those with Encounter by ActionsOnEncounterItem
// and those with Dodge by ActionsOnDodgeItem. A new field needs its place in the matching method.
COMPONENT(EnemyObserveableItem, Component,
          FIELDS(itemType, itemName, navAgentSpeedOnReachPointAndEncounterItem,
                 animationSpeedOnReachPointAndEncounterItem, animationOnReachPointAndEncounterItem,
                 endDialogueOnEncounter, waitToPlayEndDialogueOnEncounter, cameraAngleOnNavEndAndEncounterItem,
                 cameraPositionOnNavEndAndEncounterItem, fieldOfViewOnNavEndAndEncounterItem,
                 objectsToEnableOnEndAndEncounter, objectsToDisableOnEndAndEncounter,
                 timeForEnableObjectsOnEndAndEncounter, timeForDisableObjectsOnEndAndEncounter,
                 enemyObjectsToEnableOnEndAndEncounter, enemyObjectsToDisableOnEndAndEncounter,
                 timeForEnableEnemyObjectsOnEndAndEncounter, timeForDisableEnemyObjectsOnEndAndEncounter,
                 waitTimeOnEncounterWithMe, waitTimeDodgeMe, navAgentSpeedToStartNavigation,
                 animationSpeedToStartNavigation, animationOnStartNavigation, startDialogue, waitToPlayStartDialogue,
                 navigationStartCameraAngle, navigationStartCameraPosition, fieldOfViewOnStartNavigation,
                 objectsToEnableOnNavStart, objectsToDisableOnNavStart, timeForEnableObjectsOnNavStart,
                 timeForDisableObjectsOnNavStart, enemyObjectsToEnableOnNavStart, enemyObjectsToDisableOnNavStart,
                 timeForEnableEnemyObjectsOnNavStart, timeForDisableEnemyObjectsOnNavStart,
                 navAgentSpeedOnReachPointAndDodgeItem, animationSpeedOnReachPointAndDodgeItem,
                 animationOnReachPointAndDodgeItem, endDialogueOnDodge, waitToPlayEndDialogueOnDodge,
                 cameraAngleOnNavEndAndDodgeItem, cameraPositionOnNavEndAndDodgeItem, fieldOfViewOnNavEndAndDodgeItem,
                 objectsToEnableOnEndAndDodge, objectsToDisableOnEndAndDodge, timeForEnableObjectsOnEndAndDodge,
                 timeForDisableObjectsOnEndAndDodge, enemyObjectsToEnableOnEndAndDodge,
                 enemyObjectsToDisableOnEndAndDodge, timeForEnableEnemyObjectsOnEndAndDodge,
                 timeForDisableEnemyObjectsOnEndAndDodge));
COMPONENT(EnemyObservence, Component,
          FIELDS(lipSync3DReference, neighbourController, alertComp, pointForRaycast, itemToObserve,
                 nearestNavPointOfItem, isItemInVisibleRange),
          ACTIONS(EnableMyCollider, DisableMyCollider, StartNavToEncounterVisibleItem,
                  StartNavToEncounterItemWithSoundRange, DodgeTrapItem, DodgeVisibleItem, DodgeItemWithSoundRange));

}  // namespace Vantrel_5

// The encounter set of the item; the robber's sight goes off for both robbers while it plays.
void WayPointMovement::ActionsOnEncounterItem(Ref<Vantrel_5::EnemyObserveableItem> itemToObserve,
                                              Ref<Vantrel_5::EnemyObservence> enemyObservenceNew) {
    // A call without an observer keeps the one already set, which is then told of the arrival
    // below.
    if (enemyObservenceNew) enemyObservence = enemyObservenceNew;
    const auto& item = *itemToObserve;
    if (enemyObservence) enemyObservence->ActionOnReachedItemToObserve(item.itemName);
    LineOfSight::deactive = true;
    SetNavSpeed(item.navAgentSpeedOnReachPointAndEncounterItem);
    enemyAnimationController->ChangeAnimationState(item.animationOnReachPointAndEncounterItem,
                                                   item.animationSpeedOnReachPointAndEncounterItem,
                                                   Enemy_Face_States::IdleFace, Enemy_Hold_Item_WithTwoHands::OneItem);
    // The encounter line is chosen by robber, and one without an index handler counts as 0. If the
    // item has a single line, robber 0 speaks it and robber 1 finds no index 1 and stays silent.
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
    // The item's own wait decides how long the reaction lasts. Alert calls CancelInvoke on this
    // component, so a chase that starts meanwhile also withdraws this call.
    Invoke(&WayPointMovement::EndItemObservation, item.waitTimeOnEncounterWithMe);
}

// The walk to an item that caught his eye: the item's start set. A lure in progress keeps him on it.
void WayPointMovement::StartDistractionToObserveableItem(Ref<Vantrel_5::EnemyObservence> enemy_Observence) {
    if (isDistracted) return;
    enemyObservence = enemy_Observence;
    // An observer without an item still replaces the earlier one, but he gets no start set and no
    // destination.
    if (enemy_Observence && enemy_Observence->itemToObserve) {
        ActionsOnStartNavigationToItem(enemy_Observence->itemToObserve);
        // With his collider off, he does not take up another item through it on the way, which
        // would replace itemToObserve in mid-walk. EnableMyCollider is the counterpart.
        enemy_Observence->DisableMyCollider();
        if (navAgent->IsLive() && navAgent->IsOnMesh())
            navAgent->SetDestination(enemy_Observence->nearestNavPointOfItem);
    }
    lookAtTarget(kZero, 0.3f, true);
}

void WayPointMovement::ActionsOnStartNavigationToItem(Ref<Vantrel_5::EnemyObserveableItem> itemToObserve) {
    const auto& item = *itemToObserve;
    // Sight is on during the walk, unlike during an encounter, so he can still notice the player
    // on the way.
    LineOfSight::deactive = false;
    SetNavSpeed(item.navAgentSpeedToStartNavigation);
    enemyAnimationController->resetRotations();
    enemyAnimationController->ChangeAnimationState(item.animationOnStartNavigation,
                                                   item.animationSpeedToStartNavigation, Enemy_Face_States::IdleFace,
                                                   Enemy_Hold_Item_WithTwoHands::OneItem);
    // One start line serves whichever robber walks; only the encounter set chooses by robber.
    if (item.startDialogue) Run(PlayDialogueWithWait(item.startDialogue, item.waitToPlayStartDialogue, false));
    SetSecondaryCameraProperties(item.navigationStartCameraAngle, item.navigationStartCameraPosition,
                                 item.fieldOfViewOnStartNavigation);
    SwitchObjects(item.objectsToEnableOnNavStart, item.timeForEnableObjectsOnNavStart, true);
    SwitchObjects(item.objectsToDisableOnNavStart, item.timeForDisableObjectsOnNavStart, false);
    SwitchProps(PropIndexes(item.enemyObjectsToEnableOnNavStart), item.timeForEnableEnemyObjectsOnNavStart, true);
    SwitchProps(PropIndexes(item.enemyObjectsToDisableOnNavStart), item.timeForDisableEnemyObjectsOnNavStart, false);
}

// Stepping round an item: its dodge set. What he does next is the caller's to say.
void WayPointMovement::ActionsOnDodgeItem(Ref<Vantrel_5::EnemyObserveableItem> itemToObserve) {
    // Unlike the encounter set, this one queues no EndItemObservation and leaves enemyObservence
    // as it is, so nothing here ends the dodge after a time.
    const auto& item = *itemToObserve;
    LineOfSight::deactive = false;
    SetNavSpeed(item.navAgentSpeedOnReachPointAndDodgeItem);
    enemyAnimationController->ChangeAnimationState(item.animationOnReachPointAndDodgeItem,
                                                   item.animationSpeedOnReachPointAndDodgeItem,
                                                   Enemy_Face_States::IdleFace, Enemy_Hold_Item_WithTwoHands::OneItem);
    if (item.endDialogueOnDodge)
        Run(PlayDialogueWithWait(item.endDialogueOnDodge, item.waitToPlayEndDialogueOnDodge, false));
    SetSecondaryCameraProperties(item.cameraAngleOnNavEndAndDodgeItem, item.cameraPositionOnNavEndAndDodgeItem,
                                 item.fieldOfViewOnNavEndAndDodgeItem);
    SwitchObjects(item.objectsToEnableOnEndAndDodge, item.timeForEnableObjectsOnEndAndDodge, true);
    SwitchObjects(item.objectsToDisableOnEndAndDodge, item.timeForDisableObjectsOnEndAndDodge, false);
    SwitchProps(PropIndexes(item.enemyObjectsToEnableOnEndAndDodge), item.timeForEnableEnemyObjectsOnEndAndDodge, true);
    SwitchProps(PropIndexes(item.enemyObjectsToDisableOnEndAndDodge), item.timeForDisableEnemyObjectsOnEndAndDodge,
                false);
}

// The observation is over when he resumes, so that his next arrival at a task counts again.
void WayPointMovement::EndItemObservation() {
    // Cleared before the restart, so that he does not set off with the finished item still
    // attached. The restart is the same one that follows a lost chase.
    enemyObservence = {};
    StartMovementAfterChaseEnd();
}
