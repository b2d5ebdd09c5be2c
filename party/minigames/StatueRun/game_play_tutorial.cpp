/*
 * Leads through three panels, each opened by the button of the one before, with the time scale at
 * 0. The last button stores that the tutorial is done, lets time run and raises CountDown, which
 * CarnivalGame_UiManager is waiting for.
 */
#include "party/minigames/StatueRun/carnival_ui_manager.hpp"
#include "party/shell/tutorials/main_tutorial_manager.hpp"

// Before the first tournament's first round: what to do, what lives are, and who goes on. Game time stands still.
class GamePlayTutorial : public Component {
public:
    Ref<Button> objectiveNext, livesNext, qualifiedFinish;
    Ref<GameObject> objective, lives, quaified;

    void OnobjectiveNextButtonClicked() {
        MiniGame::SoundManager::PlayButtonClickSfx();
        objective->SetActive(false);
        Show(livesNext, lives, &GamePlayTutorial::OnlivesNextButtonClicked);
    }

    void OnlivesNextButtonClicked() {
        MiniGame::SoundManager::PlayButtonClickSfx();
        lives->SetActive(false);
        Show(qualifiedFinish, quaified, &GamePlayTutorial::OnQualifiedFinishButtonClicked);
    }

    void OnQualifiedFinishButtonClicked() {
        MiniGame::SoundManager::PlayButtonClickSfx();
        // With this stored, OnStart returns early next time and TapToPlay goes straight to the
        // count-down.
        PreferenceHandler::StatueRunGamePlayTutorial.Set(1);
        PreferenceHandler::TournamentTutorial.Set(1);
        // Time has to run again before CountDown is raised, or whatever that starts would begin at
        // a time scale of 0.
        Time::SetScale(1);
        CarnivalGame_UiManager::CountDown();
        MainTutorialManager::DisableSceneButtons(true);
        quaified->SetActive(false);
        qualifiedFinish->clicked.Remove(this, &GamePlayTutorial::OnQualifiedFinishButtonClicked);
    }

private:
    void OnStart() override {
        // The same test as in TapToPlay. The two must agree, or the round would wait for a
        // CountDown that nobody raises.
        if (!PreferenceHandler::IsTournamentMode.Get() || PreferenceHandler::StatueRunGamePlayTutorial.Get() != 0)
            return;
        Time::SetScale(0);
        Show(objectiveNext, objective, &GamePlayTutorial::OnobjectiveNextButtonClicked);
    }

    void Show(Ref<Button> next, Ref<GameObject> panel, void (GamePlayTutorial::*onNext)()) {
        MainTutorialManager::DisableSceneButtons(false);
        // Enabled after the call above, so that the panel's own button works whatever that call
        // did to it.
        next->SetEnabled(true);
        panel->SetActive(true);
        next->clicked.Add(this, onNext);
    }
};
COMPONENT(GamePlayTutorial, Component, FIELDS(objectiveNext, livesNext, qualifiedFinish, objective, lives, quaified),
          ACTIONS(OnobjectiveNextButtonClicked, OnlivesNextButtonClicked, OnQualifiedFinishButtonClicked));
