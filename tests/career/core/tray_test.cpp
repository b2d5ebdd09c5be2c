/*
 * Checks which of the tray's four slots an item gets, keeps or gives up as it is picked up,
 * chosen, thrown or drawn from stock. Each test loads its own room, acts on the items, the tray or
 * the player's hands, and steps game time before it reads the outcome. The catalogue sits behind a
 * static instance, so the helpers that fill it replace its entries instead of adding to them.
 * Tests that compare slot pictures must call Catalogue() first, since PictureOf() looks the
 * picture up there.
 */
#include "services/prefs/preference_manager.hpp"
#include "tests/career/core/room.hpp"

namespace {

using namespace Vantrel_5;

// Five pickups in a row in front of the player, and one that is only ever held.
constexpr std::string_view kShelf = R"(
- name: Shelf
  children:
    - {name: "Item${i}", repeat: 5, at: ["=i * 0.5 - 1", 1, 2], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.ItemCollection: {itemName: {cycle: [NEEDLE, CAKE, JAR, KNIFE, SPOON]}, isInventoryItem: true}}
- {name: Mop, at: [2, 1, 2], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.ItemCollection: {itemName: CLOTH}}
)";

// Also while it is put away in the tray.
Ref<Vantrel_5::ItemCollection> Item(int i) {
    // Items put away are inactive, so a search of active objects alone would miss them.
    for (const auto& item : FindAll<Vantrel_5::ItemCollection>(Inactive::Include))
        if (item->Name() == fmt::format("Item{}", i)) return item;
    return nullptr;
}

// Each shelf item has its own tray picture.
void Catalogue() {
    if (!InventoryList::instance) GameObject::Create("Catalogue")->Add<InventoryList>();
    InventoryList::instance->inventoryItems.clear();
    const char* icons[] = {"Icons/Bolt", "Icons/Bomb", "Icons/Calendar", "Icons/Camera", "Icons/Card"};
    // Same order as the cycle in kShelf: PictureOf(i) goes by the item's name, so names[i] has to
    // be what Item(i) carries.
    const ItemName names[] = {ItemName::NEEDLE, ItemName::CAKE, ItemName::JAR, ItemName::KNIFE, ItemName::SPOON};
    for (int i = 0; i < 5; ++i)
        InventoryList::instance->inventoryItems.Add({.itemName = names[i], .itemTrayImage = Sprite::Load(icons[i])});
}

Sprite PictureOf(int i) { return InventoryList::instance->GetItemImage(Item(i)->itemName); }

void Take(const Ref<Vantrel_5::ItemCollection>& item) {
    item->OnInteraction();
    // Lets the pickup finish, so that the next call finds the item already in the hands.
    StepSeconds(1.05f);
}

Ref<ItemsHolder> Hands() { return ComponentOf<ItemsHolder>("Player"); }

TEST(Tray, AFifthItemTakesTheSlotOfTheOneThrownOutOfTheHands) {
    CentralVariables::GAME_TYPE = CentralVariables::gType::single;
    LoadRoom(kShelf);
    for (int i = 0; i < 4; ++i) Take(Item(i));
    const auto tray = Tray();
    EXPECT_TRUE(tray->IsInventoryFull());
    // Item 3, taken last, was in the hands; choosing slot 1 swaps it for item 1, and slot 1 is the
    // one given up below.
    tray->SelectItem(1);
    EXPECT_EQ(tray->currentItem, Item(1));
    EXPECT_FALSE(Item(3)->IsActive());
    Take(Item(4));
    EXPECT_EQ(tray->GetItemAtIndex(1), Item(4));
    EXPECT_EQ(tray->currentItem, Item(4));
    EXPECT_TRUE(Item(1)->IsActive());
    EXPECT_FALSE(tray->IsItemInInventory(Item(1)));
}

TEST(Tray, WithEverySlotTakenANewItemIsOnlyHeld) {
    CentralVariables::GAME_TYPE = CentralVariables::gType::single;
    LoadRoom(kShelf);
    Catalogue();
    for (int i = 0; i < 4; ++i) Take(Item(i));
    const auto tray = Tray();
    const auto mop = FindObject("/Mop")->Get<Vantrel_5::ItemCollection>();
    // The mop is not marked as an inventory item, so it is held without a slot, and item 3 keeps
    // slot 3 while out of the hands.
    Take(mop);
    ASSERT_EQ(tray->currentItem, mop);
    EXPECT_FALSE(Item(3)->IsActive());  // put away in its slot

    // The mop, which has no slot, leaves the hands; the new item cannot take a slot either.
    Take(Item(4));
    EXPECT_EQ(tray->currentItem, Item(4));
    EXPECT_TRUE(mop->IsActive());
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(tray->GetItemAtIndex(slot), Item(slot)) << slot;
        EXPECT_EQ(SlotPicture(slot), PictureOf(slot)) << slot;
    }
    // The selection stays on slot 3, where the last item with a slot went, though neither the mop
    // nor item 4 is in it.
    EXPECT_EQ(tray->selectedItemIndex, 3);
}

