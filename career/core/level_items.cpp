/*
 * Holds the level-specific pickups and placers, which add timed switching of objects, animations
 * and conditions to the plain item classes. A pickup or placer usually calls its base version and
 * then starts its own delayed work through Invoke or Run. Copies run through trigger contact: a
 * house object that touches a template flagged isLevelObject takes over its settings. What the
 * player holds is read through the game manager, and it decides whether a dependent pickup is
 * allowed or whether a completed placer changes the player's state. Small helper components at the
 * end of the placer code make a placer usable again or strike an accepted item from several
 * placers, and they do it as soon as they are switched on.
 */
#include "career/core/level_items.hpp"

#include "career/content/motion_props.hpp"
#include "career/core/hands.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/redirect.hpp"
#include "services/analytics/career_log.hpp"
#include "services/ui_widgets/toast.hpp"

namespace Vantrel_5 {

namespace {

// A delay list may be shorter than its object list, because a missing entry counts as no delay.
// With delays {2}, index 0 gives 2 and index 1 gives 0.
float DelayAt(const List<float>& delays, int index) { return delays.HasIndex(index) ? delays[index] : 0; }

// Null when there is no game manager, so callers test the result before using it.
Ref<PlayerController> Player() {
    return GameManager::Instance ? GameManager::Instance->playerController : Ref<PlayerController>();
}

// A missing player or items holder counts as an empty hand and gives false.
bool HandHolds(ItemName item) {
    const auto player = Player();
    return player && player->itemsHolder && player->itemsHolder->HasItemInHand(item);
}

void ChangePlayerState(PlayerState state) {
    if (const auto player = Player()) player->ChangePlayerState(state);
}

}  // namespace

// Whether an Animator is found here decides which way ApplyObjectOnPoint places the item.
void LevelBasedItemCollection::OnStart() {
    ItemCollection::OnStart();
    anim = GetInChildren<Animator>();
}

// Placers named in the list switch the item off whatever DisableAfterApply says. The extra 0.01 s
// puts this just behind a CheckDisabling that was started at the same moment with the same
// DisableTime.
void LevelBasedItemCollection::OnApply(ItemPlacer& placer) {
    ItemCollection::OnApply(placer);
    if (disableAfterBeingAppliedOn.Contains(placer.itemName))
        Invoke(&LevelBasedItemCollection::Disable, DisableTime + 0.01f);
}

// Without an Animator the base class moves the item and the DisableTime countdown starts at once.
// With one, the item is moved and turned here, and the countdown starts later, in AnimateObject.
void LevelBasedItemCollection::ApplyObjectOnPoint(Vec3 point, float time, Vec3 eulerAngles, bool FollowRotation) {
    if (!anim) {
        ItemCollection::ApplyObjectOnPoint(point, time, eulerAngles, FollowRotation);
        Invoke(&LevelBasedItemCollection::CheckDisabling, DisableTime);
        return;
    }
    // The default offset lifts the item by 0.08, so a point at height 1 puts it at 1.08.
    Tween::Position(transform, point + offsetVectorForPlacement, time);
    if (FollowRotation) {
        Constant::Log("Setting Rotation");
        transform->SetEulerAngles(kZero);
    }
    // It faces the way the player faces, upright.
    const auto player = GameManager::Instance ? GameManager::Instance->player : Ref<GameObject>();
    transform->SetEulerAngles({0, player ? player->transform->EulerAngles().y : 0, 0});
    // The animation starts 0.4 s before the move ends: a move of 1 s triggers it at 0.6 s. Moves
    // shorter than 0.4 s would give a negative wait, so they trigger it with a wait of 0.
    Invoke(&LevelBasedItemCollection::AnimateObject, std::max(0.0f, time - 0.4f));
}

// The item has a live body from 1.3 s until 2 s after the trigger, which leaves 0.7 s of physics
// to settle in. DisableTime counts from here too: with a move of 1 s and a DisableTime of 3, the
// check comes 3.6 s after placing.
void LevelBasedItemCollection::AnimateObject() {
    if (anim) anim->SetTrigger(animatorParameter);
    Toggle_Kinmatic(false, 1.3f);
    Toggle_Kinmatic(true, 2);
    Invoke(&LevelBasedItemCollection::CheckDisabling, DisableTime);
}

// The flag is read when the timer fires, so a change made during the wait still counts.
void LevelBasedItemCollection::CheckDisabling() {
    if (DisableAfterApply) SetActive(false);
}

// Takes a number rather than a bool: 1 shows the particles and every other value hides them.
void LevelBasedItemCollection::Toggle_Particle(int i) {
    if (particleToShow) particleToShow->SetActive(i == 1);
}

// NONE is ruled out first, so an item with no dependency set counts as not held and its
// interaction takes the OnDependencyNotMet path.
bool DependancyBasedItemCollection::IsHeld() const {
    return dependencyObject.dependancyToCollect != ItemName::NONE && HandHolds(dependencyObject.dependancyToCollect);
}

// The pickup goes ahead only while the required item is in hand. Otherwise the item stays where it
// is and the player's state changes instead.
void DependancyBasedItemCollection::OnInteraction() {
    if (IsHeld())
        OnDependencyMet();
    else
        OnDependencyNotMet();
}

void DependancyBasedItemCollection::OnDependencyNotMet() { ChangePlayerState(dependencyObject.changePlayerState); }

void DependancyBasedItemCollection::OnDependencyMet() { ItemCollection::OnInteraction(); }

// Not a plain query: when the required item is missing it also changes the player's state, and
// then returns true. False means that the item is held and nothing was changed.
bool DependancyBasedItemCollection::CheckStateForItem() {
    if (IsHeld()) return false;
    ChangePlayerState(dependencyObject.changePlayerState);
    return true;
}

// The base settings are taken from any pickup, but the four lists only from a template of this
// same type. Objects and delays are paired by index, so they have to be taken over together.
void DependencyBasedItemCollectionExtended::TakeItemValuesFrom(ItemCollection& item) {
    ItemCollection::TakeItemValuesFrom(item);
    const auto level = item.Get<DependencyBasedItemCollectionExtended>();
    if (!level) return;
    objectsToEnableOnDependencyMet = level->objectsToEnableOnDependencyMet;
    objectsToDisableOnDependencyMet = level->objectsToDisableOnDependencyMet;
    timeForObjectsToEnableOnDependencyMet = level->timeForObjectsToEnableOnDependencyMet;
    timeForObjectsToDisableOnDependencyMet = level->timeForObjectsToDisableOnDependencyMet;
}

// Unlike in the parent class, the pickup happens with or without the required item; holding it
// only adds the object switching. The base pickup is called directly to get past the parent's
// condition.
void DependencyBasedItemCollectionExtended::OnInteraction() {
    if (HandHolds(dependencyObject.dependancyToCollect)) OnDependencyMet();
    ItemCollection::OnInteraction();
}

// Replaces the parent's version without calling it. The parent's would start the pickup, which
// OnInteraction already does right after this, so calling it would pick the item up twice.
void DependencyBasedItemCollectionExtended::OnDependencyMet() {
    EnableDependencyBasedObjects();
    DisableDependencyBasedObjects();
}

void DependencyBasedItemCollectionExtended::EnableDependencyBasedObjects() {
    // Works on a copy, so a change to the shared list during the loop cannot shift the entries
    // being walked.
    const auto objects = *objectsToEnableOnDependencyMet;
    // An empty entry is skipped but keeps its place, so later objects still meet their own delay.
    for (int i = 0; i < objects.Count(); ++i)
        if (objects[i]) Run(ObjectManipulation(objects[i], DelayAt(*timeForObjectsToEnableOnDependencyMet, i), true));
}

void DependencyBasedItemCollectionExtended::DisableDependencyBasedObjects() {
    const auto objects = *objectsToDisableOnDependencyMet;
    for (int i = 0; i < objects.Count(); ++i)
        if (objects[i]) Run(ObjectManipulation(objects[i], DelayAt(*timeForObjectsToDisableOnDependencyMet, i), false));
}

// Being switched on is what picks the item up. The flag is set before the interaction, so
// switching the object off and on again, even during the pickup, does not collect it twice.
void AutomaticLevelBasedItemCollection::OnEnable() {
    if (isAlreadyPicked) return;
    isAlreadyPicked = true;
    ItemCollection::OnInteraction();
}

// Leaves its parent the first time it is switched on, so what later happens to that parent no
// longer carries over to it. An item whose isExcluded is already set stays attached.
void LevelBasedItemCollectionUnParent::OnEnable() {
    if (isExcluded) return;
    isExcluded = true;
    transform->SetParent(nullptr);
}

void ItemAnimatorHelper::OnStart() { levelBasedIteCollection = GetInParent<LevelBasedItemCollection>(); }

// Switches off the direct parent of this object, which need not be the item found in OnStart,
// since that one may sit higher up.
void ItemAnimatorHelper::ToggleObject() {
    if (const auto parent = transform->Parent()) parent->object->SetActive(false);
}

void ItemAnimatorHelper::Toggle_Particle(int i) {
    if (levelBasedIteCollection) levelBasedIteCollection->Toggle_Particle(i);
}

// The animation is triggered before the item is applied, so it starts even if the base class then
// does more work with the item.
void AnimatedItemPlacer::ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) {
    if (useAnimator) AnimatePlacer();
    ItemPlacer::ApplyItem(item, point, UseOnInteraction);
}

