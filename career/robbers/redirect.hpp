#pragma once

#include "career/robbers/way_point_movement.hpp"

class NeighbourController;

// A prank point. Enabling it lures its robber off his task to walk here; when a robber walks into its trigger, it
// plays his reaction and, where it says so, wins or fails the level.
class RedirectToMe : public WayPoint {
public:
    bool redirectForFinalCinematic = false;  // the point of the level's last shot
    Ref<NeighbourController> neighbourController;
    float waitTimeBeforeAction = 0;

    void ActionOnStart();
    virtual void ActionOnReach();
    void QuickEnd();
    void Move_Redirects_To_BoostManager();
    bool CanGetAlert() const;
    void ResetSpecificSecondaryCamToShow();
    Routine PlayDialogueWithWait(Ref<AudioClip> audioDialogue, float delay, bool isLoop);
    static Routine InteractablesManipulation(Ref<Vantrel_5::InteractableItem> item, bool status, float wait);
    static Ref<GameObject> GetActualObject(const Ref<GameObject>& object);
    static Ref<Vantrel_5::InteractableItem> GetActualObject(const Ref<Vantrel_5::InteractableItem>& item);
    Routine ReCollideWithRedirectPoint(int otherEnemyIndex);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    Ref<NeighbourController> Lured() const;
    void ShowHud(bool hide);
    void SetSight(bool seeing, bool clearFlags);
    void SwitchObjects(const Objects& objects, const Delays& delays, bool active);
    void SwitchItems(const Items& items, const Delays& delays, bool interactable);
    void SwitchProps(bool atEnd);
    void SetLayerWeights(bool atEnd);

    int otherEnemyIndex_ = 0;
};

// A level's opening cinematic piece that removes itself at its end.
class AutoDestroyUpdated : public Component {
public:
    void DestroyMyself();
};
