#include "party/minigame.hpp"
#include "party/minigames/TileRun/path_spawner.hpp"

// TileRun: hop over a bridge of tiles by naming the colour of the next one that will hold.
class TileRunGameManager : public MiniGame::GameManager {
public:
    Ref<Timeline> director;

    void ReloadScene() { Scenes::Load("TileRun"); }

private:
    void OnCreate() override { onRevivedExit.Add(this, &TileRunGameManager::ReviveGame); }

    void OnStart() override {
        GameManager::OnStart();
        MiniGame::SoundManager::InvokePlaySound("IntroCutsceneMusic1");
        changeGameState(MiniGameState::Intro);
        director->stopped.Add(this, &TileRunGameManager::OnIntroStopped);
    }

    void OnIntroStopped() {
        MiniGame::SoundManager::InvokeStopSound("IntroCutsceneMusic1");
        MiniGame::SoundManager::InvokePlaySound("TileRunBG");
        FinishIntro();
    }

    void ReviveGame() { changeGameState(MiniGameState::Gameplay); }
};
COMPONENT(TileRunGameManager, MiniGame::GameManager, FIELDS(director), ACTIONS(ReloadScene));

// Sets the length of the course: the first in a tournament, and in practice the next one after each win.
class TileRunLevelManager : public Component {
public:
    Ref<Transform> levelEndPlatefrom;
    List<int> noOfTiles;
    int noOfShortLevels = 3;  // wins after which the second lane's spacing places the platform

private:
    static constexpr Stored<int> NoOfWins{"TileIndex", 0};

    void OnCreate() override {
        if (!PreferenceHandler::IsTournamentMode.Get() && noOfTiles.HasIndex(NoOfWins.Get()))
            tileIndex = NoOfWins.Get();
        const int rows = noOfTiles[tileIndex];
        const auto allPaths = FindAll<PathSpawner>();
        for (const auto& lane : allPaths) lane->SetTiles(rows);

        const float spacing = allPaths[NoOfWins.Get() > noOfShortLevels ? 1 : 0]->GetTileDistance();
        const Vec3 end = levelEndPlatefrom->Position();
        levelEndPlatefrom->SetPosition({end.x, end.y, spacing * (rows - 1) + 1});
        MiniGame::GameManager::onWin.Add(this, &TileRunLevelManager::LevelComplete);
    }

    void LevelComplete() { NoOfWins.Set((NoOfWins.Get() + 1) % noOfTiles.Count()); }

    int tileIndex = 0;
};
COMPONENT(TileRunLevelManager, Component, FIELDS(levelEndPlatefrom, noOfTiles, noOfShortLevels));

// What the camera follows: it keeps pace with the runner down the course, but not with the hops' ups and sideways.
class LockCameraXY : public Component {
public:
    Ref<Transform> runner;
    float m_XPosition = 0;
    float m_ZPosition = 10;  // the height

private:
    void OnLateUpdate() override { transform->SetPosition({m_XPosition, m_ZPosition, runner->Position().z}); }
};
COMPONENT(LockCameraXY, Component, FIELDS(runner, m_XPosition, m_ZPosition));

// The scene's own clips, for its cut-scene and its actions.
class TileRaceSoundManager : public SceneAudio {
public:
    Ref<AudioClip> jumpSound, landSound, fansSound, cutsceneSFX, playerFallSFX, playerWinSFX, BgMusic;
    List<Ref<AudioClip>> cracks;

    void PlayCutSceneSound() { PlayEffect(cutsceneSFX); }
    void PlayerFallSFX() { PlayEffect(playerFallSFX); }
    void PlayerWinSFX() { PlayEffect(playerWinSFX); }
    void Jump() { PlayEffect(jumpSound); }
    void JumpLand() { PlayEffect(landSound); }
    void PlayCrack() { PlayEffect(Random::Pick(cracks)); }

private:
    void OnCreate() override {
        PlayMusic(BgMusic);
        PlayLoop(fansSound);
    }
};
COMPONENT(TileRaceSoundManager, SceneAudio,
          FIELDS(jumpSound, landSound, fansSound, cutsceneSFX, playerFallSFX, playerWinSFX, BgMusic, cracks),
          ACTIONS(PlayCutSceneSound, PlayerFallSFX, PlayerWinSFX, Jump, JumpLand, PlayCrack));
