/*
 * Reads the stored first-run flags and chooses between two menu steps, the carnival character
 * offer and the tournament tutorial. CheckIfTournamentTutorialCanStart makes the choice; it runs
 * at start, after CompleteTutorial and on the menu's TournamentTutorial event. The public fields
 * are copies of the stored flags, so LoadTutorialState has to run before anything relies on them
 * or saves them.
 */
#include "party/shell/tutorials/main_tutorial_manager.hpp"

#include "party/shell/menu/internet_check_manager.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/menu/menu_animations.hpp"
#include "party/shell/popups/popups_manager.hpp"
#include "party/shell/practice/level_sequence.hpp"
#include "services/services.hpp"

namespace {
constexpr int kTestingLevel = 40;
}  // namespace

// The kept objects' notices (the network, smooth mode, consent) can open over any step, so they stay answerable.
List<Ref<Button>> MainTutorialManager::SceneButtons() {
    List<Ref<Button>> buttons;
    for (const auto& button : FindAll<Button>(Inactive::Include))
        if (!button->object->IsKept()) buttons.Add(button);
    return buttons;
}

// `status` is the state the buttons get: false makes them deaf, true brings them back.
void MainTutorialManager::DisableSceneButtons(bool status) {
    for (const auto& button : SceneButtons()) button->SetEnabled(status);
    InternetCheckManager::InvokeNoInternetButtonsEnable();
}

void MainTutorialManager::OnCreate() {
    if (Instance) return Destroy(object);
    Instance = this;
    // These values go into the stored preferences, so they remain after testingMode is switched
    // off.
    if (testingMode) {
        PreferenceHandler::CurrentLevel.Set(kTestingLevel);
        for (const auto& step :
             {PreferenceHandler::BuyCharacterTutorial, PreferenceHandler::TournamentTutorial,
              PreferenceHandler::StatueRunGamePlayTutorial, PreferenceHandler::DailyRewardTutorialShown})
            step.Set(1);
    }
    MainMenuEvents::TournamentTutorial.Add(this, &MainTutorialManager::OnCarnivalCharacterVGpClose);
}

void MainTutorialManager::OnDestroy() { MainMenuEvents::TournamentTutorial.RemoveAll(this); }

void MainTutorialManager::OnStart() {
    // Comes first because the check at the end of this method reads tutorialCompleted.
    LoadTutorialState();
    if (TournamentTutorialDue()) tournamentTutorial->SetActive(true);
    sequentialButtonAnimation = transform->Parent()->Get<SequentialButtonAnimation>();
    CheckIfTournamentTutorialCanStart();
}

bool MainTutorialManager::PracticeFinished() const {
    // The comparison is strict: with 30 levels, practice is finished at CurrentLevel 31, while 30
    // still counts as being played.
    return LevelSequence::instance->GetLevelsCount() < PreferenceHandler::CurrentLevel.Get();
}

bool MainTutorialManager::TournamentTutorialDue() const {
    return PracticeFinished() && PreferenceHandler::BuyCharacterTutorial.Get() == 1 &&
           PreferenceHandler::CarnivalCharacterPanel.Get() == 1 && PreferenceHandler::TournamentTutorial.Get() == 0;
}

void MainTutorialManager::LoadTutorialState() {
    tutorialCompleted = PreferenceHandler::BuyCharacterTutorial.Get() == 1;
    tournamentTutorialComplete = PreferenceHandler::TournamentTutorial.Get() == 1;
    isCarnivalGameVGPCompleted = PreferenceHandler::CarnivalCharacterPanel.Get() == 1;
    tutorialStep = PreferenceHandler::TutorialStep.Get();
    if (!tutorialCompleted) StartTutorial();
}

// Writes the fields over the stored flags, so a field that is out of date would undo a step stored
// elsewhere. The carnival flag is only read by this class and is not saved here.
void MainTutorialManager::SaveTutorialState() {
    PreferenceHandler::BuyCharacterTutorial.Set(tutorialCompleted ? 1 : 0);
    PreferenceHandler::TournamentTutorial.Set(tournamentTutorialComplete ? 1 : 0);
    PreferenceHandler::TutorialStep.Set(tutorialStep);
}

// The offer comes before the tournament. With practice finished, the purchase step done and the
// carnival flag at 0, the offer opens; once that flag is 1, the next call shows the tournament
// tutorial instead. Before practice is finished, a completed purchase step is enough for the
// offer.
void MainTutorialManager::CheckIfTournamentTutorialCanStart() {
    if (PracticeFinished()) {
        if (TournamentTutorialDue()) return tournamentTutorial->SetActive(true);
        if (PreferenceHandler::BuyCharacterTutorial.Get() != 1) return;
    } else if (!tutorialCompleted) {
        return;
    }
    if (PreferenceHandler::CarnivalCharacterPanel.Get() == 0) PanelHandler(false, 0);
}

void MainTutorialManager::CompleteTutorial() {
    // Set before saving, since SaveTutorialState copies this field into the flag that the check
    // below reads.
    tutorialCompleted = true;
    SaveTutorialState();
    if (PreferenceHandler::TournamentTutorial.Get() == 0) CheckIfTournamentTutorialCanStart();
}

// The call waits for the tweens' next update, so that whatever opened this frame has settled first.
void MainTutorialManager::PanelHandler(bool status, float /*endVal*/) {
    // A newer request replaces one that has not run yet, so two calls in one frame open a single
    // panel.
    Sequence.Kill();
    Sequence = Tween::Sequence(this).Call(this, [this, status] {
        if (status)
            sequentialButtonAnimation->ShowHideButtons(true);
        else
            CarnivalGameVGPCallBack();
    });
}

void MainTutorialManager::CarnivalGameVGPCallBack() { PopupsManager::Instance->ShowCarnivalCharacterVGP(this); }

void MainTutorialManager::OnClickDailyRewardBckButton() {
    const Ref<Transform> step = mainMenuTutorial->transform;
    // The step jumps to three times its size and shrinks back to normal in half a second.
    step->SetLocalScale(3);
    Tween::Scale(step, 1, 0.5f);
    if (const auto flourish = mainMenuTutorial->Get<Flourish>()) {
        // Switching the component off and on makes it go through its enabling again, which
        // restarts the effect. A step without a Flourish just gets the scaling.
        flourish->SetEnabled(false);
        flourish->SetEnabled(true);
    }
}

COMPONENT(MainTutorialManager, Component,
          FIELDS(tutorialCompleted, tournamentTutorialComplete, isCarnivalGameVGPCompleted, tutorialStep,
                 sequentialButtonAnimation, mainMenuTutorial, tournamentTutorial, testingMode),
          ACTIONS(CheckIfTournamentTutorialCanStart, CompleteTutorial, StartTutorial, InstantiateCarnivalGameVGP,
                  OnCarnivalCharacterVGpClose, OnClickDailyRewardBckButton));
