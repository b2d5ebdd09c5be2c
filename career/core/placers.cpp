/*
 * Sets items onto a placer, keeps track of what was applied, and undoes it on removal.
 * GetPlacementPoint picks a free spot, ApplyItem records the item and occupies the spot, and
 * RemoveFromPlacer releases it, so a change to one of the last two usually needs its counterpart
 * in the other. Both go through Handle, which switches scene objects chosen by the item's name. A
 * placer marked as a level object serves as a template: on touch its settings pass to the other
 * placer and it is deactivated.
 */
#include "career/core/items.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "services/analytics/career_log.hpp"

namespace Vantrel_5 {

void ItemPlacer::OnStart() {
    InteractableItem::OnStart();
    // A placer that carries an ItemCollection on its own object is hybrid, so covering it must
    // also block that item.
    itemBehaviour = Get<ItemCollection>();
    isHybrid = bool(itemBehaviour);
}

void ItemPlacer::OnDetected(bool detected) {
    // Reacts only to a change of state; repeated calls with the same value neither show nor hide
    // the info again.
    if (!isDetected && detected) {
        GiveItemInfo();
        isDetected = true;
    } else if (isDetected && !detected) {
        HideItemInfo();
        isDetected = false;
    }
}

// A NONE entry anywhere in the list switches the filter off, just as an empty list does, even when
// other names stand beside it.
bool ItemPlacer::HasDependencies() const {
    return !dependencyItems->empty() && !dependencyItems->Contains(ItemName::NONE);
}

bool ItemPlacer::CheckDependency(Ref<ItemCollection> item) const {
    if (!isInteractable) return false;
    // Without a filter any item passes; a null item is refused with or without one.
    if (!HasDependencies() || !item) return bool(item);
    return dependencyItems->Contains(item->itemName);
}

bool ItemPlacer::HasItem(ItemName name) const {
    for (const auto& item : itemsApplied)
        if (item && item->itemName == name) return true;
    return false;
}

// Returns null when no point is usable. Of two equal distances the earlier point wins: with 3, 1
// and 1 the second is returned. The result points into the list, so it must not be kept across a
// change to that list.
PlacementPoint* ItemPlacer::GetPlacementPoint(Vec3 touchPoint) {
    PlacementPoint* nearest = nullptr;
    float best = 0;
    for (PlacementPoint& point : *placementPoints) {
        if (point.isOccupied || !point.point) continue;
        const float distance = Distance(point.point->transform->Position(), touchPoint);
        if (nearest && distance >= best) continue;
        nearest = &point;
        best = distance;
    }
    return nearest;
}

// A null point is allowed: a placeable item is still parented here, but no spot becomes occupied.
void ItemPlacer::ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) {
    if (UseOnInteraction) {
        if (FootstepsGuideManager::instance)
            FootstepsGuideManager::instance->DisableUsedFootsteps(
                islevelItem, footStepTargetTransform ? footStepTargetTransform : object);
        OnInteraction();
    }
    if (objectCollider) objectCollider->SetEnabled(isIterative);
    ItemBasedObjectsEnabling(item);
    ItemBasedObjectsDisabling(item);
    Toggle_Placer_Covered(item.isCoveringItem, item.isPlacerVisibilityBlocker);
    item.OnApply(*this);
    // Applying the same item twice leaves a single entry, so one Remove is enough to forget it.
    if (!itemsApplied.Contains(&item)) itemsApplied.Add(&item);
    if (item.isPlaceableItem) {
        item.transform->SetParent(transform);
        item.parentPlacer = this;
        if (point) {
            // The occupant is stored along with the flag because RemoveFromPlacer finds the spot
            // to free by comparing this reference.
            point->occupancyObject = &item;
            point->isOccupied = true;
        }
    }
    item.PlaySound(SoundType::ON_APPLY_SOUND);
}

// Only the first entry for the item's name is used; later entries with that name are ignored. Of
// the four callers, only enabling on placement passes mayDisable, so the other lists cannot shut
// the placer down.
void ItemPlacer::Handle(const List<ItemBasedObjectsHandling>& handling, ItemCollection& item, bool enable,
                        bool mayDisable) {
    for (const ItemBasedObjectsHandling& entry : handling) {
        if (entry.dependencyItem != item.itemName) continue;
        if (mayDisable && entry.disableOnApply) Invoke(&ItemPlacer::InvokeDisabling, 0.1f);
        for (int i = 0; i < entry.objectsToManipulate.Count(); ++i) {
            // Delays pair with objects by index and may be fewer: three objects with the single
            // time 0.5 get 0.5, 0 and 0.
            const float delay = entry.manipulationTime.HasIndex(i) ? entry.manipulationTime[i] : 0;
            Run(ObjectManipulation(entry.objectsToManipulate[i], delay, enable));
        }
        return;
    }
}

