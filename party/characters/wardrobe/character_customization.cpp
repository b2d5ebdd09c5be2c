/*
 * Does the work that the wardrobe's tabs have in common: filling the pooled tiles, filtering and
 * sorting them, and showing the state of the item looked at. Open must come first, as it builds
 * CharactersButtons, in which position i stands for item i; the other methods index that list with
 * catalogue indices. State is not cached in the tiles' favour: each update asks ItemAt again, so a
 * tab changes its data first and calls UpdateUI afterwards.
 */
#include "party/characters/wardrobe/character_customization.hpp"

void CharacterCustomization::Open() {
    CharacterSelection& panel = *_characterSelection;
    // Closes every tab, this one included, while the old tiles are still listed, because a Close
    // may still update them. Whatever a tab shows for itself must therefore be switched on after
    // Open.
    for (const auto& tab : panel.GetAllInChildren<CharacterCustomization>()) tab->Close();
    panel.DisablePreviousCustomBtn();
    currentcustomizeBtn->SetActive(true);
    panel.AddCategoryButtonListeners({this, &CharacterCustomization::SetCategories});
    for (const auto& button : {panel.BuyButton, panel.TryButton}) button->SetActive(false);

    panel.buttonsPool->ResetButtons();
    panel.CharactersButtons.clear();
    for (int index = 0; index < ItemCount(); ++index) {
        const Item item = ItemAt(index);
        const Ref<SelectionButttonData> tile = panel.buttonsPool->GetButton();
        // Tiles come from a pool and may carry the last tab's actions, so these go before the new
        // ones are added. The particles are switched off below for the same reason.
        tile->RemoveListners();
        tile->AddButtonListners({this, [this, index] { OnTileClicked(index); }});
        tile->UseCharacterBtn({this, [this, index] { OnUseClicked(index); }});
        tile->SetIcon(item.picture);
        tile->ButtonIcon->transform->SetLocalScale(pictureScale);
        tile->SetButtonUnlockParticles(false);
        tile->buttonText->text = item.name;
        tile->charatcerCategory = item.category;
        tile->Get<Image>()->sprite = panel.CharacterBtnBG[static_cast<int>(item.category)];
        panel.CharactersButtons.Add(tile);
    }
    // No index equals -1, so the first look after opening is not taken for a repeated one.
    lookedAt_ = -1;
    SetCategories(CharacterCategory::All);
}

void CharacterCustomization::SetCategories(CharacterCategory category) {
    const bool all = category == CharacterCategory::All;
    for (const auto& tile : _characterSelection->CharactersButtons)
        tile->SetActive(all || tile->charatcerCategory == category);
    // Sorting happens under All only. The other filters keep the order as it was, and a newly
    // equipped item moves to the front when All is next chosen.
    if (all) SortTiles();
    _characterSelection->UpdateButtonStates(category);
}

// Within each group the catalogue's later items come first.
void CharacterCustomization::SortTiles() {
    List<std::pair<int, int>> order;
    for (int index = 0; index < ItemCount(); ++index) {
        const Item item = ItemAt(index);
        // Smaller groups come first. Locked items use their category's number, which is also an
        // index into the tile backgrounds and so is not negative; -2 and -1 stay ahead of it.
        const int group = item.equipped ? -2 : item.status != kLocked ? -1 : static_cast<int>(item.category);
        order.Add({group, -index});
    }
    std::ranges::sort(order);
    // Negating the index reverses the order within a group: of owned items 3 and 7, the pairs (-1,
    // -7) and (-1, -3) put 7 first. Only the place on screen changes; reordering CharactersButtons
    // itself would break the match between tile and item.
    for (int place = 0; place < order.Count(); ++place)
        _characterSelection->CharactersButtons[-order[place].second]->transform->SetSiblingIndex(place);
}

// Recomputes all tiles, not just two, since equipping one item also changes the tile of the one it
// replaces. The index must be that of an existing tile. Use shows only for clickedUnlock: looked
// at, not locked and not yet equipped.
void CharacterCustomization::UpdateUI(int index) {
    using enum ButtonState;
    CharacterSelection& panel = *_characterSelection;
    lookedAt_ = index;
    for (int other = 0; other < ItemCount(); ++other) {
        const Item item = ItemAt(other);
        const bool looked = other == index;
        const ButtonState whenLocked = looked ? selectedLocked : locked, whenOwned = looked ? clickedUnlock : unlocked;
        panel.CharactersButtons[other]->ChangeState(item.status == kLocked ? whenLocked
                                                    : item.equipped        ? selected
                                                                           : whenOwned);
        panel.CharactersButtons[other]->ButtonSelect(looked);
    }

    const SelectionButttonData& tile = *panel.CharactersButtons[index];
    panel.CharacterNameText->text = tile.buttonText->text;
    panel.lockIconOnNameBG->SetActive(tile.state == selectedLocked);
    panel.TickIconOnNameBG->SetActive(tile.state == selected);
    for (int tag = 0; tag < panel.CharacterCategoryTag.Count(); ++tag)
        panel.CharacterCategoryTag[tag]->SetActive(tag == static_cast<int>(tile.charatcerCategory));
    Offer(panel.UseButton, tile.state == clickedUnlock, {this, [this, index] { OnUseClicked(index); }});
}

// The tabs share these buttons and call this on each look. Without the removal, one tap would also
// run the actions of items looked at earlier, such as buying them. The action is added even when
// the button stays hidden.
void CharacterCustomization::Offer(Ref<Button> button, bool shown, Callback<> action) {
    // Other listeners, such as the first-run tutorial's, stay.
    for (const auto& tab : _characterSelection->GetAllInChildren<CharacterCustomization>())
        button->clicked.RemoveAll(&*tab);
    button->clicked.Add(std::move(action));
    button->SetActive(shown);
}

void CharacterCustomization::SetUnlockParticles(int index) {
    const auto& tiles = _characterSelection->CharactersButtons;
    for (int other = 0; other < tiles.Count(); ++other) tiles[other]->SetButtonUnlockParticles(other == index);
}

COMPONENT(CharacterCustomization, Component, FIELDS(_characterSelection, currentcustomizeBtn, pictureScale));