TEST(Tray, AThrowClearsTheSlotOfTheThrownItemEvenIfAnotherWasChosenMeanwhile) {
    LoadRoom(kShelf);
    Catalogue();
    Take(Item(0));
    Take(Item(1));
    const auto tray = Tray();
    // Item 1 is in the hands here. The throw is due after 0.2 s, so the choice of slot 0 on the
    // next line comes before it, and slot 1 must still be the one emptied.
    Hands()->DropCurrentItem(false, 0.2f);
    tray->SelectItem(0);
    StepSeconds(0.3f);
    EXPECT_EQ(tray->currentItem, Item(0));
    EXPECT_EQ(tray->GetItemAtIndex(0), Item(0));
    EXPECT_FALSE(tray->GetItemAtIndex(1));
    EXPECT_EQ(SlotPicture(0), PictureOf(0));
    EXPECT_NE(SlotPicture(1), PictureOf(1));
    EXPECT_TRUE(Item(1)->IsActive());
    EXPECT_TRUE(Hands()->HasItemInHand(ItemName::NEEDLE));
}

TEST(Tray, AThrowLeavesAtTheSameSpeedAtAnyFrameRate) {
    for (const float frame : {1.0f / 60, 1.0f / 30}) {
        SCOPED_TRACE(frame);
        LoadRoom(kShelf);
        Take(Item(0));
        Hands()->DropCurrentItem(false, 0);
        World::Step(frame);
        const auto body = Item(0)->Get<Rigidbody>();
        ASSERT_TRUE(body);
        // The height is left out so that only the speed along the ground counts: 400 / 60 is about
        // 6.67 at both rates. A speed scaled by frame time would double to about 13.3 at 1/30.
        EXPECT_NEAR(Length(WithY(body->velocity, 0)), 400.0f / 60, 0.3f);
    }
}

// The catalogue knows the pins, whose template exists, and the cake, whose template is missing.
void StockUp() {
    if (!InventoryList::instance) GameObject::Create("Catalogue")->Add<InventoryList>();
    content::AddFile("corestock/ItemsToSpawn/Pins.yaml", R"(
name: Pins
BoxCollider: {size: 0.2, trigger: true}
Vantrel_5.ItemCollection: {itemName: NEEDLE, isInventoryItem: true})");
    // Replaces the whole list, so no JAR entry from Catalogue() can remain and its path comes back
    // empty.
    InventoryList::instance->inventoryItems = {
        {.itemName = ItemName::NEEDLE, .itemNameInResources = "Pins"},
        {.itemName = ItemName::CAKE, .itemNameInResources = "Cake"},
    };
    PreferenceManager::SetItemCountInStock(ItemName::NEEDLE, 2);
    PreferenceManager::SetItemCountInStock(ItemName::CAKE, 2);
}

TEST(Tray, StockItemsComeOutOnlyIfTheyExistAndGoBackOnce) {
    LoadRoom("");
    StockUp();
    EXPECT_EQ(InventoryList::instance->GetItemPath(ItemName::NEEDLE), "ItemsToSpawn/Pins");
    EXPECT_EQ(InventoryList::instance->GetItemPath(ItemName::JAR), "");
    const auto tray = Tray();
    // The cake is listed and in stock but cannot be created, so its count must stay at 2.
    tray->GetItemFromStock(ItemName::CAKE);
    EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::CAKE), 2);
    EXPECT_FALSE(tray->currentItem);

    tray->GetItemFromStock(ItemName::NEEDLE);
    EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::NEEDLE), 1);
    ASSERT_TRUE(tray->currentItem);
    EXPECT_TRUE(tray->currentItem->isPersistentItem);
    EXPECT_EQ(tray->GetItemAtIndex(0), tray->currentItem);
    // The first call returns the pins to stock, from 1 to 2; the second must not make it 3.
    tray->CheckForPersistentItemsOnLevelEnd();
    tray->CheckForPersistentItemsOnLevelEnd();
    EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::NEEDLE), 2);
}

}  // namespace
