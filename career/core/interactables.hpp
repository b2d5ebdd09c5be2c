#pragma once

#include "engine/game.hpp"

class DoorManual;
class GameManager;

// The older interaction scheme that many level scripts still use: while the player's camera is inside the object's
// trigger, the HUD's interaction button is shown and bound to the object; a press switches objects on and off after
// their delays, tells the hint manager and can end the level with a win.
class Interactable : public Component {
public:
    float waitForLevelComplete = 0;
    bool showLevelComplete = false;
    bool ShouldUpdateHintHere = true;
    Ref<Collider> objCol;            // switched off by a press
    Ref<GameObject> interactionBtn;  // the HUD's interaction button
    Ref<GameObject> mObject;         // what subclasses collect or place
    List<Ref<GameObject>> objectsToEnable, objectsToDisable;
    List<float> objectsEnableTime, objectsDisableTime;  // seconds, one for each object

    virtual void OnInteraction();

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    virtual Routine ObjectManipulation(Ref<GameObject> obj, float time, bool enableStatus);
    // Shows the button and binds it to this object, or hides and unbinds it.
    void BindButton(bool bound);

    Ref<GameManager> gameManager;

private:
    bool bound_ = false;
};

// Collects `mObject`: it rises, flies halfway to the eye and is gone.
class ToolCollection : public Interactable {
public:
    int inventoryID = 0;           // nothing reads it
    bool isInventoryItem = false;  // nothing reads it

    void OnInteraction() override;

private:
    Routine CollectObject(Ref<GameObject> obj);
};

// Collects the object tagged "Necklace".
class NecklaceCollection : public ToolCollection {
protected:
    void OnEnable() override;
};

// Puts `mObject` in place; in the first level it also turns the player to look at it.
class ToolPlacer : public Interactable {
public:
    int dependencyID = -1;  // 0 or more: the button's panel goes too

    void OnInteraction() override;
    void PlaceTool();

protected:
    void OnTriggerEnter(Collider&) override {}
};

// The first level's pickup that teaches collecting: coming near turns the player to it and holds them still; taking it
// starts the lesson on looking round, which `ActionAfterRotateTutorial` ends once `target` comes into view. Unless it
// names a button it is bound to the HUD's hand, which takes the item that the lesson is about.
class ToolCollectionTutorial : public ToolCollection {
public:
    Ref<Renderer> target;
    Ref<SphereCollider> sphere;

    void OnInteraction() override;
    void ActionForRotateTutorial();

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

// Acts once its object comes into the main camera's view.
class ActionOnBecameVisible : public Component {
public:
    bool shouldEnableTarget = false;
    Ref<GameObject> target;

    virtual void PerformAction() {}

protected:
    void OnStart() override;
    void OnUpdate() override;

    Ref<GameManager> gameManager;

private:
    bool visible_ = false;
};

class ActionAfterRotateTutorial : public ActionOnBecameVisible {
public:
    bool logSent = false;

    void PerformAction() override;
};

// Moves its object, at start, to the object with the given tag.
class AssignPosition : public Component {
public:
    std::string ObjectToFollow;

protected:
    void OnStart() override;
};

// A record a level keeps; it does nothing.
class AddItemToInventory : public Component {
public:
    int inventoryId = 0;
};

// A hinged door of the older scheme: each press swings its leaves open or shut.
class InteractableAsDoor : public Interactable {
public:
    bool isIterative = false;
    Ref<AudioClip> openDoorSound, closeDoorSound;
    List<Ref<Transform>> door;
    List<Vec3> doorOpenValue, doorCloseValue;  // local rotations; the closed ones are taken at start
    bool isDoorOpen = false;
    Ref<AudioSource> Sound;

    void OnInteraction() override;
    void OpenCloseDoor();

protected:
    void OnStart() override;
};

// A door the crowbar opens: the button is offered only while the hub holds the key it needs.
class DoorOpenByCrowBar : public Interactable {
public:
    int DependencyObjectId = 0;
    bool pinPlaced = false;  // nothing sets it

    void OnInteraction() override;

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class NeighbourController;
class WayPoint;

// An older prank placer: with the right door key in the hub, a press at the spot shows the prank object, and the key
// id decides what follows: the robbers' points armed, the first robber sent, a cinematic camera, props hidden.
class GhostPaperPlacement : public Interactable {
public:
    static inline bool isVandalize = false;

    int DependencyObjectId = -1;  // the key it needs; -1 for none
    Ref<GameObject> paper;
    bool paperPlaced = false;
    Ref<WayPoint> SaunaWaypoint;
    Ref<GameObject> CinematicCamera;
    Ref<GameObject> targetBtn2;

    static bool getVandalizeBool() { return isVandalize; }
    void OnInteraction() override;
    void OnRotateComplete();
    void onPaperHang();
    void onSaltPlace();
    void onJelloMixing();
    void onPotionMixing();
    void BurnPapers();
    void RotateObject() {}
    void levelWinSituation() {}
    void LevelComplete() {}

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool MayPlace() const;
    void ArmWaypoints();
    void SendRobber();
    void ShowCinematic();
    void SetPlayerSpeed(float speed);
    Routine DisableBottle();

    Ref<NeighbourController> neighbor;
    Ref<GameObject> camera_;
};

// A key card: the player walking into it takes it, with the card sound, and it is gone.
class CardState : public Component {
public:
    bool cardValue = false;

protected:
    void OnTriggerEnter(Collider& other) override;
};

// A key-card door: its box collider is on whenever its card is.
class DoorState : public Component {
public:
    Ref<GameObject> doorCard;

protected:
    void OnStart() override;

private:
    Routine CheckCardState();
};

// A lever by a secret door: pulled with the interaction button (by default the HUD's button of the older fittings),
// its panel tips and the door swings open.
class DoorLiver : public Component {
public:
    Ref<GameObject> secretDoor, panel, interactionBtn;

    void onCollection();
    void openDoor();

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Bind(bool bound);
    bool bound_ = false;
};

// Marks the house door of the key object that enters it as closed.
class DisableDoor : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

// A knock at a door: heard, it shows the next point and takes the door away a second later.
class DoorKnock : public Component {
public:
    Ref<GameObject> NextPoint;

    void Disable();

protected:
    void OnEnable() override;
};

// Lets the door on its object be used, but in episode 5, level 4, where a knockable door cannot be.
class KnockableDoor : public Component {
public:
    bool IsDoorKnockable = false;

protected:
    void OnEnable() override;
};

// Swings a door open.
class door_op : public Component {
public:
    Ref<GameObject> door;

    void open();
};

// A marker of the door tutorial.
class DoorOpenTutorial : public Component {};

// The basement door stands open in level 7: its leaf, which carries this, is turned 75 degrees open.
class OpenBasementDoor : public Component {
public:
    Ref<DoorManual> basementDoor;

protected:
    void OnStart() override;
};

// Takes away an object of its own name that comes through.
class SecretDoor : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

// In level 5 the secret door is not there.
class SecretDoorEnable : public Component {
protected:
    void OnStart() override;
};
