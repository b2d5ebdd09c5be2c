/*
 * Casts a ray from the eye through the centre of the screen at a fixed interval and turns what it
 * meets into the current pickup, placer or door. Each look treats the three kinds in that order,
 * and a later step may undo an earlier one: a placer keeps doors out, and a pickup still set at
 * the end drops the door. The Nullify methods tell a target that it is released before they clear
 * its reference. The throw shares the same interact button and is tracked apart in `isDetected`.
 */
#include "career/core/detection.hpp"

#include "career/content/gift_box.hpp"
#include "career/core/doors.hpp"
#include "career/core/hands.hpp"
#include "career/core/inventory.hpp"
#include "career/core/items.hpp"
#include "career/core/locks.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/neighbour_controller.hpp"

using namespace Vantrel_5;

namespace {

// The singleton serves only when there is no game manager. A manager without a HUD gives an empty
// reference, so callers test the result.
Ref<HUD> Hud() { return GameManager::Instance ? GameManager::Instance->mhud : HUD::Instance; }

void Highlight(bool focused) {
    if (const auto hud = Hud()) hud->ChangeCrossHairToHighlightedMode(focused);
}

void InteractButton(bool interactable) {
    if (const auto hud = Hud()) hud->Toggle_Interact_Btn(interactable);
}

// What is switched off, held unusable or chocked shut is not offered at all.
bool Offered(const InteractableItem& item, const GameObject& seen) {
    if (!item.isInteractable || !item.IsEnabled()) return false;
    // The chock counts only when the closet or window component sits on the very object that the
    // ray hit.
    if (const auto closet = seen.Get<ClosetDoorsOpen>(); closet && closet->ChockeyLocked) return false;
    if (const auto window = seen.Get<InteractableDoor>(); window && window->ChockeyLocked) return false;
    return true;
}

}  // namespace

bool InteractionWithView::IsCollectableItem(const GameObject& object) { return bool(object.Get<ItemCollection>()); }
bool InteractionWithView::IsPlacerItem(const GameObject& object) { return bool(object.Get<ItemPlacer>()); }
bool InteractionWithView::IsEnivronmentInteractable(const GameObject& object) {
    return bool(object.Get<EnvironmentInteractable>());
}
// Searched up the hierarchy, since the collider that was hit may belong to a leaf below the door
// component.
bool InteractionWithView::IsDoor(const GameObject& object) { return bool(object.GetInParent<DoorManual>()); }
bool InteractionWithView::IsTeacher(const GameObject& object) { return bool(object.Get<NeighbourController>()); }

void InteractionWithView::OnStart() {
    Toggle_CheckingWith_View(true);
    _playerController = Get<PlayerController>();
}

void InteractionWithView::Toggle_CheckingWith_View(bool checking) {
    isCheckingWithView = checking;
    // Stopping the old routine first leaves a single loop running even when looking is switched on
    // twice.
    checking_.Stop();
    if (checking)
        checking_ = Run(CheckWithRoutine());
    else
        Highlight(false);
}

Routine InteractionWithView::CheckWithRoutine() {
    // The flag is read again after each wait, so clearing it ends the loop even if nobody stops
    // the routine.
    while (isCheckingWithView) {
        CheckWithRaycast();
        co_yield Seconds(CheckingRoutineWait);
    }
}

void InteractionWithView::CheckWithRaycast() {
    // Without a manager or a camera the look counts as a miss, which releases whatever was held.
    const auto camera = GameManager::Instance ? GameManager::Instance->PlayerCameraComponent() : Ref<Camera>();
    std::optional<RayHit> hit;
    if (camera) {
        // Reach is measured from the eye itself, not from the picture's near plane.
        const Vec4 rect = camera->PixelRect();
        // The rect holds x, y, width and height: (100, 0, 800, 600) gives the pixel (500, 300).
        // Only the direction of this ray is used.
        const Ray ray = camera->ScreenToRay({rect.x + rect.z / 2, rect.y + rect.w / 2});
        hit = Physics::Raycast(camera->transform->Position(), ray.direction, viewDistance, layerContainingObjects);
    }
    // Called before the early return for a miss, so that an override also learns that the view is
    // empty and can let go.
    OnLook(hit ? hit->object : Ref<GameObject>());
    if (!hit) {
        Highlight(false);
        observingPoint = kZero;
        // Clearing `objectUnderView` at the end makes this release run once per lost target;
        // further misses only dim the crosshair.
        if (objectUnderView) {
            if (const auto hud = Hud()) hud->HideObjectInstruction();
            NullifyPickable();
            NullifyPlacer();
            NullifyDoor();
            OnDetectedForThrow(false);
            objectUnderView = nullptr;
        }
        return;
    }
    objectUnderView = hit->object;
    observingPoint = hit->point;
    GameObject& seen = *objectUnderView;

    if (Ref<InteractableItem> item = seen.Get<ItemCollection>(); item || seen.Get<EnvironmentInteractable>()) {
        // An object with both components is treated as the collectable.
        interactableItem = item ? item : Ref<InteractableItem>(seen.Get<EnvironmentInteractable>());
        // Refusal clears `interactableItem`, so the last block of this method is skipped and a
        // door can still be offered.
        if (Offered(*interactableItem, seen))
            Highlight(true);
        else
            NullifyPickable();
    } else {
        NullifyPickable();
    }

    if (const auto placer = seen.Get<ItemPlacer>()) {
        itemPlacer = placer;
        placer->OnDetected(true);
        // Without a manager or an inventory the placer is still asked, with an empty reference.
        const auto held = GameManager::Instance && GameManager::Instance->inventoryManager
                              ? GameManager::Instance->inventoryManager->currentItem
                              : Ref<ItemCollection>();
        IsPlacerMatched = placer->CheckDependency(held);
        if (IsPlacerMatched && placer->itemBehaviour) {
            placer->itemBehaviour->OnDetected(false);
            NullifyPickable();
            if (const auto hud = Hud()) hud->ButtonForPlacer();
        }
        // Must follow NullifyPickable, which dims the crosshair; otherwise a match would end up
        // dark.
        Highlight(IsPlacerMatched);
        InteractButton(IsPlacerMatched);
    } else {
        NullifyPlacer();
    }

    // `itemPlacer` is set here only if the seen object is a placer, matched or not, and then no
    // door is offered.
    if (const auto door = seen.GetInParent<DoorManual>(); door && !itemPlacer) {
        const auto previous = doorScript;
        doorScript = door;
        // The old door goes first, because releasing it hides the button that the new door is
        // about to show.
        if (previous && previous != door) previous->Toggle_PlayerDoorActivity(false);
        if (door->isInteractable && door->IsEnabled()) {
            door->Toggle_PlayerDoorActivity(true);
            Highlight(true);
        } else {
            NullifyDoor();
        }
    } else {
        NullifyDoor();
    }

    if (!interactableItem) return;
    // Releasing the door hides the button, so this has to come before the button is switched on
    // below.
    NullifyDoor();
    // Item A is told on the first look, when `currentlyDetectedItem` is empty. On the next look,
    // if A still reports `isDetected`, this is false and A is not told again. Had its flag been
    // cleared meanwhile, it would be told afresh.
    canDetect = !(currentlyDetectedItem && currentlyDetectedItem == interactableItem && interactableItem->isDetected);
    Highlight(true);
    InteractButton(true);
    if (!canDetect) return;
    if (currentlyDetectedItem) currentlyDetectedItem->OnDetected(false);
    interactableItem->OnDetected(true);
    currentlyDetectedItem = interactableItem;
}

