/*
 * Each time the component is enabled, it first ends an expired trial and then spawns the current
 * character, so a character just locked again is not put on show. Other menu code can ask for a
 * fresh spawn through SpawnCharacterOnMainMenu.
 */
#include "party/characters/catalogue/animation_data.hpp"
#include "party/characters/catalogue/characters_data.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "services/prefs/preference_handler.hpp"

// Stands the chosen character on the menu's podium, and takes back one whose trial is over.
class MainMenuCharacter : public Component {
public:
    Ref<Transform> characterSpawnPoint;
    Ref<AnimatorController> defaultAnimator;
    Ref<::CharactersData> CharactersData;
    Ref<::CurrentCharacter> CurrentCharacter;
    Ref<::CurrentAnimation> CurrentAnimation;

private:
    void OnStart() override { MainMenuEvents::SpawnCharacterOnMainMenu.Add(this, &MainMenuCharacter::SpawnCharacter); }

    void OnEnable() override {
        ResetTrialCharacter();
        SpawnCharacter();
    }

    void ResetTrialCharacter() {
        using namespace PreferenceHandler;
        // A trial lasts while CurrentLevel has not passed the stored level: stored at 5, it holds
        // at level 5 and ends at 6.
        if (Trialcharacter.Get().empty() || GetSessionLevelforTrial.Get() >= CurrentLevel.Get()) return;
        CharactersData->LockCharacter(Trialcharacter.Get());
        CurrentCharacter->SetValue(0);
        // Clearing the name keeps later enables from resetting the player's choice again.
        Trialcharacter.Set("");
    }

    void SpawnCharacter() {
        const auto model = CurrentCharacter->Present(CurrentCharacter->Value, characterSpawnPoint, defaultAnimator);
        model->GetInChildren<Animator>(Inactive::Include)->SetInteger("Blend", CurrentAnimation->Value);
    }
};
COMPONENT(MainMenuCharacter, Component,
          FIELDS(characterSpawnPoint, defaultAnimator, CharactersData, CurrentCharacter, CurrentAnimation));
