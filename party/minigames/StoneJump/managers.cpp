/*
 * Starts the game and shows its state on screen. The manager plays the intro and listens for its
 * end, and TapToPlay switches to gameplay; the UI class then answers the state changes with the
 * pause button, the level number and the closing sounds.
 */
#include "party/minigame.hpp"

// StoneJump: cross the water from stone to stone before the stones sink.
class GameManager_StoneJump : public MiniGame::GameManager {
public:
    Ref<Timeline> _playableDirector;

    void TapToPlay() {
        // Started here and stopped in the UI's OnLevelWin and OnLevelFail, so a new way to end the
        // level has to stop it too.
        MiniGame::SoundManager::InvokePlaySound("AmbienceMusicStoneJump");
        changeGameState(MiniGameState::Gameplay);
    }

private:
    void OnCreate() override { onDirectLandInGame.Add(this, &GameManager_StoneJump::TapToPlay); }

    void OnStart() override {
        GameManager::OnStart();
        MiniGame::SoundManager::InvokePlaySound("IntroCutsceneMusic1");
        _playableDirector->stopped.Add(this, &FinishIntro);
    }
};
COMPONENT(GameManager_StoneJump, MiniGame::GameManager, FIELDS(_playableDirector), ACTIONS(TapToPlay));

class StoneJump_UIManager : public MiniGameUI {
public:
    Ref<GameObject> pauseBtn;
    Ref<Text> levelNo;

    void PauseBtnClick() { Pause(); }
    void ReloadScene() { Scenes::Load("StoneJump"); }

private:
    // The manager starts play at once: the stones wait for nobody.
    void TapToPlay() override {}

    void MainMenu() override {
        MiniGameUI::MainMenu();
        pauseBtn->SetActive(false);
    }

    void Gameplay() override {
        MiniGameUI::Gameplay();
        // Read whenever gameplay begins, so the label shows the level stored at that moment.
        levelNo->text = fmt::format("Level {}", PreferenceHandler::CurrentLevel.Get());
        pauseBtn->SetActive(true);
    }

    void OnLevelWin() override {
        MiniGame::SoundManager::InvokePlaySound("PlayerWin");
        MiniGame::SoundManager::InvokeStopSound("AmbienceMusicStoneJump");
        MiniGameUI::OnLevelWin();
    }

    void OnLevelFail() override {
        MiniGame::SoundManager::InvokeStopSound("AmbienceMusicStoneJump");
        // Without a revive the wait is cut to 0.2 seconds. It is set before the base handler runs,
        // so that the handler finds the new value.
        if (!PreferenceHandler::IsRevivePlayer.Get()) levelFailDelay = 0.2f;
        MiniGameUI::OnLevelFail();
    }
};
COMPONENT(StoneJump_UIManager, MiniGameUI, FIELDS(pauseBtn, levelNo), ACTIONS(PauseBtnClick, ReloadScene));
