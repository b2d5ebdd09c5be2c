#pragma once

#include "career/core/items.hpp"

class PlayerController;

namespace Vantrel_5 {

// The model in the player's hands of one kind of item.
struct DummyItem {
    std::string name;
    ItemName itemName = ItemName::NONE;
    List<Ref<GameObject>> itemObjects;
    bool IsObjectEquipped = false;  // shown

    void Toggle_Object(bool shown);
};
RECORD(DummyItem, name, itemName, itemObjects, IsObjectEquipped);

// The player's hands: apply, put down, drop and throw the held item, and show its model.
class ItemsHolder : public Component {
public:
    List<DummyItem> handItems;
    float throwForce = 400;
    Ref<Transform> frontPoint;  // a thrown item leaves from here
    Ref<PlayerController> playerController;
    Ref<GameObject> beesParticleOnScreen, FireParticleOnScreen;
    List<Ref<GameObject>> arms;
    Ref<Camera> playercamera;
    bool hasGlovesAlready = false;
    float ladderPointOffset = 0.1f;

    // Applies the held item to the placer under the crosshair.
    void ApplyItem();
    void PlaceCurrentItem(ItemCollection& item, Vec3 placementPosition, Vec3 eulerAngles, bool FollowRotation);
    // Uses the item up: out of the hands and the world.
    void DestroyItem(ItemCollection& item);
    // Puts down a ladder; throws anything else, after `wait` seconds with the throw's pose.
    void DropCurrentItem(bool isOnlyExcluding, float wait);
    void ThrowCurrentItem() { DropCurrentItem(false, 0.2f); }
    void ThrowItem(float wait, Ref<ItemCollection> item, bool isOnlyExcluding);
    void AdjustItemAngle(ItemCollection& item, bool OnlyRotation, bool OnlyPosition);
    Vec3 ThrowDirection() const;

    // The hand models, valid for this call only; null when there is none.
    DummyItem* GetItem(const InteractableItem& item) { return GetItemByItemName(item.itemName); }
    DummyItem* GetItemByItemName(ItemName name);
    bool HasItemInHand(ItemName item);
    void ShowItem(ItemName name);
    // Arms in view (true) or hidden from the player's camera (false).
    void ToggleArmsRendering(bool visible);
    void CheckForWearables(ItemName name);
    bool IsWearingGloves();

private:
    void OnStart() override;
    Routine ThrowWithDelay(float wait, Ref<ItemCollection> item, bool isOnlyExcluding);
};

}  // namespace Vantrel_5