// Both triggers go out in the same call; nothing here waits for the first animation to finish.
void AnimatedItemPlacer::AnimatePlacer() {
    if (!_placerAnimator) return;
    _placerAnimator->SetTrigger(animatorString);
    if (usePostApplyAnimation) _placerAnimator->SetTrigger(postAnimatorString);
}

// The marker goes off with the first item applied, and nothing here turns it back on.
void LevelBasedItemPlacer::ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) {
    if (const auto marker = Get<MarkerHandler>()) marker->SetEnabled(false);
    AnimatedItemPlacer::ApplyItem(item, point, UseOnInteraction);
}

// A template takes no values itself, and the names must match. Every mismatch ends quietly with
// the placer unchanged.
void LevelBasedItemPlacer::TakePlacerValuesFrom(LevelBasedItemPlacer* placer) {
    if (!placer || isLevelObject || placer->itemName != itemName) return;
    ItemPlacer::TakePlacerValuesFrom(*placer);
}

// Only a level's twin hands anything over; it stays on.
void LevelBasedItemPlacer::OnTriggerEnter(Collider& other) {
    const auto level = other.object->Get<LevelBasedItemPlacer>();
    // Names are not compared here; TakePlacerValuesFrom does that, so touching a template of
    // another name has no effect.
    if (isLevelObject || !level || level.Pointer() == this || !level->isLevelObject) return;
    TakePlacerValuesFrom(level.Pointer());
}

