#pragma once

#include "career/robbers/way_point_movement.hpp"

class AlertComponent;
class NeighbourController;

namespace Vantrel_5 {

// Marks a prank object that robbers notice when it comes into their observation range, with what a robber does when
// he meets it. Its prop lists index the observing robber's props.
class EnemyObserveableItem : public Component {
public:
    int itemType = -1;  // -1 leaves the robbers blind to it
    ItemName itemName = ItemName::NONE;
    float navAgentSpeedOnReachPointAndEncounterItem = 0;
    float animationSpeedOnReachPointAndEncounterItem = 1;
    Enemy_States animationOnReachPointAndEncounterItem = Enemy_States::Idle;
    WayPoint::Clips endDialogueOnEncounter;  // one for each robber, by index
    float waitToPlayEndDialogueOnEncounter = 0;
    Vec3 cameraAngleOnNavEndAndEncounterItem, cameraPositionOnNavEndAndEncounterItem;
    float fieldOfViewOnNavEndAndEncounterItem = 43.5f;
    WayPoint::Objects objectsToEnableOnEndAndEncounter, objectsToDisableOnEndAndEncounter;
    WayPoint::Delays timeForEnableObjectsOnEndAndEncounter, timeForDisableObjectsOnEndAndEncounter;
    List<EnemyHoldingItems_Parvo> enemyObjectsToEnableOnEndAndEncounter, enemyObjectsToDisableOnEndAndEncounter;
    WayPoint::Delays timeForEnableEnemyObjectsOnEndAndEncounter, timeForDisableEnemyObjectsOnEndAndEncounter;
    float waitTimeOnEncounterWithMe = 3;  // before he goes back to his task
    float waitTimeDodgeMe = 0;

    // The walk to it.
    float navAgentSpeedToStartNavigation = 1;
    float animationSpeedToStartNavigation = 1;
    Enemy_States animationOnStartNavigation = Enemy_States::Walk;
    Ref<AudioClip> startDialogue;
    float waitToPlayStartDialogue = 0;
    Vec3 navigationStartCameraAngle, navigationStartCameraPosition;
    float fieldOfViewOnStartNavigation = 43.5f;
    WayPoint::Objects objectsToEnableOnNavStart, objectsToDisableOnNavStart;
    WayPoint::Delays timeForEnableObjectsOnNavStart, timeForDisableObjectsOnNavStart;
    List<EnemyHoldingItems_Parvo> enemyObjectsToEnableOnNavStart, enemyObjectsToDisableOnNavStart;
    WayPoint::Delays timeForEnableEnemyObjectsOnNavStart, timeForDisableEnemyObjectsOnNavStart;

    // Stepping round it.
    float navAgentSpeedOnReachPointAndDodgeItem = 1;
    float animationSpeedOnReachPointAndDodgeItem = 1;
    Enemy_States animationOnReachPointAndDodgeItem = Enemy_States::Idle;
    Ref<AudioClip> endDialogueOnDodge;
    float waitToPlayEndDialogueOnDodge = 0;
    Vec3 cameraAngleOnNavEndAndDodgeItem, cameraPositionOnNavEndAndDodgeItem;
    float fieldOfViewOnNavEndAndDodgeItem = 43.5f;
    WayPoint::Objects objectsToEnableOnEndAndDodge, objectsToDisableOnEndAndDodge;
    WayPoint::Delays timeForEnableObjectsOnEndAndDodge, timeForDisableObjectsOnEndAndDodge;
    List<EnemyHoldingItems_Parvo> enemyObjectsToEnableOnEndAndDodge, enemyObjectsToDisableOnEndAndDodge;
    WayPoint::Delays timeForEnableEnemyObjectsOnEndAndDodge, timeForDisableEnemyObjectsOnEndAndDodge;
};

// A robber's observation range: a trigger on him that notices observable items. A trap in range, even during a chase,
// ends the chase and plays the trap's encounter; he resumes his task after the trap's waiting time.
class EnemyObservence : public Component {
public:
    Ref<LipSync> lipSync3DReference;
    Ref<NeighbourController> neighbourController;
    Ref<AlertComponent> alertComp;
    Ref<GameObject> pointForRaycast;
    Ref<EnemyObserveableItem> itemToObserve;
    Vec3 nearestNavPointOfItem;
    bool isItemInVisibleRange = false;

    virtual void DecideWhatToDo();
    void EncounterToTrapItem();
    Ref<GameObject> GetObservingItem() const { return itemToObserve ? itemToObserve->object : Ref<GameObject>(); }
    Vec3 GetNavPointToReachItem() const { return nearestNavPointOfItem; }
    void EnableMyCollider();
    void DisableMyCollider();
    void ActionOnReachedItemToObserve(ItemName) {}

    // Sent by a level's content: walk over to the item in range, or step round it.
    void StartNavToEncounterVisibleItem();
    void StartNavToEncounterItemWithSoundRange();
    void DodgeTrapItem();
    void DodgeVisibleItem();
    void DodgeItemWithSoundRange();
    // Whether a ray from the eyes meets the item itself first.
    bool CanSeeItemDirectly() const;
    Routine PlayDialogue(float wait, Ref<AudioClip> dialogueClip);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Vantrel_5
