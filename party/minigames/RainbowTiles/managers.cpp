#include "party/minigame.hpp"

class GameManager_RainbowTiles : public MiniGame::GameManager {
public:
    Ref<GameObject> timerEnabler;
    Ref<Timeline> _playableDirector;

    void TapToPlay() {
        MiniGame::SoundManager::InvokePlaySound("RainbowTilesBGMusic");
        changeGameState(MiniGameState::Gameplay);
    }

private:
    void OnCreate() override {
        onGameplay.Add(this, &GameManager_RainbowTiles::EnableTimer);
        onDirectLandInGame.Add(this, &GameManager_RainbowTiles::TapToPlay);
    }

    void OnStart() override {
        GameManager::OnStart();
        MiniGame::SoundManager::InvokePlaySound("IntroCutsceneMusic1");
        _playableDirector->stopped.Add(this, &FinishIntro);
    }

    void EnableTimer() { timerEnabler->SetActive(true); }
};
COMPONENT(GameManager_RainbowTiles, MiniGame::GameManager, FIELDS(timerEnabler, _playableDirector), ACTIONS(TapToPlay));

class UIManager_RainbowTiles : public TournamentUI {
public:
    Ref<GameObject> mainMenu, gameplay, pauseBtn;
    Ref<Text> levelNo;
    float levelCompleteDelay = 0, levelFailDelay = 1;

    void PauseBtnClick() { Pause(); }
    void ReloadScene() { Scenes::Load("RainBowTiles"); }

private:
    static constexpr float kCelebration = 4.5f;

    void OnCreate() override {
        TournamentUI::OnCreate();
        MiniGame::GameManager::onMainMenu.Add(this, &UIManager_RainbowTiles::MainMenu);
        MiniGame::GameManager::onGameplay.Add(this, &UIManager_RainbowTiles::Gameplay);
        MiniGame::GameManager::onWin.Add(this, &UIManager_RainbowTiles::OnLevelWin);
        MiniGame::GameManager::onLose.Add(this, &UIManager_RainbowTiles::OnLevelFail);
        MiniGame::GameManager::onReviveEnter.Add(this, &UIManager_RainbowTiles::ReviveEnter);
    }

    void ActivePanel(bool gameplayP, bool home) {
        gameplay->SetActive(gameplayP);
        mainMenu->SetActive(home);
    }

    void MainMenu() {
        ActivePanel(true, true);
        pauseBtn->SetActive(false);
    }

    void Gameplay() {
        ActivePanel(true, false);
        pauseBtn->SetActive(true);
        levelNo->text = fmt::format("Level {}", PreferenceHandler::CurrentLevel.Get());
    }

    void OnLevelWin() {
        EndPlay();
        MiniGame::SoundManager::InvokePlaySound("PlayerWin");
        ShowPracticeResult(PopupName::LevelComplete, kCelebration + levelCompleteDelay);
    }

    void OnLevelFail() {
        EndPlay();
        ShowPracticeResult(PopupName::LevelFail, FailDelay());
    }

    void ReviveEnter() {
        ActivePanel(false, false);
        Invoke([] { PopupsManager::Instance->ShowPopup(PopupName::LevelFail); }, FailDelay());
    }

    void EndPlay() {
        MiniGame::SoundManager::InvokeStopSound("RainbowTilesBGMusic");
        MiniGame::SoundManager::InvokeStopSound("TileBlink");
        if (!PreferenceHandler::IsTournamentMode.Get()) ActivePanel(false, false);
    }

    float FailDelay() {
        if (!PreferenceHandler::IsRevivePlayer.Get()) levelFailDelay = 0.2f;
        return levelFailDelay;
    }
};
COMPONENT(UIManager_RainbowTiles, TournamentUI,
          FIELDS(mainMenu, gameplay, pauseBtn, levelNo, levelCompleteDelay, levelFailDelay),
          ACTIONS(PauseBtnClick, ReloadScene));

// The scene's own clips. Apart from the background, the scene's actions play them.
class RainbowTiles_SoundManager : public SceneAudio {
public:
    Ref<AudioClip> bg, cutsceneSFX, playerWinSFX;

    void PlayCutSceneSound() { PlayEffect(cutsceneSFX); }
    void PlayerWinSFX() { PlayEffect(playerWinSFX); }

private:
    void OnStart() override { MiniGame::GameManager::onGameplay.Add(this, &RainbowTiles_SoundManager::PlayBgMusic); }
    void PlayBgMusic() { PlayMusic(bg); }
};
COMPONENT(RainbowTiles_SoundManager, SceneAudio, FIELDS(bg, cutsceneSFX, playerWinSFX),
          ACTIONS(PlayCutSceneSound, PlayerWinSFX));