// An empty hand is refused even where there are no dependencies and any item would do. Otherwise
// one linked entry is enough.
bool ActionBasedItemPlacer::CheckDependency(Ref<ItemCollection> item) const {
    if (!HasDependencies() || !item) return bool(item);
    for (const ItemDependency& dependency : dependencyObjects)
        if (dependency.IsItemLinked(item->itemName)) return true;
    return false;
}

// The first matching entry wins, so their order matters. A secondary item matches only once its
// primary is there. For an entry with primary A and secondary B, applying B first finds nothing;
// applying A next matches as primary, and the entry is complete if HasItem reports B. The pointer
// leads into dependencyObjects and holds only while that list is unchanged.
const ItemDependency* ActionBasedItemPlacer::CurrentDependency(const ItemCollection& item) const {
    for (const ItemDependency& dependency : dependencyObjects) {
        if (dependency.primaryDependencyItem == item.itemName) return &dependency;
        if (dependency.secondaryDependencyItems == item.itemName && HasItem(dependency.primaryDependencyItem))
            return &dependency;
    }
    return nullptr;
}

// An entry whose secondary item is NONE is complete with its primary item alone.
bool ActionBasedItemPlacer::isCompleteDependencyMet(const ItemDependency& dependency) const {
    return HasItem(dependency.primaryDependencyItem) &&
           (dependency.secondaryDependencyItems == ItemName::NONE || HasItem(dependency.secondaryDependencyItems));
}

