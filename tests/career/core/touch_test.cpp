#include "career/core/doors.hpp"
#include "career/core/hands.hpp"
#include "career/core/inventory.hpp"
#include "career/core/items.hpp"
#include "career/core/locks.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tools/driver/driver.hpp"

namespace {

using namespace Vantrel_5;

// The room's player turns to look at a point; the rest is done by touching the HUD.
void LookAt(Driver& game, Vec3 point) {
    game.ObjectAt("/Player/Eye")->transform->LookAt(point);
    game.Step(0.2f);
}

void Press(Driver& game, int step, std::string_view name) {
    try {
        game.Tap(name);
    } catch (const std::exception& e) {
        FAIL() << step << ": " << name;
    }
}

Ref<InventoryManager> Tray(Driver& game) { return game.ObjectAt("/Hub")->Get<InventoryManager>(); }

TEST(CoreRoom, PickUpCarryChooseAPlaceThrowAndUnlockByTouch) {
    Driver game;
    CentralVariables::GAME_TYPE = CentralVariables::gType::single;
    game.Open("CoreRoom");
    game.Step(0.5f);
    const auto door = game.ObjectAt("/Door")->Get<DoorManual>();
    const auto padlock = Instantiate(Resources::Load("Locks/DoorLock"), door->doorPivot);
    padlock->transform->SetPose(door->LockPosition->transform->Position(), door->LockPosition->transform->Rotation());
    padlock->Get<DoorLocked>()->dependencyItems->Add(ItemName::REDDOORKEY);
    door->isLocked = true;

    LookAt(game, {-1.35f, 0.84f, 1.2f});
    Press(game, 1, "InteractButton");
    game.Step(1.1f);
    LookAt(game, {-1.0f, 0.84f, 1.2f});
    Press(game, 2, "InteractButton");
    game.Step(1.1f);
    const auto tray = Tray(game);
    const auto pins = tray->GetItemAtIndex(0), key = tray->GetItemAtIndex(1);
    ASSERT_TRUE(pins && key);
    EXPECT_EQ(tray->currentItem, key);

    // The pins, chosen in the tray, are thrown with the drop button, and picked up again where they land.
    Press(game, 3, "Slot0");
    EXPECT_EQ(tray->currentItem, pins);
    EXPECT_TRUE(game.ObjectAt("HeldPushPins")->IsActive());
    EXPECT_FALSE(game.ObjectAt("HeldRedKey")->IsActive());
    LookAt(game, {0.6f, 0, 1.4f});
    Press(game, 4, "DropButton");
    game.Step(1.5f);
    EXPECT_FALSE(tray->currentItem);
    EXPECT_FALSE(tray->IsItemInInventory(pins));
    EXPECT_TRUE(pins->IsActive());
    EXPECT_GT(pins->transform->Position().z, 0.8f);
    EXPECT_LT(pins->transform->Position().y, 0.1f);
    LookAt(game, pins->transform->Position());
    Press(game, 5, "InteractButton");
    game.Step(1.1f);
    ASSERT_EQ(tray->currentItem, pins);

    // On the armchair they stay, and lay the prank.
    LookAt(game, {1.4f, 0.5f, 1.25f});
    Press(game, 6, "InteractButton");
    game.Step(1);
    EXPECT_EQ(pins->parentPlacer, game.ObjectAt("/Armchair")->Get<ItemPlacer>());
    EXPECT_TRUE(game.ObjectAt("/Prank")->IsActive());
    EXPECT_FALSE(tray->currentItem);

    // The key opens the padlock, and then the door opens.
    Press(game, 7, "Slot1");
    LookAt(game, padlock->transform->Position());
    Press(game, 8, "InteractButton");
    game.Step(1.2f);
    EXPECT_FALSE(door->isLocked);
    EXPECT_FALSE(padlock->IsActive());
    LookAt(game, {0.2f, 1.2f, 3});
    Press(game, 9, "InteractButton");
    game.Step(1);
    EXPECT_TRUE(door->isOpen);
}

}  // namespace

namespace {

// Every item of the catalogue, taken from the stock, shows in the player's hand.
TEST(HandsRoom, EveryCataloguedItemShowsInThePlayersHand) {
    Driver game;
    CentralVariables::GAME_TYPE = CentralVariables::gType::single;
    game.Open("HandsRoom");
    game.Step(0.5f);
    const auto tray = Tray(game);
    const auto hands = game.ObjectAt("/Player")->Get<ItemsHolder>();
    for (const InventoryItem& entry : List<InventoryItem>(InventoryList::instance->inventoryItems)) {
        if (entry.itemName == ItemName::ENERGY_DRINK || entry.itemName == ItemName::GLOVES ||
            entry.itemName == ItemName::WORK_GLOVES || entry.itemName == ItemName::COOKIESJAR)
            continue;  // a drink is drunk, gloves are worn, the jar is not carried
        SCOPED_TRACE(entry.inventoryName);
        PreferenceManager::SetItemCountInStock(entry.itemName, 1);
        tray->GetItemFromStock(entry.itemName);
        game.Step(0.2f);
        ASSERT_TRUE(tray->currentItem);
        EXPECT_EQ(tray->currentItem->itemName, entry.itemName);
        EXPECT_TRUE(hands->HasItemInHand(entry.itemName));
        EXPECT_EQ(PreferenceManager::GetItemCount(entry.itemName), 0);
        hands->DropCurrentItem(true, 0);
        game.Step(0.2f);
    }
}

}  // namespace
