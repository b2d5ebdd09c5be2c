#pragma once

#include "career/core/items.hpp"
#include "career/core/props.hpp"

class RedirectToMe;

namespace Vantrel_5 {

// A pickup of a level's prank chain: placed, it can play its own animation where it lands and switch itself off
// afterwards, or when applied to the placers it names.
class LevelBasedItemCollection : public ItemCollection {
public:
    std::string animatorParameter = "Animate";  // the trigger fired when it animates
    float DisableTime = 3;                      // seconds
    bool DisableAfterApply = false;
    Ref<GameObject> particleToShow;  // the effect's object, shown by animation events
    List<ItemName> disableAfterBeingAppliedOn;

    void ApplyObjectOnPoint(Vec3 point, float time, Vec3 eulerAngles, bool FollowRotation) override;
    void OnApply(ItemPlacer& placer) override;
    void AnimateObject();
    void CheckDisabling();
    void Disable() { SetActive(false); }
    void Toggle_Particle(int i);

protected:
    void OnStart() override;

    Ref<Animator> anim;
};

// A pickup that can only be taken while the hand holds its protective item; otherwise the player suffers a state.
class DependancyBasedItemCollection : public LevelBasedItemCollection {
public:
    dependancyToCollectItem dependencyObject;

    void OnInteraction() override;
    virtual void OnDependencyNotMet();
    virtual void OnDependencyMet();
    // For an item taken from the stock: whether it hurt the player.
    bool CheckStateForItem();

protected:
    bool IsHeld() const;
};

// A dependency pickup that is always taken, and switches its objects when the hand holds its item.
class DependencyBasedItemCollectionExtended : public DependancyBasedItemCollection {
public:
    Shared<List<Ref<GameObject>>> objectsToEnableOnDependencyMet, objectsToDisableOnDependencyMet;
    Shared<List<float>> timeForObjectsToEnableOnDependencyMet, timeForObjectsToDisableOnDependencyMet;

    void TakeItemValuesFrom(ItemCollection& item) override;
    void OnInteraction() override;
    void OnDependencyMet() override;
    void EnableDependencyBasedObjects();
    void DisableDependencyBasedObjects();

protected:
    void OnStart() override {}  // none of the pickup's own start: it is used as authored
};

// A pickup that flies to the hands by itself the first time it is switched on.
class AutomaticLevelBasedItemCollection : public LevelBasedItemCollection {
protected:
    void OnEnable() override;

private:
    bool isAlreadyPicked = false;
};

// A pickup that leaves its parent, keeping its pose, the first time it is switched on.
class LevelBasedItemCollectionUnParent : public LevelBasedItemCollection {
public:
    bool isExcluded = false;

protected:
    void OnEnable() override;
};

// On a pickup's animated child: what its animation events call.
class ItemAnimatorHelper : public Component {
public:
    Ref<LevelBasedItemCollection> levelBasedIteCollection;

    void ToggleObject();
    void Toggle_Particle(int i);

protected:
    void OnStart() override;
};

// A placer that fires one or two animator triggers when an item is applied.
class AnimatedItemPlacer : public ItemPlacer {
public:
    bool useAnimator = false;
    bool usePostApplyAnimation = false;
    Ref<Animator> _placerAnimator;
    std::string animatorString, postAnimatorString;

    void ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) override;
    void AnimatePlacer();
};

// A placer of a level's prank chain: applying to it stops its screen marker, and it takes its level twin's settings
// by name, leaving the twin on.
class LevelBasedItemPlacer : public AnimatedItemPlacer {
public:
    void ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) override;
    using ItemPlacer::TakePlacerValuesFrom;
    virtual void TakePlacerValuesFrom(LevelBasedItemPlacer* placer);

protected:
    void OnTriggerEnter(Collider& other) override;
};

// One prank of an action placer: a primary item and, where it takes two, a secondary applied after it.
struct ItemDependency {
    std::string name;
    ItemName primaryDependencyItem = ItemName::NONE;
    ItemName secondaryDependencyItems = ItemName::NONE;
    ItemName playerPropDependency = ItemName::NONE;  // held, it spares the player the state change
    PlayerState changeInPlayerState = PlayerState::NONE;
    float waitBeforeStateChange = 0;
    List<Ref<GameObject>> changedStateObjects, R_changeStateObjects_Hide;
    List<float> timeForChangeStateObjects, timeForRchangedStateObjects_Hide;

    bool IsItemLinked(ItemName item) const { return item == primaryDependencyItem || item == secondaryDependencyItems; }
    ItemName GetSecondaryItem() const { return secondaryDependencyItems; }
};
RECORD(ItemDependency, name, primaryDependencyItem, secondaryDependencyItems, playerPropDependency, changeInPlayerState,
       waitBeforeStateChange, changedStateObjects, R_changeStateObjects_Hide, timeForChangeStateObjects,
       timeForRchangedStateObjects_Hide);