void ActionBasedItemPlacer::ApplyItem(ItemCollection& item, PlacementPoint* point, bool) {
    // The base call comes first because the completeness test below asks HasItem, which has to
    // count the item being applied. The caller's UseOnInteraction is replaced by false.
    LevelBasedItemPlacer::ApplyItem(item, point, false);
    const ItemDependency* dependency = CurrentDependency(item);
    if (dependency && isCompleteDependencyMet(*dependency)) ChangeStateAfterDependency(*dependency);
}

void ActionBasedItemPlacer::ChangeStateAfterDependency(const ItemDependency& dependency) {
    Constant::Log("Complete Dependency Met");
    // Holding the named prop suppresses the state change, but everything below still happens. The
    // new state is kept in a member because the delayed ChangeState takes no argument, so a later
    // completion overwrites one still waiting.
    if (dependency.playerPropDependency == ItemName::NONE || !HandHolds(dependency.playerPropDependency)) {
        state = dependency.changeInPlayerState;
        Invoke(&ActionBasedItemPlacer::ChangeState, dependency.waitBeforeStateChange);
    }
    // Only the meshes and the interactable component are switched off here; the object itself
    // stays active.
    if (DisableSelfAppearance) {
        for (const auto& mesh : selfMeshes)
            if (mesh) mesh->SetEnabled(false);
        if (const auto own = Get<EnvironmentInteractable>()) own->SetEnabled(false);
    }
    const auto toggle = [&](const List<Ref<GameObject>>& objects, const List<float>& delays, bool enable) {
        for (int i = 0; i < objects.Count(); ++i) {
            if (!objects[i]) continue;
            // An empty delay list switches the objects at once. Otherwise each goes through a
            // routine with its own delay: with three objects and delays {1, 2}, the third gets 0.
            if (delays.empty())
                GetActualObject(objects[i])->SetActive(enable);
            else
                Run(ObjectManipulation(objects[i], DelayAt(delays, i), enable));
        }
    };
    toggle(dependency.changedStateObjects, dependency.timeForChangeStateObjects, true);
    toggle(dependency.R_changeStateObjects_Hide, dependency.timeForRchangedStateObjects_Hide, false);
    // The level's own instruction queue comes first and the HUD's manager is the fallback. The
    // default hintIndex of -100 reveals nothing.
    if (hintIndex > 0 && GameManager::Instance) {
        const auto spawner = GameManager::Instance->levelSpawner;
        const auto level = spawner ? spawner->currentLevelObject : Ref<LevelData>();
        const auto hud = GameManager::Instance->mhud;
        if (level && level->contextQueue)
            level->contextQueue->RevealInstruction(hintIndex);
        else if (hud && hud->instructionManager)
            hud->instructionManager->ShowNextInstruction(hintIndex);
        else
            Constant::Log("Exception at instructions");
    }
    if (alterContextUpdation && GameManager::Instance) GameManager::Instance->canUpdateContext = false;
    // isIterative decides whether the placer can be used again, and the pickup half of a hybrid
    // and the collider follow the same value.
    if (isHybrid && itemBehaviour) itemBehaviour->isInteractable = isIterative;
    isInteractable = isIterative;
    if (objectCollider) objectCollider->SetEnabled(isIterative);
    for (const auto& entry : *interactableItemsToDisable)
        if (entry) entry->isInteractable = false;
    // Disabling comes before enabling, so an object named in both lists ends up on. These lists
    // are switched at once, without their delays.
    for (const auto& entry : *objectsToDisable)
        if (entry) GetActualObject(entry)->SetActive(false);
    for (const auto& entry : *objectsToEnable)
        if (entry) GetActualObject(entry)->SetActive(true);
}

