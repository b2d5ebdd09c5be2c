#pragma once

#include "party/characters/wardrobe/character_selection.hpp"

// A tab of the wardrobe; it sits on the tab's button. The tab says what its items are, and this fills the shared tiles
// and buttons from them.
class CharacterCustomization : public Component {
public:
    Ref<CharacterSelection> _characterSelection;
    Ref<GameObject> currentcustomizeBtn;  // its highlight
    float pictureScale = 1;

    // Shows the tiles of one category. `All` also sorts them: equipped, owned, then the locked by category.
    void SetCategories(CharacterCategory category);

protected:
    struct Item {
        std::string name;
        Sprite picture;
        CharacterCategory category;
        int status;
        bool equipped;
    };
    virtual int ItemCount() const = 0;
    virtual Item ItemAt(int index) const = 0;
    virtual void OnTileClicked(int index) = 0;
    virtual void OnUseClicked(int index) = 0;
    // Any tab is about to open: put away what only this one shows.
    virtual void Close() {}

    // Takes over the tiles and the action buttons. No item is being looked at afterwards.
    void Open();
    // Looks at an item: its tile, its name and category, and the Use button if it can be equipped.
    void UpdateUI(int index);
    // Shows or hides an action button, with this as its only action from the tabs.
    void Offer(Ref<Button> button, bool shown, Callback<> action);
    void SetUnlockParticles(int index);  // on that tile alone; -1 for none

    int lookedAt_ = -1;

private:
    void SortTiles();
};
