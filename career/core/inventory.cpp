/*
 * Looks up catalogue entries by item name and runs the player's tray. An item taken from the stock
 * is copied, marked persistent, put in a free slot and selected; if it is still in the tray at the
 * level's end, it is counted back. The slots, the selected index and the item in hand are separate
 * state, so a change to one must keep the others in step. RecordStockInHands has to follow a
 * change of what is carried or worn, or the stored list no longer matches it.
 */
#include "career/core/inventory.hpp"

#include "career/core/hands.hpp"
#include "career/core/items.hpp"
#include "career/core/player/body.hpp"
#include "career/core/player/energy.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "services/prefs/preference_manager.hpp"

namespace Vantrel_5 {

namespace {

Ref<HUD> Hud() { return GameManager::Instance ? GameManager::Instance->mhud : HUD::Instance; }

Ref<PlayerController> Player() {
    return GameManager::Instance ? GameManager::Instance->playerController : Ref<PlayerController>();
}

Ref<ItemsHolder> Hands() {
    const auto player = Player();
    return player ? player->itemsHolder : Ref<ItemsHolder>();
}

Ref<PlayerModelController> Body() {
    const auto player = Player();
    return player ? player->playerModelController : Ref<PlayerModelController>();
}

Ref<LevelData> Level() {
    if (!GameManager::Instance || !GameManager::Instance->levelSpawner) return nullptr;
    return GameManager::Instance->levelSpawner->currentLevelObject;
}

void TellFootsteps(const Ref<ItemCollection>& used) {
    if (!used || !FootstepsGuideManager::instance) return;
    FootstepsGuideManager::instance->DisableUsedFootsteps(
        true, used->footStepTargetTransform ? used->footStepTargetTransform : used->object);
}

}  // namespace

std::string InventoryItem::PathToPrefab() const {
    std::string path = fmt::format("{}/{}", itemAddressPrefix, itemNameInResources);
    std::ranges::replace(path, '\\', '/');
    while (path.find("//") != std::string::npos) path.erase(path.find("//"), 1);
    return path;
}

const LevelWithRecommendations* LevelRecommendedItems::Find(int episode, int level) const {
    for (const auto& record : levelRecommendedItems)
        if (record.EpisodeIndex == episode && record.LevelIndex == level) return &record;
    return nullptr;
}

void InventoryList::OnCreate() {
    if (instance && instance.Pointer() != this) {
        Destroy(object);
        return;
    }
    instance = this;
    object->Keep();
}

const InventoryItem* InventoryList::GetItem(ItemName item) const {
    for (const InventoryItem& entry : inventoryItems)
        if (entry.itemName == item) return &entry;
    return nullptr;
}

Sprite InventoryList::GetItemImage(ItemName item) const {
    const InventoryItem* entry = GetItem(item);
    return entry ? entry->itemTrayImage : Sprite{};
}

std::string InventoryList::GetItemPath(ItemName item) const {
    const InventoryItem* entry = GetItem(item);
    return entry ? entry->PathToPrefab() : std::string();
}

const CurrencyItems* InventoryList::GetCurrencyItem(ItemName item) const {
    for (const CurrencyItems& entry : currencyItems)
        if (entry.itemname == item) return &entry;
    return nullptr;
}

// Hands that held stock when the program ended are empty now: what they held goes back before this level takes any.
void InventoryManager::OnStart() {
    // The stored list is settled first, since RecordStockInHands overwrites it at the next add or
    // removal. The tray has no slots until the line below lays out four null ones.
    PreferenceManager::ReturnStockInHands();
    inventoryItems.assign(kSlots, nullptr);
}

// Builds the list anew from the tray and the worn gloves, so the stored value is replaced, not
// added to. Two persistent items of one name give two entries, one for each unit of stock.
void InventoryManager::RecordStockInHands() const {
    List<ItemName> held;
    for (const auto& item : inventoryItems)
        if (item && item->isPersistentItem) held.push_back(item->itemName);
    if (wornFromStock_) held.push_back(*wornFromStock_);
    PreferenceManager::SetStockInHands(held);
}

int InventoryManager::SlotOf(const Ref<ItemCollection>& item) const {
    // An empty slot equals null, so without this test a null item would be found in the first free
    // slot.
    if (!item) return -1;
    for (int slot = 0; slot < inventoryItems.Count(); ++slot)
        if (inventoryItems[slot] == item) return slot;
    return -1;
}

bool InventoryManager::IsItemInInventory(const Ref<ItemCollection>& item) const { return SlotOf(item) >= 0; }

bool InventoryManager::IsItemInInventory(ItemName itemID) const {
    for (const auto& item : inventoryItems)
        if (item && item->itemName == itemID) return true;
    return false;
}

Ref<ItemCollection> InventoryManager::GetItemAtIndex(int index) const {
    return inventoryItems.HasIndex(index) ? inventoryItems[index] : Ref<ItemCollection>();
}

bool InventoryManager::IsInventoryFull() const {
    if (inventoryItems.empty()) return false;
    for (const auto& item : inventoryItems)
        if (!item) return false;
    return true;
}

void InventoryManager::AddToInventory(Ref<ItemCollection> item, bool isPurchase) {
    if (!item) return;
    if (const auto level = Level()) level->UpdateContextByItem(item->itemName);
    if (IsInventoryFull()) {
        // While isSwap is set, RemoveItem leaves both indices where they are, so a removal during
        // this drop does not shift the selection. The free slot is looked up after the drop, so
        // one emptied by it can be reused.
        isSwap = true;
        if (CentralVariables::GAME_TYPE == CentralVariables::gType::single)
            if (const auto hands = Hands()) hands->DropCurrentItem(true, 0);
        isSwap = false;
    }
    int slot = -1;
    for (int i = 0; i < inventoryItems.Count() && slot < 0; ++i)
        if (!inventoryItems[i]) slot = i;
    // With every slot taken the item is only held, and the tray keeps showing what it really holds.
    if (slot >= 0) {
        inventoryItems[slot] = item;
        currentIndex = slot;
        selectedItemIndex = slot;
        if (const auto hud = Hud())
            hud->AddItemToHud(
                slot, InventoryList::instance ? InventoryList::instance->GetItemImage(item->itemName) : Sprite{},
                false);
    }
    RecordStockInHands();
    if (isPurchase) return;
    SelectItem(item);
    if (slot >= 0 && currentIndex < kSlots - 1) ++currentIndex;
}

void InventoryManager::SelectItem(Ref<ItemCollection> item) {
    // The item in hand is put away before the new one is shown. With a slot in the tray it is
    // hidden and remembered as previousItem; without one it has nowhere to go back to and is
    // dropped.
    if (currentItem) {
        if (IsItemInInventory(currentItem)) {
            currentItem->Hide();
            previousItem = currentItem;
        } else if (const auto hands = Hands()) {
            hands->DropCurrentItem(true, 0);
        }
        if (const auto body = Body()) body->DoubleHandHolding(false);
    }
    currentItem = item;
    if (!item) return;
    item->Select();
    // Choosing the item already in hand has just made it previousItem above, so the mark is
    // cleared: one item must not be both in hand and put away.
    if (currentItem == previousItem) previousItem = nullptr;
    if (const auto body = Body()) {
        if (item->itemHoldingProperty == ItemHoldingType::DOUBLE_HAND)
            body->DoubleHandHolding(true);
        else
            body->SingleHandHolding(true);
    }
    if (CentralVariables::GAME_TYPE == CentralVariables::gType::single)
        if (const auto hud = Hud()) hud->Toggle_DropBtn(item->isDroppable);
}

void InventoryManager::SelectItem(int Index) {
    if (inventoryItems.empty()) return;
    const auto item = GetItemAtIndex(Index);
    SelectItem(item);
    if (item) selectedItemIndex = Index;
}

// The slot cleared is the one that held the item, not the one selected now: a throw lands a moment after the press.
void InventoryManager::RemoveItem(Ref<ItemCollection> item, int index) {
    const int held = SlotOf(item);
    // -1 asks for the slot to be worked out: where the item lies, or the selected slot when it is
    // not in the tray. An index given by the caller decides just which HUD slot is cleared; the
    // tray is searched for the item itself.
    if (index == -1) index = held >= 0 ? held : selectedItemIndex;
    for (auto& slot : inventoryItems)
        if (slot && slot == item) slot = nullptr;
    if (const auto hud = Hud()) hud->RemoveItemFromHud(index);
    if (!isSwap && selectedItemIndex > 0) {
        if (selectedItemIndex != 1) --currentIndex;
        --selectedItemIndex;
    }
    if (const auto hud = Hud()) hud->Toggle_DropBtn(false);
    RecordStockInHands();
}

void InventoryManager::RemoveItem(int index) { RemoveItem(GetItemAtIndex(index), index); }

// Going from left to right lets the gap travel: none, A, B, C becomes A, B, C, none. An item moves
// one slot at the most, and the HUD and selectedItemIndex are not touched.
void InventoryManager::ResortInventory() {
    for (int i = 0; i + 1 < inventoryItems.Count() && i < 3; ++i) {
        if (inventoryItems[i] || !inventoryItems[i + 1]) continue;
        inventoryItems[i] = inventoryItems[i + 1];
        inventoryItems[i + 1] = nullptr;
    }
}

// The HUD may call this more than once for one level end: an item counts back only once.
void InventoryManager::CheckForPersistentItemsOnLevelEnd() {
    for (const auto& item : inventoryItems) {
        if (!item || !item->isPersistentItem) continue;
        // Clearing the flag here and resetting wornFromStock_ below makes a second call find
        // nothing to return. The record written last is then empty, so the next OnStart does not
        // give the same items back again.
        item->isPersistentItem = false;
        PreferenceManager::SetItemCountInStock(item->itemName, PreferenceManager::GetItemCount(item->itemName) + 1);
    }
    if (wornFromStock_)
        PreferenceManager::SetItemCountInStock(*wornFromStock_, PreferenceManager::GetItemCount(*wornFromStock_) + 1);
    wornFromStock_.reset();
    RecordStockInHands();
}

void InventoryManager::GetItemFromStock(ItemName item) {
    if (item == ItemName::ENERGY_DRINK) {
        if (EnergyManager::Instance) EnergyManager::Instance->RefillEnergyByDrink(true);
        return;
    }
    const auto level = Level();
    // The first pair is worn, not carried: no copy is made, and wornFromStock_ keeps the name so
    // that the level's end can count it back. A further pair falls through and goes to the tray
    // like other items.
    if ((item == ItemName::GLOVES || item == ItemName::WORK_GLOVES) && !isAlreadyWearedGloves) {
        isAlreadyWearedGloves = true;
        wornFromStock_ = item;
        PreferenceManager::SetItemCountInStock(item, PreferenceManager::GetItemCount(item) - 1);
        RecordStockInHands();
        if (const auto hands = Hands()) hands->CheckForWearables(item);
        if (level) TellFootsteps(level->CheckForLevelBasedItem(item));
        return;
    }
    // The level's own version of the item is preferred as the one to copy. The catalogue path is
    // still required then, so an item without an entry leaves here with the stock untouched.
    const auto own = level ? level->CheckForLevelBasedItem(item) : Ref<ItemCollection>();
    const std::string path = InventoryList::instance ? InventoryList::instance->GetItemPath(item) : std::string();
    if (path.empty()) return;
    // The stock goes down only once the item exists: a catalogue entry without a template costs nothing.
    Ref<ItemCollection> created;
    if (own) {
        created = Instantiate(own, kZero);
    } else if (const auto original = Resources::TryLoad(path)) {
        if (original->Get<ItemCollection>()) created = Instantiate(original, kZero)->Get<ItemCollection>();
    }
    if (!created) return;
    PreferenceManager::SetItemCountInStock(item, PreferenceManager::GetItemCount(item) - 1);
    if (own) {
        own->SimpleManipulateActivationObjects();
        own->SimpleManipulateDeActivationObjects();
        TellFootsteps(own);
    }
    if (!PreferenceManager::FootstepsTutotialShown.Get() && FootstepsGuideManager::instance)
        FootstepsGuideManager::instance->UpdateCounter();
    created->SetChildToPlayer();
    // Must be set before AddToInventory, whose RecordStockInHands call skips items without it.
    // Taking one of three leaves a stock of 2 and one recorded item; the level's end brings it
    // back to 3.
    created->isPersistentItem = true;
    AddToInventory(created, false);
}

void InventoryManager::ChangeDropBtnState(bool Toggle) {
    if (const auto hud = Hud()) hud->Toggle_DropBtn(Toggle);
}

void InventoryManager::DropItemForSwap() {
    if (const auto hands = Hands()) hands->DropCurrentItem(true, 0);
}

COMPONENT(InventoryList, Component, FIELDS(inventoryItems, currencyItems, levelRecommendations));
COMPONENT(InventoryManager, Component, FIELDS(selectedItemIndex, isAlreadyWearedGloves));

}  // namespace Vantrel_5
