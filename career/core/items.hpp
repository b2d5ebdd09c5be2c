#pragma once

#include "services/constants/career_names.hpp"
#include "services/sound/audio_clip_type.hpp"

namespace Vantrel_5 {

class ItemPlacer;
class ItemCollection;
struct DummyItem;

ENUM(ItemType, NONE = -1, EATABLE = 1, TRAP, UTILITY, OPENABLE, DISTRACTOR, DistractorBySound);
ENUM(ItemHoldingType, SINGLE_HAND, DOUBLE_HAND);

// Every prank object of a level: its identity.
class Item : public Component {
public:
    ItemName itemName = ItemName::NONE;
    ItemType itemType = ItemType::NONE;
    bool AssignName = false;  // for authors; nothing reads it
};

// Anything the player can aim at and use. A copy flagged `isLevelObject` is a level's template for the house's object
// that it touches: the house object takes its settings, and the template is switched off. The lists are handed over
// whole, so that both name the same entries.
class InteractableItem : public Item {
public:
    Ref<GameObject> footStepTargetTransform;  // where the footsteps lead; this object when empty
    bool isInteractable = true;
    bool isIterative = true;  // stays usable after an interaction; also the state its collider is left in
    bool alterContextUpdation = false;
    bool hasToolTip = false;
    bool reportPresence = false;
    int hintIndex = -100;  // only values above 0 reveal an instruction
    bool isDetected = false;
    Ref<Collider> objectCollider;
    Shared<List<Ref<GameObject>>> objectsToEnable, objectsToDisable;
    Shared<List<Ref<InteractableItem>>> interactableItemsToEnable, interactableItemsToDisable;
    Shared<List<float>> objectsEnableTime, objectsDisableTime;  // seconds, one for each object
    Shared<List<float>> interactableObjectsEnableTime, interactableObjectsDisableTime;
    std::string toolTipTex;
    Ref<ItemPlacer> parentPlacer;  // the placer this item sits on
    Ref<AudioSource> _audioSource;
    Ref<SphereCollider> soundRangeCollider;  // on while one of its sounds plays
    Shared<List<AudioClipType>> audioClips;
    bool isLevelObject = false;
    List<Ref<GameObject>> objectsToEnableByLevelCollider;
    Ref<GameObject> referringGameObject;  // on a template: the playable object that copied it
    float rigidBodyDeactivationTime = 2;  // how long a dropped or placed item keeps a body
    float explicitWeight = -100;          // the mass of a body made at run time, when above 0
    bool islevelItem = false;

    virtual void TakePlacerValuesFrom(ItemPlacer& placer);
    virtual void TakeItemValuesFrom(ItemCollection& item);
    virtual void PlaySound(SoundType clipType);
    // Plays it after `wait` seconds of game time.
    void PlaySound(SoundType clipType, float wait);
    void StopSound();
    virtual void GiveItemInfo();
    virtual void HideItemInfo();

    virtual void OnInteraction();
    void SimpleManipulateActivationObjects();
    void SimpleManipulateDeActivationObjects();
    void ManipulateActivationObjects();
    void LevelColliderObjectsManipulation();
    void ManipulateDeActivationObjects();
    void ManipulateInteracableActivation();
    void ManipualteInteractableDeActivation();

    virtual void DropItem(bool /*isOnlyExcluding*/) {}
    virtual void AddDropForce(Vec3 /*direction*/, float /*force*/) {}
    virtual void ApplyObjectOnPoint(Vec3 /*point*/, float /*time*/, Vec3 /*eulerAngles*/, bool /*FollowRotation*/) {}
    virtual void Hide() {}
    virtual void Select() {}

