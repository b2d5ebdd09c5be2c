/*
 * Decides what happens when the player touches a hazard or the finish. Both outcomes freeze input
 * first; a fall then lunges the body and asks for a revive check, while a win plays its show and
 * completes the level. Revive puts back what a fall or an attack changed: clowns, screen, pose,
 * body offset, input and animator.
 */
#include "party/minigames/HexaDoors/hexa_player.hpp"

#include "party/minigames/HexaDoors/hexa_game_manager.hpp"
#include "party/minigames/HexaDoors/ui_hexa.hpp"

namespace {
Ref<Transform> BodyOf(const Component& player) { return player.Get<CharacterSpawner>()->WornModel()->transform; }
}  // namespace

void PlayerReviveHexaGame::Revive() {
    HexaGameManager::ResetClown();
    Find<UiHexa>(Inactive::Include)->ReturnToPlay();
    // The pose is set while a player hidden by an attack is still inactive, so it reappears at the
    // respawn point and not where it was caught.
    transform->SetPose(respawnPoint->Position(), respawnPoint->Rotation());
    SetActive(true);
    const Ref<Transform> playerBody = BodyOf(*this);
    // A fall tween still running would drag the body down again after the reset to zero.
    Tween::Kill(playerBody);
    playerBody->SetLocalPosition(kZero);
    const Ref<CustomControl> playerControl = Get<CustomControl>();
    playerControl->UnFreezeInput();
    playerControl->ResetAnimator();
    joystick->ResetInput();
    revived();
}

COMPONENT(PlayerReviveHexaGame, Component, FIELDS(joystick, respawnPoint, revived));

// The player's fall and the player's win.
class PlayerCollisionHexa : public Component {
public:
    Ref<Transform> crown, winSpot;
    Actions won;

private:
    void OnStart() override {
        playerControl = Get<CustomControl>();
        TournamentEvents::EliminatedTournament.Add(this, &PlayerCollisionHexa::OnEliminated);
    }

    void OnTriggerEnter(Collider& other) override {
        if (!playerControl || !playerControl->IsControllerEnabled()) return;
        if (other.HasTag("NoGo") || other.HasTag("Water")) Fall();
        if (other.HasTag("Finish")) Win();
    }

    void OnEliminated(int) { playerControl->FreezeInput(); }

    void Fall() {
        constexpr float kLunge = 1.1f;
        playerControl->FreezeInput();
        playerControl->Fall();
        // Only the body moves, 1.1 forward and down within half a second; the root stays put, so
        // Revive can undo the lunge by zeroing the body's local position. The revive check waits
        // for the tween to end.
        Tween::LocalPosition(BodyOf(*this), kForward * kLunge + kDown, 0.5f).OnComplete(this, [this] {
            Get<PlayerReviveHexaGame>()->CheckReviveStatus();
        });
        Particles::Spawn("Effects/Splash", transform->Position() + transform->Forward() * kLunge);
        MiniGame::SoundManager::InvokePlaySound("FallInWater");
    }

    void Win() {
        playerControl->FreezeInput();
        playerControl->WinAnim();
        Tween::Jump(transform, winSpot->Position(), 1, 0.7f);
        Tween::Turn(transform, Euler(0, 180, 0), 0.5f);
        crown->SetActive(true);
        Tween::LocalRotation(crown, {0, 360, 0}, 2).Ease(Ease::Linear).Forever();
        won();
        Find<HexaGameManager>()->LevelComplete();
    }

    Ref<CustomControl> playerControl;
};
COMPONENT(PlayerCollisionHexa, Component, FIELDS(crown, winSpot, won));
