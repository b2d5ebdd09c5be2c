/*
 * Enabling the panel reads the saved daily reward index, shows that character's name and category,
 * unlocks it and places its model in the container. The back button undoes the display but not the
 * unlock: it destroys the model, turns the menu's button overlay off and hides both panels.
 */
#include "party/characters/catalogue/characters_data.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/prefs/preference_handler.hpp"

// Hands over the character of the daily reward each time it is shown (Wardrobe/CharacterUnlock).
class CharacterUnlock : public Component {
public:
    Ref<::CharactersData> CharactersData;
    Ref<GameObject> dailyRewardPanel;  // closes with it
    Ref<Transform> CharacterContainer;
    Ref<AnimatorController> currentAnimator;
    Ref<Text> Name, Category;

    void OnCickBackBtn() {
        Destroy(_character);
        MainMenuEvents::SetButtonsOverlay(false);
        SetActive(false);
        if (dailyRewardPanel) dailyRewardPanel->SetActive(false);
    }

private:
    void OnEnable() override {
        int index = PreferenceHandler::CurrentCharacter_dailyReward.Get();
        // An index outside the catalogue falls back to the first character, which keeps the
        // lookups below in range: with 20 characters, 20 becomes 0 and 19 stays.
        if (!CharactersData->AllCharacterList.AllCharacters.HasIndex(index)) index = 0;
        Name->text = CharactersData->GetCharacterName(index);
        Category->text = EnumName(CharactersData->GetCharacterCatagory(index));
        // The label filled above is also the key for the unlock, so it has to hold the catalogue's
        // own name.
        CharactersData->UnlockCharacterByName(Name->text);
        _character = CharactersData->CurrentCharacter->Place(index, CharacterContainer, currentAnimator);
        MiniGame::SoundManager::InvokePlaySound("UnlockCharacterSound");
    }

    Ref<GameObject> _character;
};
COMPONENT(CharacterUnlock, Component,
          FIELDS(CharactersData, dailyRewardPanel, CharacterContainer, currentAnimator, Name, Category),
          ACTIONS(OnCickBackBtn));