    // While the crosshair rests on the item: binds the interact button to `OnInteraction` and shows the item's info.
    virtual void OnDetected(bool detected);
    void ToggleDetectionFalse();
    // Takes a template's settings: its identity, its lists and its sounds.
    void _TakeValuesFrom(InteractableItem& item);

protected:
    void OnStart() override;
    Routine ObjectManipulation(Ref<GameObject> obj, float time, bool enableStatus);
    Routine InteractableObjectsManipulation(Ref<InteractableItem> item, float time, bool enabled);
    // Each object after the delay of its first place in the list, as furniture's open and close lists work.
    void ToggleObjects(const List<Ref<GameObject>>& objects, const List<float>& delays, bool enable);

private:
    Routine SoundAfter(SoundType clipType, float wait);
};

// A prop used where it stands.
class EnvironmentInteractable : public InteractableItem {
protected:
    void OnTriggerEnter(Collider& other) override;
};

// A prop fixed in place that the footsteps guide can lead to, such as a tap: each use turns `EnabledObject` (the
// running water) on or off.
class FixedItemsInteractable : public EnvironmentInteractable {
public:
    Ref<GameObject> EnabledObject;
    bool isTapEnabled = false;
    Ref<AudioSource> Sound;

    void OnInteraction() override;
    void StartTapWater();
};

// A pickup: it flies into the hands and the tray, and leaves them by a placer, a point, a drop or a throw.
class ItemCollection : public InteractableItem {
public:
    ItemHoldingType itemHoldingProperty = ItemHoldingType::SINGLE_HAND;
    ForceMode _addingForceMode = ForceMode::VelocityChange;
    bool isInventoryItem = false;  // it takes a tray slot; otherwise it is only held
    bool isReusable = true;        // applying it counts down `reusabilityCount`
    bool isPerishable = false;     // a real drop spoils it
    bool isPlaceableItem = false;  // applying it leaves it on the placer; otherwise it is used up
    bool isRemovableApplier = false;
    bool isLargeObject = false;  // a throw gives it a body but no push
    bool isDroppable = true;
    bool isCoveringItem = true;  // on a placer it covers it
    bool followRotationOnPlacement = true;
    bool isPersistentItem = false;  // came from the stock, and goes back to it unless used
    bool isPlacerVisibilityBlocker = false;
    float thresholdSpeedToHit = 3;
    float waitBeforeShowingPerishableMesh = 1;
    float timeBeforeDestroy = 3;
    Vec3 startEulerAngle;
    Ref<GameObject> perishedMesh;
    int reusabilityCount = 10;
    Vec3 offsetVectorForPlacement{0, 0.08f, 0};
    bool IsHybridCollectible = false;  // the same object is a placer too
    Ref<ItemPlacer> itemPlacer;

    void TakeItemValuesFrom(ItemCollection& item) override;
    void OnInteraction() override;
    void DropItem(bool isOnlyExcluding) override;
    void AddDropForce(Vec3 direction, float force) override;
    void ApplyObjectOnPoint(Vec3 point, float time, Vec3 eulerAngles, bool FollowRotation) override;
    void Hide() override;
    void Select() override;

    // Counts one use down; false once the item is spent.
    virtual bool ReduceUsability();
    virtual void OnApply(ItemPlacer& placer);
    virtual void OnRemovedFromPlacer(ItemPlacer& placer);
    void SetParentOfObject();
    void SetChildToPlayer();
    DummyItem* GetDummyPlacedItem();  // the hand model, valid for this call only

    void RestoreStartRotation();
    bool IsItemInThrowState() const;
    bool IsBeingCollected() const { return collecting_; }
    // After `wait` seconds: without a body (true) or with a live one (false).
    void Toggle_Kinmatic(bool kinematic, float wait);
    void Toggle_RB(bool withBody);
    void DisableUsability() { isInteractable = false; }
    void InvokePerishableMesh();
    void AddToInventory();

protected:
    void OnStart() override;
    void OnDisable() override { OnDetected(false); }
    void OnTriggerEnter(Collider& other) override;

private:
    Routine CollectObject();
    Routine KinematicAfter(bool kinematic, float wait);
    void DestroyPerished();