void ActionBasedItemPlacer::ChangeState() { ChangePlayerState(state); }

void ActionBasedItemPlacer::TakeActionValuesFrom(ActionBasedItemPlacer& placer) {
    DisableSelfAppearance = placer.DisableSelfAppearance;
    // The base copy may replace dependencyItems, so the placer's own list is kept aside and put
    // back unless copyDependencies is set.
    const auto ownDependencies = dependencyItems;
    LevelBasedItemPlacer::TakePlacerValuesFrom(&placer);
    if (!copyDependencies) dependencyItems = ownDependencies;
}

// Unlike the parent's version, this switches the template off, and only after its values have been
// read.
void ActionBasedItemPlacer::OnTriggerEnter(Collider& other) {
    const auto level = other.object->Get<ActionBasedItemPlacer>();
    if (isLevelObject || !level || level.Pointer() == this || !level->isLevelObject) return;
    TakeActionValuesFrom(*level);
    level->SetActive(false);
}

// While canPlaceObjects is false every item is refused, including those the base class would
// accept.
bool NotificationBasedItemPlacer::CheckDependency(Ref<ItemCollection> item) const {
    return canPlaceObjects && LevelBasedItemPlacer::CheckDependency(item);
}

// Each call overwrites the last answer. Placing at a listed placer opens this one; a removal, or
// placing at an unlisted placer, closes it again.
void NotificationBasedItemPlacer::CheckForPlacer(ItemPlacer& placer, bool isPlacing) {
    canPlaceObjects = isPlacing && desiredPlacersForNotification.Contains(placer.itemName);
}

void NotificationBasedItemPlacer::OnTriggerEnter(Collider& other) {
    const auto level = other.object->Get<NotificationBasedItemPlacer>();
    if (isLevelObject || !level || level.Pointer() == this || !level->isLevelObject) return;
    LevelBasedItemPlacer::TakePlacerValuesFrom(level.Pointer());
    desiredPlacersForNotification = level->desiredPlacersForNotification;
    isLevelObject = true;  // copies once
}

// While either robber chases the player the item stays in hand, unspent.
bool LevelBasedItemPlacerAlertCheck::RefusesApply() {
    if (!GameManager::Instance) return false;
    // Only the first two robbers are looked at, and an absent one counts as not chasing.
    const auto& robbers = GameManager::Instance->neighbourController;
    const bool chased = (robbers.HasIndex(0) && robbers[0] && robbers[0]->isAlert) ||
                        (robbers.HasIndex(1) && robbers[1] && robbers[1]->isAlert);
    if (chased && Toast::current) Toast::current->Show("Cannot apply item when robbers are chasing you!", 1.5f);
    return chased;
}

// Asks again, so a direct call is held back as well. Since RefusesApply shows the message itself,
// a refusal here also tells the player.
void LevelBasedItemPlacerAlertCheck::ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) {
    if (!RefusesApply()) LevelBasedItemPlacer::ApplyItem(item, point, UseOnInteraction);
}

// The animation is switched on before the item is applied; a placer without one just takes the
// item.
void LizardPlaceInBook::ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) {
    if (const auto animation = Get<AnimationOfObject>()) animation->SetEnabled(true);
    LevelBasedItemPlacer::ApplyItem(item, point, UseOnInteraction);
}

// The suitcase may lack some of these roles, so each result can be null and is tested before use.
void PlacerInteractableAgain::OnStart() {
    if (!suitcase) return;
    suitcaseCollectorUnParent = suitcase->Get<LevelBasedItemCollectionUnParent>();
    suitcaseCollector = suitcase->Get<LevelBasedItemCollection>();
    suitcasePlacer = suitcase->Get<LevelBasedItemPlacer>();
}

