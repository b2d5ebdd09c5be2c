/*
 * Steers the rope race from start panel to result. The game manager opens the menu state and swaps
 * cameras when play begins; the UI class answers the state changes with panels, sounds and popups.
 * A tap on the start panel runs the count-down, whose end releases the bots and switches to
 * Gameplay. Win and fail popups come after a delay, and in tournaments this class shows neither.
 */
#include "party/minigames/RopeJump/bot_spawner.hpp"

using Hub = MiniGame::GameManager;

// RopeJump: a race down a course crossed by swinging ropes. It opens on its start panel in every mode.
class RopeJumpGameManager : public MiniGame::GameManager {
public:
    Ref<GameObject> mainMenuCamera, gameplayCamera;

    void SwitchCamera() {
        mainMenuCamera->SetActive(false);
        gameplayCamera->SetActive(true);
    }
    void ReloadScene() { Scenes::Load("RopeJump"); }

private:
    void OnCreate() override {
        onRevivedExit.Add(this, &RopeJumpGameManager::ReviveGame);
        onGameplay.Add(this, &RopeJumpGameManager::SwitchCamera);
    }

    void OnStart() override {
        GameManager::OnStart();
        mainMenuCamera->SetActive(true);
        // The change to the menu state is put off until the base class's start has finished.
        Tween::After(this, 0.1f, [] { changeGameState(MiniGameState::MainMenu); });
    }

    // Play must be the current state again, since a fall is passed on to the revive rules only
    // during Gameplay. The bots are not sent off a second time, because MoveAI is raised only by
    // the start button's count-down.
    void ReviveGame() { changeGameState(MiniGameState::Gameplay); }
};
COMPONENT(RopeJumpGameManager, MiniGame::GameManager, FIELDS(mainMenuCamera, gameplayCamera), ACTIONS(ReloadScene));

class UiManagerRopeJump : public MiniGameUI {
public:
    Ref<GameObject> pauseBtn;
    Ref<Text> levelNumber;

    // The start panel's button, in tournaments too.
    void TapToPlay() override {
        // Both panels go at once, so the start button cannot be tapped again during the
        // count-down.
        ShowPanels(false, false);
        countDown->Play([] {
            MiniGame::SoundManager::InvokePlaySound("FanSound");
            BotSpawnerRopeJump::MoveAI();
            Hub::changeGameState(MiniGameState::Gameplay);
        });
    }
    void PauseBtnClick() { Pause(); }

private:
    static constexpr float kCelebration = 2.5f;

    // The controls stay hidden until play, so that none of them lies under the start panel's button.
    void MainMenu() override {
        ShowPanels(true, false);
        pauseBtn->SetActive(false);
    }

    void Gameplay() override {
        levelNumber->text = fmt::format("Level {}", PreferenceHandler::CurrentLevel.Get());
        ShowPanels(false, true);
        pauseBtn->SetActive(true);
        MiniGame::SoundManager::InvokePlaySound("RopeJumpBG");
    }

    void OnLevelWin() override {
        if (PreferenceHandler::IsTournamentMode.Get()) return;
        ShowPanels(false, false);
        ShowAfter(PopupName::LevelComplete, kCelebration + levelCompleteDelay);
    }

    void OnLevelFail() override {
        // Stopped ahead of the tournament check, so that the fan falls silent in that mode too.
        MiniGame::SoundManager::InvokeStopSound("FanSound");
        if (PreferenceHandler::IsTournamentMode.Get()) return;
        ShowPanels(false, false);
        // Without a revive the popup comes after 0.2 seconds; the shorter delay stays in the field
        // from then on.
        if (!PreferenceHandler::IsRevivePlayer.Get()) levelFailDelay = 0.2f;
        ShowAfter(PopupName::LevelFail, levelFailDelay);
    }

    void ShowAfter(PopupName popup, float delay) {
        // Sounds are cut only when the popup appears, so the win or fail sound can be heard during
        // the delay.
        Invoke(
            [popup] {
                MiniGame::SoundManager::InvokeStopAllSounds();
                PopupsManager::Instance->ShowPopup(popup);
            },
            delay);
    }
};
COMPONENT(UiManagerRopeJump, MiniGameUI, FIELDS(pauseBtn, levelNumber), ACTIONS(PauseBtnClick));