void ItemPlacer::ItemBasedObjectsEnabling(ItemCollection& item) {
    Handle(*enable_itemBasedObjectsHandling_OnPlacement, item, true, true);
}
void ItemPlacer::ItemBasedObjectsDisabling(ItemCollection& item) {
    Handle(*disble_itemBasedObjectsHandling_OnPlacement, item, false, false);
}
void ItemPlacer::ItemRemovalObjectsEnabling(ItemCollection& item) {
    Handle(*enable_itemBasedObjectsHandling_OnRemoval, item, true, false);
}
void ItemPlacer::ItemRemovalObjectsDisabling(ItemCollection& item) {
    Handle(*disble_itemBasedObjectsHandling_OnRemoval, item, false, false);
}

void ItemPlacer::Toggle_Placer_Covered(bool covered, bool isVisibilityBlocking) {
    // Uncovering does not reopen a placer that is not iterative: it stops being interactable with
    // its first applied item and stays so.
    isInteractable = !covered && isIterative;
    if (isHybrid && itemBehaviour) itemBehaviour->isInteractable = !covered;
    if (objectCollider) objectCollider->SetEnabled(!isVisibilityBlocking);
    for (const auto& mesh : meshObjects) {
        if (!mesh) {
            Constant::Log("Missing Renderers");
            return;
        }
        mesh->SetEnabled(!isVisibilityBlocking);
    }
}

void ItemPlacer::RemoveFromPlacer(ItemCollection& item, bool isCollectingFromPlacer) {
    // Undoes the cover before the item is told of its removal.
    if (item.isCoveringItem) Toggle_Placer_Covered(false, false);
    item.OnRemovedFromPlacer(*this);
    ItemRemovalObjectsEnabling(item);
    ItemRemovalObjectsDisabling(item);
    if (!item.isPlaceableItem) return;
    // An item that is not a removable applier stays listed, so HasItem keeps reporting it after it
    // has left.
    if (item.isRemovableApplier) itemsApplied.Remove(&item);
    item.transform->SetParent(nullptr);
    item.parentPlacer = nullptr;
    if (!isCollectingFromPlacer) {
        item.Toggle_Kinmatic(false, 0);
        item.Toggle_Kinmatic(true, 1.5f);
    }
    for (PlacementPoint& point : *placementPoints)
        if (point.occupancyObject.Pointer() == &item) point.ChangeStatusToIdle();
}

void ItemPlacer::RemoveAllPlacedItems() {
    // Walks a copy, because RemoveFromPlacer can take entries out of itemsApplied during the loop.
    for (const auto& item : List<Ref<ItemCollection>>(itemsApplied))
        if (item) RemoveFromPlacer(*item, false);
}

void ItemPlacer::InvokeDisabling() {
    isInteractable = false;
    SetEnabled(false);
}

void ItemPlacer::TakePlacerValuesFrom(ItemPlacer& placer) {
    InteractableItem::TakePlacerValuesFrom(placer);
    placementPoints = placer.placementPoints;
    dependencyItems = placer.dependencyItems;
    playerTasks = placer.playerTasks;
    enable_itemBasedObjectsHandling_OnRemoval = placer.enable_itemBasedObjectsHandling_OnRemoval;
    disble_itemBasedObjectsHandling_OnRemoval = placer.disble_itemBasedObjectsHandling_OnRemoval;
    // The removal lists above are taken in every case; the placement lists depend on the source's
    // CopyUtility, and a source without one hands them over too.
    const auto limits = placer.Get<CopyUtility>();
    if (!limits || limits->isCopyAll || limits->isCopyOnPlacementEnableHandling) {
        enable_itemBasedObjectsHandling_OnPlacement = placer.enable_itemBasedObjectsHandling_OnPlacement;
        disble_itemBasedObjectsHandling_OnPlacement = placer.disble_itemBasedObjectsHandling_OnPlacement;
    }
}

// Only a level's template hands its settings over: two placers that touch leave each other alone.
void ItemPlacer::OnTriggerEnter(Collider& other) {
    const auto level = other.object->Get<ItemPlacer>();
    // The receiver must not be a level object and the other must be one, so the settings travel in
    // one direction only.
    if (!level || level.Pointer() == this || isLevelObject || !level->isLevelObject) return;
    TakePlacerValuesFrom(*level);
    if (const auto levelItem = level->object->Get<ItemCollection>()) {
        auto pickup = Get<ItemCollection>();
        if (!pickup) pickup = object->Add<ItemCollection>();
        pickup->TakeItemValuesFrom(*levelItem);
        // Refreshes what OnStart cached, since the pickup may have been added just now.
        itemBehaviour = pickup;
        isHybrid = true;
    } else if (const auto pickup = Get<ItemCollection>()) {
        pickup->isInteractable = false;
    }
    // Comes last, after everything needed has been read from the template.
    level->SetActive(false);
}

COMPONENT(ItemPlacer, InteractableItem,
          FIELDS(dependencyItems, placementPoints, itemsApplied, playerTasks, meshObjects,
                 enable_itemBasedObjectsHandling_OnPlacement, disble_itemBasedObjectsHandling_OnPlacement,
                 enable_itemBasedObjectsHandling_OnRemoval, disble_itemBasedObjectsHandling_OnRemoval),
          ACTIONS(InvokeDisabling));
COMPONENT(CopyUtility, Component,
          FIELDS(isCopyOnPlacementEnableHandling, isCopyOnPlaceDisableHandling, isCopyAll, deActiveObjec));

}  // namespace Vantrel_5