// A placer that completes a prank once its items are in, then changes the player's state, swaps objects and reveals
// the next hint.
class ActionBasedItemPlacer : public LevelBasedItemPlacer {
public:
    List<ItemDependency> dependencyObjects;
    bool copyDependencies = false;
    bool DisableSelfAppearance = false;
    List<Ref<Renderer>> selfMeshes;

    bool HasDependencies() const override { return !dependencyObjects.empty(); }
    bool CheckDependency(Ref<ItemCollection> item) const override;
    void ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) override;
    const ItemDependency* CurrentDependency(const ItemCollection& item) const;
    bool isCompleteDependencyMet(const ItemDependency& dependency) const;
    virtual void ChangeStateAfterDependency(const ItemDependency& dependency);
    void ChangeState();

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    void TakeActionValuesFrom(ActionBasedItemPlacer& placer);

    PlayerState state = PlayerState::NONE;
};

// A pickup that is also a placer, and takes items only while it sits on one of the placers it names.
class NotificationBasedItemPlacer : public LevelBasedItemPlacer {
public:
    bool canPlaceObjects = false;
    List<ItemName> desiredPlacersForNotification;

    bool CheckDependency(Ref<ItemCollection> item) const override;
    void CheckForPlacer(ItemPlacer& placer, bool isPlacing);
    void Toggle_CanPlace(bool b, bool isPlacing) { canPlaceObjects = b && isPlacing; }

protected:
    void OnTriggerEnter(Collider& other) override;
};

// A placer that refuses items while a robber chases the player.
class LevelBasedItemPlacerAlertCheck : public LevelBasedItemPlacer {
public:
    bool RefusesApply() override;
    void ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) override;
};

// A placer that starts its object's turn-and-back (`AnimationOfObject`, left disabled) when used.
class LizardPlaceInBook : public LevelBasedItemPlacer {
public:
    void ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) override;
};

// A level-bound placer of the breakfast prank, used as it is.
class BreakfastLvlManager : public LevelBasedItemPlacer {
public:
    Ref<RedirectToMe> enemyRedirectToMeLvlFail, enemyRedirectToMeLvlComplete;  // nothing reads them
};

// Switched on after a placement: makes a used suitcase and its placer usable again. `MakeInteractableAgainOnPlacement`
// also puts away a placer that has nothing left to take.
class PlacerInteractableAgain : public Component {
public:
    Ref<GameObject> suitcase;
    // Found on the suitcase when the component is created; each may be missing.
    Ref<LevelBasedItemCollectionUnParent> suitcaseCollectorUnParent;
    Ref<LevelBasedItemCollection> suitcaseCollector;
    Ref<LevelBasedItemPlacer> suitcasePlacer;

    void OnDisableMe() { SetActive(false); }

protected:
    void OnStart() override;
    void OnEnable() override;
    virtual bool PutsAwaySpentPlacer() const { return false; }
};

class MakeInteractableAgainOnPlacement : public PlacerInteractableAgain {
protected:
    bool PutsAwaySpentPlacer() const override { return true; }
};

// Switched on after a placement: strikes one item off what a set of placers wait for.
class RemoveSingleDependency : public Component {
public:
    List<ItemName> dependencyItemsToDeleteFromObject;  // only the first counts
    List<Ref<LevelBasedItemPlacer>> placers;

    void Checks(int i);

protected:
    void OnEnable() override;
};

// A pickup whose drop or throw switches scene objects after their delays; an object may leave its parent at once.
class ActionOnObjectThrow : public FixedPointItem {
public:
    List<Ref<GameObject>> objectsToEnableOnThrow, objectsToDisableOnThrow;
    List<float> objectsEnableTimeOnThrow, objectsDisableTimeOnThrow;
    List<bool> UnparentEnableObjectOnThrow, UnparentDisableObjectOnThrow;

    // Always a full drop: the throw is heard and the objects switch, even when the hands only swap it out.
    void DropItem(bool isOnlyExcluding) override;

private:
    Routine ObjectManipulationOnThrow(Ref<GameObject> obj, float time, bool enableStatus, bool ShouldUnparent);
};

// A pickup that flies onto its target placer by itself when used, once.
class AutomaticTargetCollectors : public ItemCollection {
public:
    Ref<NotificationBasedItemPlacer> _targetItemPlacer;
    bool isNormalObject = false;  // picked up as any other

    void OnInteraction() override;

protected:
    void OnTriggerEnter(Collider& other) override;
};

// A gift box that only rises and flies toward the player's eye, where it stays.
class GiftCollection : public ItemCollection {
public:
    void OnInteraction() override;

private:
    Routine CollectGift(Ref<GameObject> collectObj);
};

// A level pickup whose real drop switches scene objects after their delays.
class DropRestrictionObjects : public LevelBasedItemCollectionUnParent {
public:
    List<Ref<GameObject>> objectsToEnableOnDrop, objectsToDisableOnDrop;
    List<float> timeforOjectsToEnableOnDrop, timeforObjectsToDisableOnDrop;

    void DropItem(bool isOnlyExcluding) override;
    void ObjectsActivationOnDrop();
    void ObjectsDeactivationOnDrop();
};

}  // namespace Vantrel_5
