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

private:
    void OnStart() override { MainMenuEvents::SpawnCharacterOnMainMenu.Add(this, &MainMenuCharacter::SpawnCharacter); }

    void OnEnable() override {
        ResetTrialCharacter();
        SpawnCharacter();
    }

    void ResetTrialCharacter() {
        using namespace PreferenceHandler;
        if (Trialcharacter.Get().empty() || GetSessionLevelforTrial.Get() >= CurrentLevel.Get()) return;
        CharactersData->LockCharacter(Trialcharacter.Get());
        CurrentCharacter->SetValue(0);
        Trialcharacter.Set("");
    }

    void SpawnCharacter() {
        MainMenuEvents::SpawnCurrentCharacter(characterSpawnPoint, defaultAnimator);
        const Ref<Transform> model = characterSpawnPoint->Children().back();
        model->GetInChildren<Animator>(Inactive::Include)->SetFloat("Selection", GetRandomValue());
    }

    // One of the three idle poses.
    static float GetRandomValue() { return 0.5f * static_cast<float>(Random::Range(0, 3)); }
};
COMPONENT(MainMenuCharacter, Component, FIELDS(characterSpawnPoint, defaultAnimator, CharactersData, CurrentCharacter));
