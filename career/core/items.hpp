#pragma once

#include "services/constants/career_names.hpp"
#include "services/sound/audio_clip_type.hpp"

namespace Vantrel_5 {

class ItemPlacer;
class ItemCollection;

ENUM(ItemType, NONE = -1, EATABLE = 1, TRAP, UTILITY, OPENABLE, DISTRACTOR, DistractorBySound);

// Every prank object of a level: its identity.
class Item : public Component {
public:
    ItemName itemName = ItemName::NONE;
    ItemType itemType = ItemType::NONE;
};

// Anything the player can aim at and use. A copy flagged `isLevelObject` is a level's template for the house's object
// that it touches: the house object takes its settings, and the template is switched off.
class InteractableItem : public Item {
public:
    Ref<GameObject> footStepTargetTransform;  // where the footsteps lead; this object when empty
    bool isInteractable = true;
    bool isIterative = true;  // stays usable after an interaction
    bool alterContextUpdation = false;
    bool hasToolTip = false;
    bool reportPresence = false;
    int hintIndex = -100;  // only values above 0 reveal an instruction
    bool isDetected = false;
    Ref<Collider> objectCollider;
    List<Ref<GameObject>> objectsToEnable, objectsToDisable;
    List<Ref<InteractableItem>> interactableItemsToEnable, interactableItemsToDisable;
    List<float> objectsEnableTime, objectsDisableTime;
    List<float> interactableObjectsEnableTime, interactableObjectsDisableTime;
    std::string toolTipTex;
    Ref<ItemPlacer> parentPlacer;  // the placer this item sits on
    Ref<AudioSource> _audioSource;
    Ref<SphereCollider> soundRangeCollider;
    List<AudioClipType> audioClips;
    bool isLevelObject = false;
    List<Ref<GameObject>> objectsToEnableByLevelCollider;
    Ref<GameObject> referringGameObject;  // on a template: the playable object that copied it
    float rigidBodyDeactivationTime = 2;
    float explicitWeight = -100;
    bool islevelItem = false;

    // While the crosshair rests on the item: binds the interact button to `OnInteraction` and shows the item's info.
    virtual void OnDetected(bool detected);
    virtual void OnInteraction();
    virtual void PlaySound(SoundType clipType);
    virtual void GiveItemInfo();
    virtual void HideItemInfo();
};

// A prop used where it stands.
class EnvironmentInteractable : public InteractableItem {};

// A pickup: it flies into the hands and the tray, and leaves them by a placer, a point, a drop or a throw.
class ItemCollection : public InteractableItem {};

// A target that accepts pickups.
class ItemPlacer : public InteractableItem {
public:
    List<ItemName> dependencyItems;  // the items it accepts
};

// A prop fixed in place that the footsteps guide can lead to.
class FixedItemsInteractable : public EnvironmentInteractable {};

// A prop that applies the held item where it stands.
class SimpleAppliers : public EnvironmentInteractable {};

// The bear trap's observable side, seen by the robbers.
class Trap : public Component {};

}  // namespace Vantrel_5

// A trap put down in the house.
class TrapPlacement : public Component {
public:
    bool CanDamage = false;  // hurts the player
};
