#pragma once

#include "party/characters/catalogue/unlocks.hpp"

// `selected` is equipped; the last two are being looked at.
ENUM(ButtonState, locked, unlocked, selected, selectedLocked, clickedUnlock);

// One tile of the wardrobe's grid. The three tabs share the tiles.
class SelectionButttonData : public Component {
public:
    Ref<Image> ButtonIcon;
    Ref<Text> buttonText;
    Ref<GameObject> lockObject, tickObject, selectUI, SelectedButton, SunRayEffect;
    Ref<Button> useButton, button;
    ButtonState state = ButtonState::locked;
    CharacterCategory charatcerCategory = CharacterCategory::Common;

    void ChangeState(ButtonState newState);
    void ButtonSelect(bool outlined) { selectUI->SetActive(outlined); }
    void SetButtonUnlockParticles(bool status) { SunRayEffect->SetActive(status); }
    void SetIcon(Sprite sprite) { ButtonIcon->sprite = sprite; }
    void AddButtonListners(Callback<> action) { button->clicked.Add(std::move(action)); }
    void UseCharacterBtn(Callback<> action) { useButton->clicked.Add(std::move(action)); }
    void RemoveListners();
};

// Hands out the tiles, and makes more when they run out.
class PoolManager : public Component {
public:
    Ref<SelectionButttonData> buttonPrefab;
    Ref<Transform> scrollerParent;

    // The first hidden tile, now shown.
    Ref<SelectionButttonData> GetButton();
    void ResetButtons();

private:
    List<Ref<SelectionButttonData>> Buttons;
};
