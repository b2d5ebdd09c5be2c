#pragma once

#include "career/robbers/way_point_movement.hpp"

class NeighbourController;
namespace engine {
class Image;
}

// A prank point. Enabling it lures its robber off his task to walk here; when a robber walks into its trigger, it
// plays his reaction and, where it says so, wins or fails the level.
class RedirectToMe : public WayPoint {
public:
    bool redirectForFinalCinematic = false;  // the point of the level's last shot
    Ref<NeighbourController> neighbourController;
    float waitTimeBeforeAction = 0;

    virtual void ActionOnStart();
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

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    Ref<NeighbourController> Lured() const;
    void ResetMoveToPlayerCount() const;
    void ShowHud(bool hide);
    void SwitchObjects(const Objects& objects, const Delays& delays, bool active);
    void SwitchItems(const Items& items, const Delays& delays, bool interactable);
    void SwitchProps(bool atEnd);

private:
    void OnTriggerEnter(Collider& other) override;
    void SetSight(bool seeing, bool clearFlags);
    void SetLayerWeights(bool atEnd);

    int otherEnemyIndex_ = 0;
};

// A prank point that hides the first robber's small view while it lures him and shows it again at his reaction.
class HairColorRedirection : public RedirectToMe {
public:
    void ActionOnReach() override;

private:
    void OnEnable() override;
};

// A prank point that hides the lured robber's small view and paints his body at his reaction.
class RedirectToBathroom : public RedirectToMe {
public:
    Ref<Material> coloredHairMaterial;

    void ActionOnReach() override;
};

// A prank point that starts with the robber already placed: the screen fades to black, he is put at a start spot,
// chosen objects come on, and the screen fades back as the lure begins. This one also takes the player's character
// out of the scene for good.
class RedirectEnemyToMeUpdated : public RedirectToMe {
public:
    Ref<Image> fadingImage;
    Ref<Transform> positionOnRedirectStart;
    List<Ref<GameObject>> enableObjectsDuringFading;

    Routine FadingAndActions();
    virtual void ActionsDuringFading();

protected:
    void OnEnable() override;
    // The robber off his agent and his patrol, put at the start spot and turned; then his agent back on.
    void PlaceRobber();
};

// The same with the fade optional: it can end the robber's chase first, and it carries a lighter lure and reaction
// that leave his sight and arms alone and may shrink his full-screen view.
class RedirectEnemyToMeUpdatedContinueMovement : public RedirectEnemyToMeUpdated {
public:
    bool ShouldOffAlert = false;
    bool ShouldReduceCam = false;

    void ActionOnStart() override;
    void ActionOnReach() override;
    void ActionsDuringFading() override;

private:
    void OnStart() override;
    void OnEnable() override;
};

// One entry of a redirect points manager: the point it shows for an identity, after a wait.
ENUM(SubIdentity, NONE, A, B, C, D, E, F, G, H, I, J);
struct RedirectPoint {
    SubIdentity redirectPointIdentity = SubIdentity::NONE;
    Ref<RedirectToMe> redirectPoint;
    float waitTime = 0;
};
RECORD(RedirectPoint, redirectPointIdentity, redirectPoint, waitTime);

// Shows a level's prank points by a short identity, each after its own wait; content calls it by identity.
class RedirectPointsManager : public Component {
public:
    List<RedirectPoint> redirectPoints;

    void ShowRedirectPoint(SubIdentity redirectPointIdentity);
    // Shows the point after the wait (the routine of one entry).
    static Routine ShowRedirectPointLater(float waitTime, Ref<RedirectToMe> point);
    void StopRedirectPoint(SubIdentity redirectPointIdentity);
    void HideRedirectPointt(Ref<RedirectToMe> point);

private:
    struct Pending {
        SubIdentity identity;
        RoutineHandle routine;
    };
    List<Pending> pending_;
};

// Finds the robber when enabled and keeps him with a destination and a pace; it moves nobody.
class RedirectGorwenToAPoint : public Component {
public:
    Ref<WayPoint> DestinationWaypoint;
    float SpeedToReachPoint = 1.5f;

private:
    void OnEnable() override;

    Ref<NeighbourController> neighbor;
};
