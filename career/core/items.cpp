#include "career/core/items.hpp"

namespace Vantrel_5 {

void InteractableItem::OnDetected(bool) {}
void InteractableItem::OnInteraction() {}
void InteractableItem::PlaySound(SoundType) {}
void InteractableItem::GiveItemInfo() {}
void InteractableItem::HideItemInfo() {}

COMPONENT(Item, Component, FIELDS(itemName, itemType));
COMPONENT(InteractableItem, Item,
          FIELDS(footStepTargetTransform, isInteractable, isIterative, alterContextUpdation, hasToolTip, reportPresence,
                 hintIndex, objectCollider, objectsToEnable, objectsToDisable, interactableItemsToEnable,
                 interactableItemsToDisable, objectsEnableTime, objectsDisableTime, interactableObjectsEnableTime,
                 interactableObjectsDisableTime, toolTipTex, _audioSource, soundRangeCollider, audioClips,
                 isLevelObject, objectsToEnableByLevelCollider, rigidBodyDeactivationTime, explicitWeight, islevelItem),
          ACTIONS(OnInteraction));
COMPONENT(EnvironmentInteractable, InteractableItem);
COMPONENT(ItemCollection, InteractableItem);
COMPONENT(ItemPlacer, InteractableItem, FIELDS(dependencyItems));
COMPONENT(FixedItemsInteractable, EnvironmentInteractable);
COMPONENT(SimpleAppliers, EnvironmentInteractable);
COMPONENT(Trap, Component);

}  // namespace Vantrel_5

COMPONENT(TrapPlacement, Component, FIELDS(CanDamage));
