/*
 * Runs the round from the intro to its end. When the intro stops, a tournament goes on into play
 * and a single game shows the main menu first; TapToPlay starts the music, the Gameplay state and
 * the turning of the ship. Fallen bots are reported to NpcStatus, which declares the win when few
 * enough are left. The UI stops the music at either end, and ShipMovement follows the same win and
 * loss events.
 */
#include "party/minigames/BombBattle/game_manager.hpp"

namespace {

constexpr const char* kMusic = "RainbowTilesBGMusic";

// How many bots may still stand when the player has won.
int FellowSurvivors() {
    // The qualifying limit counts the player as well, hence the 1: with a limit of 4, three bots
    // may remain. Outside a tournament the bots must all be gone.
    return PreferenceHandler::IsTournamentMode.Get() ? TournamentManager::instance->currentRoundQualifyingLimit - 1 : 0;
}

}  // namespace

void BombBattle_GameManager::OnStart() {
    GameManager::OnStart();
    MiniGame::SoundManager::InvokePlaySound("IntroCutsceneMusic1");
    intro->stopped.Add(this, &BombBattle_GameManager::AfterIntro);
}

void BombBattle_GameManager::AfterIntro() {
    // A tournament waits for no tap: play begins by itself after 0.3 seconds.
    if (PreferenceHandler::IsTournamentMode.Get())
        Invoke(&BombBattle_GameManager::TapToPlay, 0.3f);
    else
        changeGameState(MiniGameState::MainMenu);
}

void BombBattle_GameManager::TapToPlay() {
    MiniGame::SoundManager::InvokePlaySound(kMusic);
    changeGameState(MiniGameState::Gameplay);
    shipMovement->startMovement = true;
}

void BombBattle_GameManager::NpcStatus(Ref<GameObject> npc) {
    // The bot has to leave the list before the count. With 7 bots and a limit of 4, the fourth
    // fall leaves 3 and wins.
    allNpc.Remove(npc);
    if (allNpc.Count() <= FellowSurvivors()) LevelWon();
}

COMPONENT(Movement, Component, FIELDS(rotationSpeed, startMovement));
COMPONENT(BombBattle_GameManager, MiniGame::GameManager, FIELDS(shipMovement, intro, playerBombHit),
          ACTIONS(TapToPlay));

class BombBattle_UIManager : public MiniGameUI {
public:
    void PauseBtnClick() { Pause(); }
    void ReloadScene() { Scenes::Load("BombBattle"); }

private:
    void OnLevelWin() override {
        MiniGame::SoundManager::InvokeStopSound(kMusic);
        MiniGameUI::OnLevelWin();
    }

    void OnLevelFail() override {
        MiniGame::SoundManager::InvokeStopSound(kMusic);
        MiniGameUI::OnLevelFail();
    }
};
COMPONENT(BombBattle_UIManager, MiniGameUI, ACTIONS(PauseBtnClick, ReloadScene));

// Turns its object round and round for as long as play lasts.
class ShipMovement : public Component {
public:
    float shipDirection = 360;  // degrees in each `duration`
    float duration = 10;

    void StartShip() {
        // Incremental loops go on from where the last one ended, so a shipDirection that is no
        // full turn does not jump back: 90 runs from 0 to 90, then from 90 to 180. The defaults
        // turn 36 degrees a second.
        moveShip =
            Tween::Rotation(transform, kUp * shipDirection, duration).Ease(Ease::Linear).Forever(LoopType::Incremental);
    }
    void StopShip() { moveShip.Pause(); }

private:
    void OnStart() override {
        MiniGame::GameManager::onGameplay.Add(this, &ShipMovement::StartShip);
        MiniGame::GameManager::onWin.Add(this, &ShipMovement::StopShip);
        MiniGame::GameManager::onLose.Add(this, &ShipMovement::StopShip);
    }

    Tween moveShip;
};
COMPONENT(ShipMovement, Component, FIELDS(shipDirection, duration), ACTIONS(StartShip, StopShip));

// The scene's own clips. Apart from the sea, the scene's actions play them.
class SoundManager_BombBattle : public SceneAudio {
public:
    Ref<AudioClip> ambienceMusic, playerWinSFX, playerJumpSFX, playerFallSFX;

    void PlayerWinSFX() { PlayEffect(playerWinSFX); }
    void PlayerJumpOnRockSFX() { PlayEffect(playerJumpSFX); }
    void PlayerFallSFX() { PlayEffect(playerFallSFX); }

private:
    void OnStart() override { PlayMusic(ambienceMusic); }
};
COMPONENT(SoundManager_BombBattle, SceneAudio, FIELDS(ambienceMusic, playerWinSFX, playerJumpSFX, playerFallSFX),
          ACTIONS(PlayerWinSFX, PlayerJumpOnRockSFX, PlayerFallSFX));

struct CannonProperties {
    Ref<GameObject> cannonBallFire, cannon;
};
RECORD(CannonProperties, cannonBallFire, cannon);

// Switches for tuning the game from a button.
class SetPlayerMovement : public Component {
public:
    Ref<GameObject> player;
    Ref<AnimatorController> oldController, newController;
    List<CannonProperties> Cannons;

    void SetOldMovement() { SetMovement(2, oldController); }
    void SetNewMovement() { SetMovement(4, newController); }

    void IncreaseAndDecreaseCannon(bool status) {
        for (const CannonProperties& entry : Cannons) {
            // Passes over entries that are already as asked, so a call switches one cannon at
            // most: with three on, calls with false turn off the first, the second and the third,
            // and a fourth call does nothing.
            if (entry.cannonBallFire->ActiveSelf() == status) continue;
            entry.cannonBallFire->SetActive(status);
            entry.cannon->SetActive(status);
            return;
        }
    }

private:
    void SetMovement(float sprintSpeed, Ref<AnimatorController> controller) {
        player->Get<ThirdPersonController>()->sprintSpeed = sprintSpeed;
        player->Get<Animator>()->controller = controller;
    }
};
COMPONENT(SetPlayerMovement, Component, FIELDS(player, oldController, newController, Cannons),
          ACTIONS(SetOldMovement, SetNewMovement, IncreaseAndDecreaseCannon));
