/*
 * Small helpers around items: a sound that robbers can hear for a set time, a check whether a
 * thrown item may still hit, a layer change, and a player task that is completed by a list holding
 * the needed items. The timed sound is armed in OnEnable and ends by itself unless
 * LowerColliderRadius cancels that.
 */
#include "career/core/item_helpers.hpp"

#include "services/analytics/career_log.hpp"

namespace Vantrel_5 {

void EnemyObserveableItemBySound::OnEnable() {
    if (const auto hearing = Get<SphereCollider>()) hearing->radius = static_cast<float>(rangeOfSound);
    Invoke(&EnemyObserveableItemBySound::DisableMe, static_cast<float>(timeForSoundRinging));
}

// Cancelling the pending DisableMe matters as much as the radius: the object then stays on, with a
// hearing radius of 1, and no longer ends by itself.
void EnemyObserveableItemBySound::LowerColliderRadius() {
    if (const auto hearing = Get<SphereCollider>()) hearing->radius = 1;
    CancelInvoke(&EnemyObserveableItemBySound::DisableMe);
}

void ItemHitReaction::OnEnable() { myItem = Get<ItemCollection>(); }

void ItemHitReaction::OnTriggerEnter(Collider&) {
    if (myItem) canImpactTeacher = myItem->IsItemInThrowState() && !IsObjectHit;
}

void ChangeLayer::OnEnable() {
    if (objectToChangeLayer) objectToChangeLayer->layer = Layers::Named("Items");
}

bool PlayerTask::CanApplyToTask(const ItemCollection& item) const { return dependencyItems.Contains(item.itemName); }

void PlayerTask::CheckForCompletion(const List<Ref<ItemCollection>>& items) {
    // Once completed, the task is not added to PlayerTaskManager again. An empty dependency list
    // completes at the first call, and one item meets a name listed twice.
    if (isCompleted) return;
    for (const ItemName needed : dependencyItems) {
        bool found = false;
        for (const auto& item : items) found = found || (item && item->itemName == needed);
        if (!found) return;
    }
    Constant::Log("Task Completed");
    if (PlayerTaskManager::Instance) PlayerTaskManager::Instance->AddToCompletedTasks(taskName);
    isCompleted = true;
}

COMPONENT(ObservableItem, Item);
COMPONENT(EnemyObserveableItemBySound, EnemyObserveableItem, FIELDS(rangeOfSound, timeForSoundRinging),
          ACTIONS(LowerColliderRadius, DisableMe));
COMPONENT(ItemHitReaction, Component,
          FIELDS(hitSource, propHitOnFaceDialogue, propHitOnBodyDialogue, animationsOnFaceHit, animationsOnBodyHit,
                 IsObjectHit, canImpactTeacher));
COMPONENT(BigItemsHitReaction, ItemHitReaction);
COMPONENT(CakeHitReaction, ItemHitReaction);
COMPONENT(SmallItemsHitReaction, ItemHitReaction);
COMPONENT(ItemRefs, Component);
COMPONENT(ChangeLayer, Component, FIELDS(objectToChangeLayer));
COMPONENT(PlayerTaskManager, Component);

}  // namespace Vantrel_5