    Ref<Rigidbody> rb;
    Ref<Renderer> meshRenderer;
    bool collecting_ = false;  // flying to the hands: further taps are ignored
};

// A wearable pickup: the hands put it on once it has flown to them.
class SimpleAppliers : public ItemCollection {
public:
    bool isHandHoldingItem = true;  // held after its flight; otherwise only worn

    void OnInteraction() override;
    void SetToPlayer();
};

// A pickup that snaps onto its point instead of gliding there.
class FixedPointItem : public ItemCollection {
public:
    float extraRotationTAdd = 8;
    Vec3 defaultEulerAngle{-90, 0, 0};
    bool useOnInteractionOnPlacement = false;
    bool addExtraRotation = true;

    void ApplyObjectOnPoint(Vec3 point, float time, Vec3 eulerAngles, bool FollowRotation) override;
};

// The objects a placer switches when one kind of item is applied or taken back.
struct ItemBasedObjectsHandling {
    std::string name;
    ItemName dependencyItem = ItemName::NONE;
    List<Ref<GameObject>> objectsToManipulate;
    List<float> manipulationTime;  // seconds, one for each object
    bool disableOnApply = false;   // the placer is spent shortly after this item is applied
};
RECORD(ItemBasedObjectsHandling, name, dependencyItem, objectsToManipulate, manipulationTime, disableOnApply);

// Where a placed item goes.
struct PlacementPoint {
    Ref<GameObject> point;
    bool isOccupied = false;
    bool FollowRotation = false;  // the point's local angles go to the placed item
    Ref<InteractableItem> occupancyObject;

    void ChangeStatusToIdle() {
        occupancyObject = nullptr;
        isOccupied = false;
    }
};
RECORD(PlacementPoint, point, isOccupied, FollowRotation, occupancyObject);

ENUM(PlayerTaskName, TV_BREAK, SWITCH_TV_ON, TV_SHORT_CIRCUIT, PERISH_CAKE, CUT_CHAIR_LEG, PUT_SPICES_IN_PIZZA);

// What a level asks the player to do at a placer: done once every item it names has been applied there.
struct PlayerTask {
    std::string name;
    PlayerTaskName taskName = PlayerTaskName::TV_BREAK;
    List<ItemName> dependencyItems;
    bool isCompleted = false;

    bool CanApplyToTask(const ItemCollection& item) const;
    void CheckForCompletion(const List<Ref<ItemCollection>>& items);
};
RECORD(PlayerTask, name, taskName, dependencyItems, isCompleted);

// On a placer's level template: which of its lists the house's placer takes.
class CopyUtility : public Component {
public:
    bool isCopyOnPlacementEnableHandling = false;
    bool isCopyOnPlaceDisableHandling = false;  // nothing reads it
    bool isCopyAll = true;
    bool deActiveObjec = false;  // nothing reads it
};

// A target that accepts pickups. One that is also a pickup is a hybrid: other items can be placed on it.
class ItemPlacer : public InteractableItem {
public:
    Shared<List<ItemName>> dependencyItems;  // the items it accepts; none, or NONE among them, accepts any
    Shared<List<PlacementPoint>> placementPoints;
    List<Ref<ItemCollection>> itemsApplied;
    Shared<List<PlayerTask>> playerTasks;
    bool isHybrid = false;
    Ref<ItemCollection> itemBehaviour;  // of a hybrid
    List<Ref<Renderer>> meshObjects;    // hidden while a visibility-blocking item sits on it
    Shared<List<ItemBasedObjectsHandling>> enable_itemBasedObjectsHandling_OnPlacement;
    Shared<List<ItemBasedObjectsHandling>> disble_itemBasedObjectsHandling_OnPlacement;
    Shared<List<ItemBasedObjectsHandling>> enable_itemBasedObjectsHandling_OnRemoval;
    Shared<List<ItemBasedObjectsHandling>> disble_itemBasedObjectsHandling_OnRemoval;