// The two references differ when the view has just moved: `interactableItem` already names the new
// item while `currentlyDetectedItem` still names the old. When they name the same item, it gets
// OnDetected(false) twice.
void InteractionWithView::NullifyPickable() {
    Highlight(false);
    if (currentlyDetectedItem) currentlyDetectedItem->OnDetected(false);
    currentlyDetectedItem = nullptr;
    if (interactableItem) interactableItem->OnDetected(false);
    interactableItem = nullptr;
}

// Dims the crosshair even when no placer is held, so CheckWithRaycast lights it again afterwards
// for a door or a pickup.
void InteractionWithView::NullifyPlacer() {
    IsPlacerMatched = false;
    Highlight(false);
    if (!itemPlacer) return;
    itemPlacer->OnDetected(false);
    if (const auto hud = Hud()) hud->Toggle_PlacementBtn(false);
    if (itemPlacer->hasToolTip) itemPlacer->HideItemInfo();
    itemPlacer = nullptr;
}

void InteractionWithView::NullifyDoor() {
    if (!doorScript) return;
    doorScript->Toggle_PlayerDoorActivity(false);
    doorScript = nullptr;
}

// Leaves `doorScript` alone, so a usable door that is still in view is bound again by the next
// look.
void InteractionWithView::NullifyDoorExplicit(Ref<DoorManual> door) {
    if (door) door->Toggle_PlayerDoorActivity(false);
}

void InteractionWithView::OnDetectedForThrow(bool detected) {
    if (GameManager::Instance) InteractButton(detected);
    Highlight(detected);
    BindThrow(detected);
}

// Acts only on a change of `isDetected`, so repeated calls do not bind the throw twice to one
// press.
void InteractionWithView::BindThrow(bool detected) {
    const auto hud = Hud();
    const auto hands = _playerController ? _playerController->itemsHolder : Ref<ItemsHolder>();
    if (!isDetected && detected) {
        if (hud && hud->interactButton && hands)
            hud->interactButton->clicked.Add(hands.Pointer(), &ItemsHolder::ThrowCurrentItem);
        isDetected = true;
    } else if (isDetected && !detected) {
        ToggleDetectionFalseForThrow();
    }
}

void InteractionWithView::ToggleDetectionFalseForThrow() {
    const auto hud = Hud();
    const auto hands = _playerController ? _playerController->itemsHolder : Ref<ItemsHolder>();
    if (hud && hud->interactButton && hands)
        hud->interactButton->clicked.Remove(hands.Pointer(), &ItemsHolder::ThrowCurrentItem);
    isDetected = false;
}

// Switching off only clears the flag, and the loop ends at its next check. Switching on goes
// through the base, which stops a loop that is still waiting before it starts another.
void InteractionWithViewMultiplayer::Toggle_CheckingWith_View(bool checking) {
    isCheckingWithView = checking;
    if (checking) InteractionWithView::Toggle_CheckingWith_View(true);
}

void InteractionWithViewMultiplayer::OnDetectedForThrow(bool detected) { BindThrow(detected); }

// A miss gives an empty `box`, which releases the last one. A box that stays in view is told again
// on each look.
void InteractionWithViewMultiplayer::OnLook(const Ref<GameObject>& seen) {
    const Ref<InteractableMultiplayer> box = seen ? seen->GetInParent<InteractableMultiplayer>() : nullptr;
    if (giftBoxScript && giftBoxScript != box) giftBoxScript->GiftBoxDetected(false);
    giftBoxScript = box;
    if (box) box->GiftBoxDetected(true);
}

COMPONENT(InteractionWithView, Component,
          FIELDS(layerContainingObjects, isCheckingWithView, viewDistance, CheckingRoutineWait, IsPlacerMatched));
COMPONENT(InteractionWithViewMultiplayer, InteractionWithView);
