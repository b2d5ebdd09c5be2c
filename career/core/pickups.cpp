/*
 * Carries an item through being picked up, held, and then dropped, thrown or placed. Interacting
 * starts a coroutine that flies the item up, hands it to the inventory and parks it switched off
 * under the camera, while the hands show a separate model of it. Dropping switches the object back
 * on, and placing moves it to a point; a body is meant to exist only for a while, since Toggle_RB
 * creates and destroys the Rigidbody instead of leaving one at rest. Traps and ladders build on
 * the same steps, adding arming delays and a watch on climbing.
 */
#include "career/core/detection.hpp"
#include "career/core/hands.hpp"
#include "career/core/inventory.hpp"
#include "career/core/items.hpp"
#include "career/core/level_items.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/observation.hpp"
#include "services/constants/constant.hpp"
#include "services/sound/career_sound_manager.hpp"

namespace Vantrel_5 {

namespace {

// A throw is one push, the same at every frame rate: with the hands' force of 400 it leaves at about 6.7 m/s.
constexpr float kPushSeconds = 1.0f / 60;

void PlayEffect(SoundManager::SoundEfect sound) {
    if (GameManager::Instance && SoundManager::instance) SoundManager::instance->PlaySound(sound);
}

Ref<InventoryManager> Inventory() {
    return GameManager::Instance ? GameManager::Instance->inventoryManager : Ref<InventoryManager>();
}

Ref<ItemsHolder> Hands() {
    if (!GameManager::Instance || !GameManager::Instance->playerController) return nullptr;
    return GameManager::Instance->playerController->itemsHolder;
}

}  // namespace

void ItemCollection::OnStart() {
    InteractableItem::OnStart();
    startEulerAngle = transform->EulerAngles();
    rb = Get<Rigidbody>();
    meshRenderer = Get<Renderer>();
    itemPlacer = Get<ItemPlacer>();
    IsHybridCollectible = bool(itemPlacer);
}

void ItemCollection::OnInteraction() {
    // The flag stays up for the second or so that CollectObject takes, so a second press cannot
    // start a second flight.
    if (collecting_) return;
    collecting_ = true;
    if (FootstepsGuideManager::instance)
        FootstepsGuideManager::instance->DisableUsedFootsteps(
            islevelItem, footStepTargetTransform ? footStepTargetTransform : object);
    InteractableItem::OnInteraction();
    // Once in hand the robbers no longer notice it.
    for (const auto& seen : GetAllInChildren<EnemyObserveableItem>())
        if (seen->object != object) {
            seen->SetActive(false);
            break;
        }
    Run(CollectObject());
}

Routine ItemCollection::CollectObject() {
    Toggle_RB(false);
    if (IsHybridCollectible && itemPlacer) itemPlacer->RemoveAllPlacedItems();
    if (parentPlacer) parentPlacer->RemoveFromPlacer(*this, true);
    const auto camera = GameManager::Instance ? GameManager::Instance->playerCam : Ref<GameObject>();
    // Taken before the lift and not updated after it: an item at height 0 with the camera at 1.6
    // rises to 0.5, then moves to the midpoint at 0.8, even if the player walks off meanwhile.
    const Vec3 target = camera ? (transform->Position() + camera->transform->Position()) / 2.0f : transform->Position();
    Tween::PositionY(transform, transform->Position().y + 0.5f, 0.5f);
    co_yield Seconds(0.5f);
    Tween::Position(transform, target, 0.5f);
    co_yield Seconds(0.5f);
    const auto inventory = Inventory();
    if (isInventoryItem) {
        AddToInventory();
    } else if (inventory) {
        const auto applier = Get<SimpleAppliers>();
        if (!applier || applier->isHandHoldingItem) inventory->SelectItem(this);
    }
    SetChildToPlayer();
    PlayEffect(SoundManager::SoundEfect::CARD_COLLECTION);
    if (const auto marker = Get<MarkerHandler>()) marker->SetEnabled(false);
    // Reached although the object is now switched off, because no wait stands between; until here
    // further interactions are ignored.
    collecting_ = false;
}

void ItemCollection::AddToInventory() {
    if (const auto inventory = Inventory()) inventory->AddToInventory(this, false);
}

void ItemCollection::SetParentOfObject() {
    if (GameManager::Instance && GameManager::Instance->playerCam)
        transform->SetParent(GameManager::Instance->playerCam->transform);
}

void ItemCollection::SetChildToPlayer() {
    SetParentOfObject();
    // The parent is set first because these positions are local: with a camera present, the item
    // ends 0.2 units from the camera's origin.
    transform->SetLocalPosition(kZero);
    transform->SetLocalPosition(transform->Forward() * 0.2f);
    object->SetActive(false);
}

DummyItem* ItemCollection::GetDummyPlacedItem() {
    const auto hands = Hands();
    return hands ? hands->GetItem(*this) : nullptr;
}

void ItemCollection::Hide() {
    object->SetActive(false);
    if (auto* model = GetDummyPlacedItem()) model->Toggle_Object(false);
}

void ItemCollection::Select() {
    if (auto* model = GetDummyPlacedItem()) model->Toggle_Object(true);
}

// With isOnlyExcluding the item still leaves the inventory, comes back on and loses its body
// later, but it makes no noise, tells the level nothing and does not perish.
void ItemCollection::DropItem(bool isOnlyExcluding) {
    const auto inventory = Inventory();
    if (isInventoryItem && inventory && inventory->IsItemInInventory(this)) inventory->RemoveItem(this, -1);
    // An item just placed stays under its placer; only the hands let go of what they held.
    if (!parentPlacer || transform->Parent() != parentPlacer->transform) transform->SetParent(nullptr);
    object->SetActive(true);
    if (objectCollider) objectCollider->SetEnabled(true);
    Toggle_Kinmatic(true, rigidBodyDeactivationTime);
    if (isOnlyExcluding) return;
    PlaySound(SoundType::THROW_NOISE, 0.3f);
    if (GameManager::Instance && GameManager::Instance->levelSpawner &&
        GameManager::Instance->levelSpawner->currentLevelObject)
        GameManager::Instance->levelSpawner->currentLevelObject->ContextByItemDrop(itemName);
    if (isPerishable) {
        isInteractable = false;
        // Both delays count from the drop, so the perished mesh is seen only when its wait is
        // shorter than timeBeforeDestroy.
        Invoke(&ItemCollection::InvokePerishableMesh, waitBeforeShowingPerishableMesh);
        Destroy(object, timeBeforeDestroy);
    }
}

void ItemCollection::AddDropForce(Vec3 direction, float force) {
    // A tween still running would keep moving the item against the push.
    Tween::Kill(transform);
    if (!rb) Toggle_RB(true);
    if (isLargeObject || !rb) return;
    const Vec3 way = Length(direction) < 0.00001f ? kZero : Normalized(direction);
    rb->AddForce(way * force * kPushSeconds, _addingForceMode);
}

void ItemCollection::ApplyObjectOnPoint(Vec3 point, float time, Vec3, bool FollowRotation) {
    Tween::Position(transform, point + offsetVectorForPlacement, time);
    // Both waits start now: with a time of 0.5 the body appears after 0.2 s and is removed after
    // rigidBodyDeactivationTime, which has to be the longer wait or the body is left on.
    Toggle_Kinmatic(false, time - 0.3f);
    Toggle_Kinmatic(true, rigidBodyDeactivationTime);
    if (FollowRotation) transform->SetEulerAngles(kZero);
}

void FixedPointItem::ApplyObjectOnPoint(Vec3 point, float, Vec3 eulerAngles, bool FollowRotation) {
    Tween::Kill(transform);
    transform->SetPosition(point);
    if (addExtraRotation) {
        const auto camera = GameManager::Instance ? GameManager::Instance->playerCam : Ref<GameObject>();
        // DeltaAngle brings the camera's yaw into the range -180 to 180, so 270 becomes -90; x and
        // z keep their defaults.
        const float yaw = camera ? DeltaAngle(0, camera->transform->EulerAngles().y) : 0;
        transform->SetEulerAngles({defaultEulerAngle.x, yaw, defaultEulerAngle.z});
        transform->Rotate({extraRotationTAdd, 0, 0});
        transform->SetLocalScale(1);
        Toggle_Kinmatic(false, 0);
        Toggle_Kinmatic(true, rigidBodyDeactivationTime);
    } else if (FollowRotation) {
        transform->SetEulerAngles(eulerAngles);
    }
    if (useOnInteractionOnPlacement) {
        ManipulateActivationObjects();
        ManipulateDeActivationObjects();
    }
}

// Later calls do not cancel earlier ones; each acts when its time comes, so the one that ends last
// decides.
void ItemCollection::Toggle_Kinmatic(bool kinematic, float wait) { Run(KinematicAfter(kinematic, wait)); }

Routine ItemCollection::KinematicAfter(bool kinematic, float wait) {
    co_yield Seconds(wait);
    // Kinematic here means having no body at all: true destroys it, false creates one or frees the
    // one present.
    Toggle_RB(!kinematic);
}

void ItemCollection::Toggle_RB(bool withBody) {
    if (!withBody) {
        if (rb) Destroy(rb);
        rb = nullptr;
        return;
    }
    if (!rb) {
        rb = object->Add<Rigidbody>();
        if (explicitWeight > 0) rb->mass = explicitWeight;
    }
    rb->kinematic = false;
}

bool ItemCollection::ReduceUsability() {
    bool stillUsable = false;
    // A reusable item with a count of 2 returns true and keeps 1, then returns false at 0 and is
    // no longer interactable. One that is not reusable ends at its first use, with its count
    // untouched.
    if (isReusable) {
        --reusabilityCount;
        stillUsable = reusabilityCount > 0;
    }
    if (!stillUsable) isInteractable = false;
    return stillUsable;
}

// A pickup that is also a notification placer opens when it is set on one of the placers it names.
void ItemCollection::OnApply(ItemPlacer& placer) {
    if (const auto notified = Get<NotificationBasedItemPlacer>()) notified->CheckForPlacer(placer, true);
}
void ItemCollection::OnRemovedFromPlacer(ItemPlacer& placer) {
    if (const auto notified = Get<NotificationBasedItemPlacer>()) notified->CheckForPlacer(placer, false);
}

void ItemCollection::RestoreStartRotation() {
    if (followRotationOnPlacement) transform->SetEulerAngles(startEulerAngle);
}

// An item whose body has been removed is never in a throw, and a speed equal to the threshold
// counts.
bool ItemCollection::IsItemInThrowState() const {
    return rb && !rb->kinematic && Length(rb->velocity) >= thresholdSpeedToHit;
}

void ItemCollection::InvokePerishableMesh() {
    if (!perishedMesh) return;
    perishedMesh->SetActive(true);
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

void ItemCollection::TakeItemValuesFrom(ItemCollection& item) {
    InteractableItem::TakeItemValuesFrom(item);
    isInventoryItem = item.isInventoryItem;
    isReusable = item.isReusable;
    isPerishable = item.isPerishable;
    isPlaceableItem = item.isPlaceableItem;
    isPlacerVisibilityBlocker = item.isPlacerVisibilityBlocker;
    offsetVectorForPlacement = item.offsetVectorForPlacement;
    isInteractable = item.isInteractable;
    perishedMesh = item.perishedMesh;
    reusabilityCount = item.reusabilityCount;
}

// Only a level's template hands its settings over: two pickups of one name that touch leave each other alone.
void ItemCollection::OnTriggerEnter(Collider& other) {
    const auto level = other.object->Get<ItemCollection>();
    // Goes on only for a pickup that is not the level's own and meets one that is, so of two
    // touching items at most one copies from the other.
    if (!level || level.Pointer() == this || isLevelObject || !level->isLevelObject) return;
    if (level->itemName != itemName) return;
    TakeItemValuesFrom(*level);
    if (const auto levelPlacer = level->object->Get<ItemPlacer>()) {
        auto placer = Get<ItemPlacer>();
        if (!placer) placer = object->Add<ItemPlacer>();
        placer->TakePlacerValuesFrom(*levelPlacer);
        itemPlacer = placer;
        IsHybridCollectible = true;
    } else if (const auto placer = Get<ItemPlacer>()) {
        // The level's item is no placer, so this one keeps its placer but the placer stops being
        // interactable.
        placer->isInteractable = false;
    }
    level->SetActive(false);
}

void SimpleAppliers::OnInteraction() {
    // Checked before the base call, which returns silently during a collection and would let
    // SetToPlayer run again.
    if (IsBeingCollected()) return;
    ItemCollection::OnInteraction();
    SetToPlayer();
}

void SimpleAppliers::SetToPlayer() {
    if (const auto hands = Hands()) hands->CheckForWearables(itemName);
}

COMPONENT(SimpleAppliers, ItemCollection, FIELDS(isHandHoldingItem));
COMPONENT(ItemCollection, InteractableItem,
          FIELDS(itemHoldingProperty, _addingForceMode, isInventoryItem, isReusable, isPerishable, isPlaceableItem,
                 isRemovableApplier, isLargeObject, isDroppable, isCoveringItem, followRotationOnPlacement,
                 isPersistentItem, isPlacerVisibilityBlocker, thresholdSpeedToHit, waitBeforeShowingPerishableMesh,
                 timeBeforeDestroy, perishedMesh, reusabilityCount, offsetVectorForPlacement),
          ACTIONS(InvokePerishableMesh));
COMPONENT(FixedPointItem, ItemCollection,
          FIELDS(extraRotationTAdd, defaultEulerAngle, useOnInteractionOnPlacement, addExtraRotation));

}  // namespace Vantrel_5

void TrapPlacement::OnInteraction() {
    ItemCollection::OnInteraction();
    CanDamage = false;
}

// Lays the trap at its own angle before the base drop, then schedules enemy detection after 0.5 s
// and damage after 1 s, also when isOnlyExcluding is true.
void TrapPlacement::DropItem(bool isOnlyExcluding) {
    transform->SetEulerAngles(desiredEulerAngle);
    ItemCollection::DropItem(isOnlyExcluding);
    Invoke(&TrapPlacement::EnableDamage, 1);
    Invoke(&TrapPlacement::EnableEnemyDetection, 0.5f);
}

void TrapPlacement::ApplyObjectOnPoint(Vec3 point, float time, Vec3 eulerAngles, bool FollowRotation) {
    ItemCollection::ApplyObjectOnPoint(point, time, eulerAngles, FollowRotation);
    // Has to follow the base call, which sets the angles to zero when FollowRotation is true.
    transform->SetEulerAngles(desiredEulerAngle);
    if (UseExpliScale) transform->SetLocalScale(explicitScale);
    Invoke(&TrapPlacement::EnableDamage, 1);
    // Detection waits for the flight while damage does not: with a time of 0.5 both come at 1 s.
    Invoke(&TrapPlacement::EnableEnemyDetection, time + 0.5f);
}

void TrapPlacement::EnableEnemyDetection() {
    if (GorwenDetection) GorwenDetection->SetActive(true);
}

void TrapPlacement::MarkBearTrapUsed() {
    if (bearTrapLeftSaw) bearTrapLeftSaw->SetLocalEulerAngles({0, -90, 0});
    if (bearTrapRightSaw) bearTrapRightSaw->SetLocalEulerAngles({0, 90, 0});
    // Interaction and damage end now; the trap itself goes two seconds later, since Disable
    // destroys the object and does not just switch it off.
    Invoke(&TrapPlacement::Disable, 2);
    isInteractable = false;
    CanDamage = false;
}

void TrapPlacement::Disable() { Destroy(object); }

void TrapPlacement::LayArmed(const Ref<GameObject>& original, const Ref<GameObject>& point) {
    if (!original || !point) return;
    const auto prototype = original->Get<TrapPlacement>();
    const Vec3 flat = prototype ? prototype->desiredEulerAngle : Vec3{-90, 0, 0};
    // The trap's own angle, or -90 about x when the original has no TrapPlacement, is applied
    // inside the point's rotation, so the trap turns with the point.
    const auto placed = Instantiate(original, point->transform->Position(), point->transform->Rotation() * Euler(flat));
    // Armed at once, without the one-second delay that a dropped trap has.
    if (const auto trap = placed->Get<TrapPlacement>()) trap->CanDamage = true;
}

COMPONENT(TrapPlacement, Vantrel_5::ItemCollection,
          FIELDS(GorwenDetection, desiredEulerAngle, bearTrapRightSaw, bearTrapLeftSaw, CanDamage, UseExpliScale,
                 explicitScale),
          ACTIONS(MarkBearTrapUsed, EnableDamage, EnableEnemyDetection, Disable));

void GorwenDetection::OnTriggerEnter(Collider& other) {
    if (other.object->tag == Constant::TAG::ENEMY) Invoke(&GorwenDetection::DisableTrap, DisableTrapTime);
}

void GorwenDetection::DisableTrap() {
    if (Trap) Trap->SetActive(false);
}

void Ladder::OnInteraction() {
    if (IsBeingCollected()) return;
    FixedPointItem::OnInteraction();  // also marks the footsteps' target as used
    // While carried, the ladder's collider stays off; DropItem turns it back on.
    if (objectCollider) objectCollider->SetEnabled(false);
}

void Ladder::DropItem(bool isOnlyExcluding) {
    FixedPointItem::DropItem(isOnlyExcluding);
    if (objectCollider) objectCollider->SetEnabled(true);
    if (!IsShort()) isInteractable = true;
}

void Ladder::OnCollisionEnter(const Collision& contact) {
    if (contact.object->tag != Constant::TAG::PLAYER) return;
    player = contact.object->transform;
    if (IsShort()) return;
    // A repeated contact replaces the running watch, so no two poll at once.
    climbWatch_.Stop();
    climbWatch_ = Run(CheckRoutine());
}

void Ladder::OnCollisionExit(const Collision& contact) {
    if (contact.object->tag != Constant::TAG::PLAYER) return;
    climbWatch_.Stop();
    isInteractable = true;
}

Routine Ladder::CheckRoutine() {
    while (isInteractable) {
        co_yield Seconds(0.05f);
        if (!player) continue;
        // Height is measured from the ladder's origin: with a threshold of 1 and the ladder at 0,
        // a player at 0.9 changes nothing and one at 1 makes it impossible to pick up. The loop
        // then ends, and OnCollisionExit makes the ladder interactable again.
        if (player->Position().y - transform->Position().y < climbThresholdForDisabling) continue;
        isInteractable = false;
        const auto hub = GameManager::Instance;
        const auto view =
            hub && hub->playerController ? hub->playerController->interactionWithView : Ref<InteractionWithView>();
        // If the view still holds this ladder as its target, it is told to let go of it.
        if (view && view->interactableItem.Pointer() == this) view->NullifyPickable();
    }
}

COMPONENT(GorwenDetection, Component, FIELDS(DisableTrapTime, Trap), ACTIONS(DisableTrap));
COMPONENT(Ladder, Vantrel_5::FixedPointItem, FIELDS(player, climbThresholdForDisabling));