void PlacerInteractableAgain::OnEnable() {
    if (suitcase && !suitcasePlacer && !suitcaseCollector) OnStart();  // switched on before it started
    if (suitcaseCollector) suitcaseCollector->isInteractable = true;
    if (suitcaseCollectorUnParent) suitcaseCollectorUnParent->isInteractable = true;
    if (const auto placer = suitcasePlacer) {
        // Only the first placement point is freed, and below only the first applied item is
        // forgotten, so further points and items stay as they are.
        if (!placer->placementPoints->empty()) placer->placementPoints->at(0).ChangeStatusToIdle();
        placer->isInteractable = true;
        if (!placer->itemsApplied.empty()) placer->itemsApplied.RemoveAt(0);
        // One empty list out of the three is enough to count as spent, whereas
        // RemoveSingleDependency::Checks needs all three empty. A placer that still accepts items
        // but has no disabling entries is therefore spent here.
        const bool spent = placer->dependencyItems->empty() ||
                           placer->enable_itemBasedObjectsHandling_OnPlacement->empty() ||
                           placer->disble_itemBasedObjectsHandling_OnPlacement->empty();
        if (PutsAwaySpentPlacer() && spent) {
            placer->isInteractable = false;
            placer->isIterative = false;
            placer->SetEnabled(false);
        }
    }
    Invoke(&PlacerInteractableAgain::OnDisableMe, 0.1f);
}

// Works on being switched on, and strikes only the first name in the list, whatever else follows
// it.
void RemoveSingleDependency::OnEnable() {
    if (dependencyItemsToDeleteFromObject.empty()) return;
    const ItemName struck = dependencyItemsToDeleteFromObject[0];
    for (int i = 0; i < placers.Count(); ++i) {
        if (!placers[i]) continue;
        // The accepted items are cleaned for all placers first and the object handling after that.
        // Checks runs after each step because any removal may be the one that empties the last
        // list.
        placers[i]->dependencyItems->Remove(struck);
        Checks(i);
    }
    for (int i = 0; i < placers.Count(); ++i) {
        if (!placers[i]) continue;
        // Walks backwards because RemoveAt moves later entries down. With matches at 1 and 2, it
        // removes 2 and then 1; going forwards, removing 1 would move the other match into its
        // place and skip it.
        for (auto* handling : {&*placers[i]->enable_itemBasedObjectsHandling_OnPlacement,
                               &*placers[i]->disble_itemBasedObjectsHandling_OnPlacement})
            for (int entry = handling->Count() - 1; entry >= 0; --entry) {
                if ((*handling)[entry].dependencyItem != struck) continue;
                handling->RemoveAt(entry);
                Checks(i);
            }
    }
}

// Puts the placer away only when it accepts nothing and has no placement handling left either way.
// An index out of range or an empty slot is ignored.
void RemoveSingleDependency::Checks(int i) {
    if (!placers.HasIndex(i) || !placers[i]) return;
    const auto& placer = placers[i];
    if (!placer->enable_itemBasedObjectsHandling_OnPlacement->empty() ||
        !placer->disble_itemBasedObjectsHandling_OnPlacement->empty() || !placer->dependencyItems->empty())
        return;
    placer->isInteractable = false;
    placer->isIterative = false;
    placer->SetEnabled(false);
}

// The caller's flag is ignored: the base always gets false, which is a real drop rather than a
// mere exclusion.
void ActionOnObjectThrow::DropItem(bool) {
    FixedPointItem::DropItem(false);
    for (const auto& [objects, delays, detach, enable] :
         {std::tuple{&objectsToEnableOnThrow, &objectsEnableTimeOnThrow, &UnparentEnableObjectOnThrow, true},
          std::tuple{&objectsToDisableOnThrow, &objectsDisableTimeOnThrow, &UnparentDisableObjectOnThrow, false}}) {
        const List<Ref<GameObject>> listed = *objects;
        for (const auto& entry : listed) {
            // Delay and detach flag come from an object's first place in the list. For {A, B, A}
            // with delays {1, 2, 5}, both entries of A use 1 and the 5 goes unused. A missing flag
            // means that the object stays attached.
            const int first = listed.IndexOf(entry);
            const bool unparent = detach->HasIndex(first) && (*detach)[first];
            Run(ObjectManipulationOnThrow(entry, DelayAt(*delays, first), enable, unparent));
        }
    }
}

