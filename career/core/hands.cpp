/*
 * Takes the held item from the hands into the world and keeps the hand models in step with it.
 * InventoryManager's currentItem says what is held, while handItems holds the models that stand
 * for it. ApplyItem hands the item to the placer in view, then leaves it held, places it or uses
 * it up. DropCurrentItem puts ladders down and sends anything else to ThrowItem, at once or after
 * a delay. Each way out of the hands hides the model, ends the two-handed hold and clears
 * currentItem, so a new way out must do all three.
 */
#include "career/core/hands.hpp"

#include "career/core/detection.hpp"
#include "career/core/inventory.hpp"
#include "career/core/player/body.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "services/sound/career_sound_manager.hpp"

namespace Vantrel_5 {

namespace {

Ref<InventoryManager> Inventory() {
    return GameManager::Instance ? GameManager::Instance->inventoryManager : Ref<InventoryManager>();
}

Ref<PlayerModelController> Body(const Ref<PlayerController>& player) {
    return player ? player->playerModelController : Ref<PlayerModelController>();
}

// Does nothing until a level object is loaded; each link is tested because the hands can exist
// before it.
void UpdateContext(ItemName name) {
    if (GameManager::Instance && GameManager::Instance->levelSpawner &&
        GameManager::Instance->levelSpawner->currentLevelObject)
        GameManager::Instance->levelSpawner->currentLevelObject->UpdateContextByItem(name);
}

}  // namespace

void DummyItem::Toggle_Object(bool shown) {
    // The flag is set even when the model has no parts, and HasItemInHand reads the flag, not the
    // parts.
    IsObjectEquipped = shown;
    for (const auto& part : itemObjects)
        if (part) part->SetActive(shown);
}

void ItemsHolder::OnStart() {
    playerController = Get<PlayerController>();
    // A camera already assigned is kept. If none is found either way, ThrowDirection falls back on
    // this object's forward direction.
    if (!playercamera && GameManager::Instance) playercamera = GameManager::Instance->PlayerCameraComponent();
}

void ItemsHolder::ApplyItem() {
    const auto inventory = Inventory();
    const auto item = inventory ? inventory->currentItem : Ref<ItemCollection>();
    const auto detector = playerController ? playerController->interactionWithView : Ref<InteractionWithView>();
    if (!item || !detector || !detector->itemPlacer) return;
    const auto placer = detector->itemPlacer;
    if (placer->RefusesApply()) return;

    // By default the item goes where the crosshair meets the placer. A placement point replaces
    // the position, and its angles are taken only if it asks for that with FollowRotation.
    Vec3 position = detector->observingPoint, angles;
    bool followRotation = false;
    PlacementPoint* point = placer->GetPlacementPoint(detector->observingPoint);
    if (point) {
        position = point->point->transform->Position();
        if (point->FollowRotation) {
            angles = point->point->transform->LocalEulerAngles();
            followRotation = true;
        }
    }
    // The && spends a use only on reusable items; a single-use item counts as finished without
    // ReduceUsability being called.
    const bool stillUsable = item->isReusable && item->ReduceUsability();
    placer->ApplyItem(*item, point, true);
    item->PlaySound(SoundType::APPLY_SOUND);
    placer->PlaySound(SoundType::ON_APPLY_SOUND);
    // A placeable item leaves the hands whatever uses it has left, and a spent one can't be picked
    // up from its place again. Any other item stays in hand while it has uses and is destroyed
    // after the last.
    if (item->isPlaceableItem) {
        PlaceCurrentItem(*item, position, angles, followRotation);
        if (!stillUsable) item->isInteractable = false;
    } else if (!stillUsable) {
        item->isInteractable = false;
        DestroyItem(*item);
    }
}

void ItemsHolder::PlaceCurrentItem(ItemCollection& item, Vec3 placementPosition, Vec3 eulerAngles,
                                   bool FollowRotation) {
    if (const auto body = Body(playerController)) body->DoubleHandHolding(false);
    item.DropItem(true);
    item.RestoreStartRotation();
    item.ApplyObjectOnPoint(placementPosition, 0.6f, eulerAngles, FollowRotation);
    if (auto* model = GetItem(item)) model->Toggle_Object(false);
    if (const auto inventory = Inventory()) inventory->NullifyCurrentItem();
}

void ItemsHolder::DestroyItem(ItemCollection& item) {
    if (const auto body = Body(playerController)) body->DoubleHandHolding(false);
    if (auto* model = GetItem(item)) model->Toggle_Object(false);
    item.DropItem(true);
    // The object is switched off, not deleted, so references to it elsewhere still point to
    // something.
    item.object->SetActive(false);
    if (const auto inventory = Inventory()) inventory->NullifyCurrentItem();
}

void ItemsHolder::DropCurrentItem(bool isOnlyExcluding, float wait) {
    const auto inventory = Inventory();
    const auto item = inventory ? inventory->currentItem : Ref<ItemCollection>();
    if (!item) return;
    // Ladders ignore both arguments: they are set down at the holder's own position, with no
    // throw, force or delay.
    if (item->itemName == ItemName::LADDER || item->itemName == ItemName::SHORT_LADDER) {
        PlaceCurrentItem(*item, transform->Position(), kZero, false);
        return;
    }
    // Only a wait of exactly 0 throws within this call and skips the pose. ThrowCurrentItem passes
    // 0.2, so the pose starts now and the item leaves 0.2 seconds later.
    if (wait == 0) {
        ThrowItem(wait, item, isOnlyExcluding);
        return;
    }
    if (const auto body = Body(playerController)) {
        if (item->itemHoldingProperty == ItemHoldingType::DOUBLE_HAND)
            body->Throw_DoubleHanded();
        else
            body->Throw_SingleHanded();
    }
    Run(ThrowWithDelay(wait, item, isOnlyExcluding));
}

// The item is passed in by value, so the routine throws what was held when the throw began, not
// what is held when the wait ends.
Routine ItemsHolder::ThrowWithDelay(float wait, Ref<ItemCollection> item, bool isOnlyExcluding) {
    co_yield Seconds(wait);
    ThrowItem(wait, item, isOnlyExcluding);
}

// The item may have been put away meanwhile, and another taken in hand: that one stays held.
void ItemsHolder::ThrowItem(float, Ref<ItemCollection> item, bool isOnlyExcluding) {
    if (!item) return;
    const auto inventory = Inventory();
    // Decides only whether the hands are cleared below; the item itself is thrown either way.
    const bool wasHeld = inventory && inventory->currentItem == item;
    AdjustItemAngle(*item, false, false);
    item->Toggle_RB(true);
    // Only what leaves the hands is heard to drop: an item placed or used up sounds as its placer does.
    if (GameManager::Instance && SoundManager::instance)
        SoundManager::instance->PlaySound(SoundManager::SoundEfect::DROPSOUND);
    item->DropItem(isOnlyExcluding);
    item->AddDropForce(ThrowDirection(), throwForce);
    if (!wasHeld) return;
    if (auto* model = GetItem(*item)) model->Toggle_Object(false);
    if (const auto body = Body(playerController)) body->DoubleHandHolding(false);
    inventory->NullifyCurrentItem();
}

// Each flag leaves out the other half: OnlyRotation skips the position, OnlyPosition the rotation,
// and both together change nothing. The position is copied in world space but the angles are
// local, so the item's own parent affects how it finally faces.
void ItemsHolder::AdjustItemAngle(ItemCollection& item, bool OnlyRotation, bool OnlyPosition) {
    if (!frontPoint) return;
    if (!OnlyRotation) item.transform->SetPosition(frontPoint->Position());
    if (!OnlyPosition) item.transform->SetLocalEulerAngles(frontPoint->LocalEulerAngles());
}

Vec3 ItemsHolder::ThrowDirection() const {
    if (!playercamera) return transform->Forward();
    const Vec4 rect = playercamera->PixelRect();
    // Aims at a point 10 units deep behind the middle of the screen: a 1920 by 1080 view at the
    // origin gives (960, 540, 10). The direction runs from this object, not from the camera, to
    // that point and is not normalised.
    const Vec3 ahead = playercamera->ScreenToWorld({rect.x + rect.z / 2, rect.y + rect.w / 2, 10});
    return ahead - transform->Position();
}

DummyItem* ItemsHolder::GetItemByItemName(ItemName name) {
    // With two models of one name the first wins here, while CheckForWearables shows them all.
    for (DummyItem& model : handItems)
        if (model.itemName == name) return &model;
    return nullptr;
}

bool ItemsHolder::HasItemInHand(ItemName item) {
    const DummyItem* model = GetItemByItemName(item);
    return model && model->IsObjectEquipped;
}

void ItemsHolder::ShowItem(ItemName name) {
    // IsObjectEquipped is left as it was, so showing a model this way does not change what
    // HasItemInHand answers.
    if (DummyItem* model = GetItemByItemName(name))
        for (const auto& part : model->itemObjects)
            if (part) part->SetActive(true);
}

void ItemsHolder::ToggleArmsRendering(bool visible) {
    // The arms stay active and only change layer, so whether they are seen depends on which layers
    // a camera draws.
    const int layer = Layers::Named(visible ? "ItemsForCameraCulling" : "NonVisibleBodyParts");
    for (const auto& arm : arms)
        if (arm) arm->layer = layer;
}

void ItemsHolder::CheckForWearables(ItemName name) {
    if (name == ItemName::GLOVES) ToggleArmsRendering(false);
    if (name == ItemName::WORK_GLOVES) {
        hasGlovesAlready = true;
        ToggleArmsRendering(false);
    }
    // The level's context is updated only if there is a hand model of that name.
    for (DummyItem& model : handItems) {
        if (model.itemName != name) continue;
        UpdateContext(name);
        model.Toggle_Object(true);
    }
}

// Answers for GLOVES alone; WORK_GLOVES are recorded in hasGlovesAlready.
bool ItemsHolder::IsWearingGloves() { return HasItemInHand(ItemName::GLOVES); }

COMPONENT(ItemsHolder, Component,
          FIELDS(handItems, throwForce, frontPoint, playerController, beesParticleOnScreen, FireParticleOnScreen, arms,
                 playercamera, hasGlovesAlready, ladderPointOffset),
          ACTIONS(ApplyItem, ThrowCurrentItem));

}  // namespace Vantrel_5