    bool IsHybridNature() const { return isHybrid; }
    void TakePlacerValuesFrom(ItemPlacer& placer) override;
    void OnDetected(bool detected) override;

    virtual void ItemBasedObjectsEnabling(ItemCollection& item);
    virtual void ItemBasedObjectsDisabling(ItemCollection& item);
    virtual void ItemRemovalObjectsEnabling(ItemCollection& item);
    virtual void ItemRemovalObjectsDisabling(ItemCollection& item);
    // `point` may be null; it is only used during the call.
    virtual void ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction);
    virtual void RemoveFromPlacer(ItemCollection& item, bool isCollectingFromPlacer);
    virtual bool HasDependencies() const;
    // Whether it takes the held item, which may be none.
    virtual bool CheckDependency(Ref<ItemCollection> item) const;
    // True when it turns the held item away for now: the hands then keep it, unused.
    virtual bool RefusesApply() { return false; }

    void Toggle_Placer_Covered(bool covered, bool isVisibilityBlocking);
    // The free point nearest to where the player looks; null when none is free. Valid for this call only.
    PlacementPoint* GetPlacementPoint(Vec3 touchPoint);
    void RemoveAllPlacedItems();
    bool HasItem(ItemName name) const;
    void InvokeDisabling();

protected:
    void OnStart() override;
    void OnDisable() override { OnDetected(false); }
    void OnTriggerEnter(Collider& other) override;

private:
    void Handle(const List<ItemBasedObjectsHandling>& handling, ItemCollection& item, bool enable, bool mayDisable);
};

// Marks the bear trap among what the robbers notice; its EnemyObserveableItem beside it says how they react.
class Trap : public Component {};

// The object that a list means: for a level template that a house object copied, that house object.
Ref<GameObject> GetActualObject(Ref<GameObject> object);

}  // namespace Vantrel_5

// A bear trap: carried like any item; once down it arms itself, hurts the player once and snaps shut.
class TrapPlacement : public Vantrel_5::ItemCollection {
public:
    Ref<GameObject> GorwenDetection;  // the robbers' zone, shown once the trap is set
    Vec3 desiredEulerAngle{-90, 0, 0};
    Ref<Transform> bearTrapRightSaw, bearTrapLeftSaw;
    bool CanDamage = true;
    bool UseExpliScale = false;
    Vec3 explicitScale{1, 1, 1};

    void OnInteraction() override;
    void DropItem(bool isOnlyExcluding) override;
    void ApplyObjectOnPoint(Vec3 point, float time, Vec3 eulerAngles, bool FollowRotation) override;
    void MarkBearTrapUsed();
    void EnableDamage() { CanDamage = true; }
    // A copy of `original` laid armed on the floor at the point, turned as the point is: the level's traps before the
    // ways in used before.
    static void LayArmed(const Ref<GameObject>& original, const Ref<GameObject>& point);
    void EnableEnemyDetection();
    void Disable();
};

// The bear trap's robber zone: a robber who comes near makes the trap vanish a little later.
class GorwenDetection : public Component {
public:
    float DisableTrapTime = 0;  // seconds
    Ref<GameObject> Trap;

    void DisableTrap();

protected:
    void OnTriggerEnter(Collider& other) override;
};

// A ladder: carried and put down like a fixed-point item, and walked up. While the player is on it, above its foot,
// it cannot be picked up. The short ladder is never held back so, and a drop does not make it usable again.
class Ladder : public Vantrel_5::FixedPointItem {
public:
    Ref<Transform> player;  // who touched it last
    float climbThresholdForDisabling = 0.2f;

    void OnInteraction() override;
    void DropItem(bool isOnlyExcluding) override;

protected:
    void OnCollisionEnter(const Collision& contact) override;
    void OnCollisionExit(const Collision& contact) override;

private:
    Routine CheckRoutine();
    bool IsShort() const { return itemName == ItemName::SHORT_LADDER; }

    RoutineHandle climbWatch_;  // only this stops when the player steps off: a pickup in flight goes on
};