// Detaching happens before the wait and the switching after it. The object is tested again
// afterwards because it may be gone by then. Parameters are taken by value so that they outlive
// the loop that starts the routine.
Routine ActionOnObjectThrow::ObjectManipulationOnThrow(Ref<GameObject> obj, float time, bool enableStatus,
                                                       bool ShouldUnparent) {
    if (obj && ShouldUnparent) obj->transform->SetParent(nullptr);
    co_yield Seconds(time);
    if (obj) obj->SetActive(enableStatus);
}

void AutomaticTargetCollectors::OnInteraction() {
    if (isNormalObject) {
        ItemCollection::OnInteraction();
        return;
    }
    // Needs a target that is currently open. The item then goes straight to it without passing
    // through the hands.
    if (!_targetItemPlacer || !_targetItemPlacer->canPlaceObjects || !isInteractable) return;
    ApplyObjectOnPoint(_targetItemPlacer->transform->Position(), 0.4f, kZero, false);
    _targetItemPlacer->OnInteraction();
    // Shows the target's meshes again unless this item is one that hides its placer.
    for (const auto& mesh : _targetItemPlacer->meshObjects)
        if (mesh) mesh->SetEnabled(!isPlacerVisibilityBlocker);
    // From here on the isInteractable test above stops a second use.
    isInteractable = false;
    SetEnabled(false);
    ManipulateActivationObjects();
}

// The template supplies the target placer and the mode as well as the usual settings. It must
// carry the same item name, and it is switched off once copied.
void AutomaticTargetCollectors::OnTriggerEnter(Collider& other) {
    const auto level = other.object->Get<AutomaticTargetCollectors>();
    if (isLevelObject || !level || level.Pointer() == this || !level->isLevelObject || level->itemName != itemName)
        return;
    _targetItemPlacer = level->_targetItemPlacer;
    isNormalObject = level->isNormalObject;
    TakeItemValuesFrom(*level);
    level->SetActive(false);
}

void GiftCollection::OnInteraction() { Run(CollectGift(object)); }

Routine GiftCollection::CollectGift(Ref<GameObject> collectObj) {
    // The body goes first so that physics does not pull against the glide, and the gift leaves its
    // placer before it moves.
    Toggle_RB(false);
    if (IsHybridCollectible && itemPlacer) itemPlacer->RemoveAllPlacedItems();
    if (parentPlacer) parentPlacer->RemoveFromPlacer(*this, true);
    const auto camera = GameManager::Instance ? GameManager::Instance->playerCam : Ref<GameObject>();
    const Vec3 from = collectObj->transform->Position();
    // The gift ends halfway between its starting place and the camera: from (0, 0, 0) with the
    // camera at (2, 4, 0), that is (1, 2, 0). Without a camera, or when it is already there, it
    // returns to where it started.
    Vec3 target = from;
    if (camera && Distance(from, camera->transform->Position()) >= 0.00001f)
        target = (from + camera->transform->Position()) / 2.0f;
    Glide::MoveTo(collectObj, {.y = from.y + 0.5f, .time = 0.5f});
    // The wait equals the length of the rise, so the second glide starts only when the first is
    // over.
    co_yield Seconds(0.5f);
    Glide::MoveTo(collectObj, {.position = target, .time = 0.5f});
    co_yield Seconds(0.5f);
}

void DropRestrictionObjects::DropItem(bool isOnlyExcluding) {
    LevelBasedItemCollectionUnParent::DropItem(isOnlyExcluding);
    // A mere exclusion leaves the level's objects alone; they switch only on a real drop.
    if (isOnlyExcluding) return;
    ObjectsActivationOnDrop();
    ObjectsDeactivationOnDrop();
}

void DropRestrictionObjects::ObjectsActivationOnDrop() {
    for (int i = 0; i < objectsToEnableOnDrop.Count(); ++i)
        Run(ObjectManipulation(objectsToEnableOnDrop[i], DelayAt(timeforOjectsToEnableOnDrop, i), true));
}

