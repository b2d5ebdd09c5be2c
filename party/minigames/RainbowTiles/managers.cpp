/*
 * Runs the level's flow, its panels and its sound. The game manager plays the intro and moves the
 * game to play; the other two components answer the hub's events, one with panels and level
 * number, the other with background music. Sounds go by two routes: by name through the party's
 * registry, or as clips held by the scene.
 */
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
    // Subscribed at creation, ahead of the base OnStart that this class calls later.
    void OnCreate() override {
        onGameplay.Add(this, &GameManager_RainbowTiles::EnableTimer);
        onDirectLandInGame.Add(this, &GameManager_RainbowTiles::TapToPlay);
    }

    void OnStart() override {
        GameManager::OnStart();
        MiniGame::SoundManager::InvokePlaySound("IntroCutsceneMusic1");
        // The end of the intro timeline is what calls FinishIntro.
        _playableDirector->stopped.Add(this, &FinishIntro);
    }

    void EnableTimer() { timerEnabler->SetActive(true); }
};
COMPONENT(GameManager_RainbowTiles, MiniGame::GameManager, FIELDS(timerEnabler, _playableDirector), ACTIONS(TapToPlay));

class UIManager_RainbowTiles : public MiniGameUI {
public:
    Ref<Text> levelNo;

    void PauseBtnClick() { Pause(); }
    // The scene is named here, so renaming it means changing this string too.
    void ReloadScene() { Scenes::Load("RainBowTiles"); }

private:
    // The manager starts play, and the clock's "RUN" stands in for the count-down.
    void TapToPlay() override {}

    void Gameplay() override {
        MiniGameUI::Gameplay();
        levelNo->text = fmt::format("Level {}", PreferenceHandler::CurrentLevel.Get());
    }

    void OnLevelWin() override {
        // Before the win sound, so that the music and the tile blink don't run on under it.
        StopSounds();
        MiniGame::SoundManager::InvokePlaySound("PlayerWin");
        MiniGameUI::OnLevelWin();
    }

    void OnLevelFail() override {
        StopSounds();
        MiniGameUI::OnLevelFail();
    }

    static void StopSounds() {
        MiniGame::SoundManager::InvokeStopSound("RainbowTilesBGMusic");
        MiniGame::SoundManager::InvokeStopSound("TileBlink");
    }
};
COMPONENT(UIManager_RainbowTiles, MiniGameUI, FIELDS(levelNo), ACTIONS(PauseBtnClick, ReloadScene));

// The scene's own clips. Apart from the background, the scene's actions play them.
class RainbowTiles_SoundManager : public SceneAudio {
public:
    Ref<AudioClip> bg, cutsceneSFX, playerWinSFX;

    void PlayCutSceneSound() { PlayEffect(cutsceneSFX); }
    void PlayerWinSFX() { PlayEffect(playerWinSFX); }

private:
    // The background waits for play to begin, which keeps it out of the intro.
    void OnStart() override { MiniGame::GameManager::onGameplay.Add(this, &RainbowTiles_SoundManager::PlayBgMusic); }
    void PlayBgMusic() { PlayMusic(bg); }
};
COMPONENT(RainbowTiles_SoundManager, SceneAudio, FIELDS(bg, cutsceneSFX, playerWinSFX),
          ACTIONS(PlayCutSceneSound, PlayerWinSFX));
