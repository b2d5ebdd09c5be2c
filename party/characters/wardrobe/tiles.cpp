/*
 * Switches a tile's overlays by state and recycles tiles for the wardrobe's grid. ResetButtons
 * hides all tiles, and GetButton then reuses hidden ones in order before it makes another, so
 * visibility alone marks a tile as free.
 */
#include "party/characters/wardrobe/tiles.hpp"

void SelectionButttonData::ChangeState(ButtonState newState) {
    using enum ButtonState;
    state = newState;
    // `unlocked` matches none of these four tests, so it shows a bare tile.
    SelectedButton->SetActive(state == selected);
    tickObject->SetActive(state == selected);
    lockObject->SetActive(state == locked || state == selectedLocked);
    useButton->SetActive(state == clickedUnlock);
}

void SelectionButttonData::RemoveListners() {
    // A reused tile keeps its callbacks, so without this a click would also run those of its
    // earlier use.
    button->clicked.Clear();
    useButton->clicked.Clear();
}

COMPONENT(SelectionButttonData, Component,
          FIELDS(ButtonIcon, buttonText, lockObject, tickObject, selectUI, SelectedButton, SunRayEffect, useButton,
                 button));

Ref<SelectionButttonData> PoolManager::GetButton() {
    const auto hidden = std::ranges::find_if(Buttons, [](const auto& tile) { return !tile->object->ActiveSelf(); });
    if (hidden != Buttons.end()) {
        (*hidden)->SetActive(true);
        return *hidden;
    }
    Buttons.Add(Instantiate(buttonPrefab, scrollerParent));
    Buttons.back()->object->name = fmt::format("Tile{}", Buttons.Count() - 1);
    return Buttons.back();
}

void PoolManager::ResetButtons() {
    for (const auto& tile : Buttons) tile->SetActive(false);
}

COMPONENT(PoolManager, Component, FIELDS(buttonPrefab, scrollerParent));

class ScrollToTop : public Component {
public:
    Ref<ScrollView> scrollRect;

    void ScrollToTopOnClick() {
        // Leftover scrolling would otherwise carry the list away from the top again.
        scrollRect->StopMovement();
        scrollRect->SetVerticalPosition(1);
    }
};
COMPONENT(ScrollToTop, Component, FIELDS(scrollRect), ACTIONS(ScrollToTopOnClick));