void DropRestrictionObjects::ObjectsDeactivationOnDrop() {
    for (int i = 0; i < objectsToDisableOnDrop.Count(); ++i)
        Run(ObjectManipulation(objectsToDisableOnDrop[i], DelayAt(timeforObjectsToDisableOnDrop, i), false));
}

COMPONENT(ActionOnObjectThrow, FixedPointItem,
          FIELDS(objectsToEnableOnThrow, objectsToDisableOnThrow, objectsEnableTimeOnThrow, objectsDisableTimeOnThrow,
                 UnparentEnableObjectOnThrow, UnparentDisableObjectOnThrow));
COMPONENT(AutomaticTargetCollectors, ItemCollection, FIELDS(_targetItemPlacer, isNormalObject));
COMPONENT(GiftCollection, ItemCollection);
COMPONENT(DropRestrictionObjects, LevelBasedItemCollectionUnParent,
          FIELDS(objectsToEnableOnDrop, objectsToDisableOnDrop, timeforOjectsToEnableOnDrop,
                 timeforObjectsToDisableOnDrop));
// AnimateObject, CheckDisabling and Disable are also the methods this class starts through Invoke,
// so renaming one means changing it here too.
COMPONENT(LevelBasedItemCollection, ItemCollection,
          FIELDS(animatorParameter, DisableTime, DisableAfterApply, particleToShow, disableAfterBeingAppliedOn),
          ACTIONS(AnimateObject, CheckDisabling, Disable, Toggle_Particle));
COMPONENT(DependancyBasedItemCollection, LevelBasedItemCollection, FIELDS(dependencyObject));
COMPONENT(DependencyBasedItemCollectionExtended, DependancyBasedItemCollection,
          FIELDS(objectsToEnableOnDependencyMet, objectsToDisableOnDependencyMet, timeForObjectsToEnableOnDependencyMet,
                 timeForObjectsToDisableOnDependencyMet));
COMPONENT(AutomaticLevelBasedItemCollection, LevelBasedItemCollection);
// isExcluded is listed as a field, while the similar isAlreadyPicked of the class above is not.
COMPONENT(LevelBasedItemCollectionUnParent, LevelBasedItemCollection, FIELDS(isExcluded));
COMPONENT(ItemAnimatorHelper, Component, FIELDS(levelBasedIteCollection), ACTIONS(ToggleObject, Toggle_Particle));
COMPONENT(AnimatedItemPlacer, ItemPlacer,
          FIELDS(useAnimator, usePostApplyAnimation, _placerAnimator, animatorString, postAnimatorString),
          ACTIONS(AnimatePlacer));
COMPONENT(LevelBasedItemPlacer, AnimatedItemPlacer);
// The pending state is not listed, since it only carries a value from completion to the delayed
// ChangeState.
COMPONENT(ActionBasedItemPlacer, LevelBasedItemPlacer,
          FIELDS(dependencyObjects, copyDependencies, DisableSelfAppearance, selfMeshes), ACTIONS(ChangeState));
COMPONENT(NotificationBasedItemPlacer, LevelBasedItemPlacer, FIELDS(canPlaceObjects, desiredPlacersForNotification));
COMPONENT(LevelBasedItemPlacerAlertCheck, LevelBasedItemPlacer);
COMPONENT(LizardPlaceInBook, LevelBasedItemPlacer);
COMPONENT(BreakfastLvlManager, LevelBasedItemPlacer, FIELDS(enemyRedirectToMeLvlFail, enemyRedirectToMeLvlComplete));
COMPONENT(PlacerInteractableAgain, Component, FIELDS(suitcase), ACTIONS(OnDisableMe));
COMPONENT(MakeInteractableAgainOnPlacement, PlacerInteractableAgain);
COMPONENT(RemoveSingleDependency, Component, FIELDS(dependencyItemsToDeleteFromObject, placers));

}  // namespace Vantrel_5
