/*
 * Runs the tug of war by reacting to events. A pull shifts both teams the same way along z,
 * towards negative z if it is the player's, and sends a wave of animations through them. A flag
 * crossing the line makes the losing team fall and, half a second later, raises the pass event,
 * which leads to GameResult. That settles the match once, and a revival puts the teams back and
 * opens it again. GetAnimators fills the member lists, so no member is animated before the menu or
 * gameplay begins.
 */
#include "party/minigames/TugofWarGame/events.hpp"
#include "party/minigames/TugofWarGame/manager.hpp"
#include "party/minigames/TugofWarGame/member.hpp"
#include "tasks/tasks.hpp"

using Korvath::Tasks::Detached;
using Korvath::Tasks::UTask;
using MiniGame::GameManager;
using MiniGame::SoundManager;

// Runs the match: moves both teams a step for each pull, and plays out the result.
class TugOfWarGameController : public Component {
public:
    Ref<Transform> PlayerGroup, AiGroup, Rope;
    float PulledValue = 0, DummyPulledValue = 0;  // metres: a tap's step, and that of a sweep without a tap
    Ref<TugOfWarGameManager> manager;
    Ref<GameObject> PlayerCam, AiCam, mainCam;
    float delay = 0.1f;  // between two members of a wave
    float winPanelDelay = 2;
    Actions playerPulled, aiPulled, playerWon;

private:
    using Team = List<Ref<TugOfWarModel>>;
    static constexpr float kRopeHeld = 0.8f, kRopeDropped = 0.1f, kRopeSeconds = 0.25f;

    void OnCreate() override {
        TugOfWarGameEvent::OnTap.Add(this, &TugOfWarGameController::OnTap);
        TugOfWarGameEvent::OnPass.Add(this, &TugOfWarGameController::GameResult);
        TugOfWarGameEvent::OnPlayerFlagCross.Add(this, [this](bool isPlayerOne) { FlagCrossFinishLine(isPlayerOne); });
        GameManager::onMainMenu.Add(this, &TugOfWarGameController::GetAnimators);
        GameManager::onGameplay.Add(this, &TugOfWarGameController::GetAnimators);
        GameManager::onGameplay.Add(this, &TugOfWarGameController::EnableGameplayCam);
        GameManager::onRevivedExit.Add(this, &TugOfWarGameController::OnRevive);
    }

    void OnStart() override {
        InitialPlayerGroupPosition = PlayerGroup->LocalPosition();
        InitialAiGroupPosition = AiGroup->LocalPosition();
        ReadTargets();
    }

    void ReadTargets() {
        playerNewPos = PlayerGroup->Position().z;
        aiNewPos = AiGroup->Position().z;
    }

    void GetAnimators() {
        playerMember = PlayerGroup->GetAllInChildren<TugOfWarModel>();
        aiMember = AiGroup->GetAllInChildren<TugOfWarModel>();
    }

    // dummyPulled matters just for the AI's pull; the player's step is always PulledValue.
    void OnTap(bool value, bool dummyPulled) { value ? PlayerPullAi() : AiPullPlayer(dummyPulled); }

    void PlayerPullAi() {
        PullCharacters(-PulledValue);
        AnimateMembers(playerMember, AnimatorParameters::Pull, true);
        AnimateMembers(aiMember, AnimatorParameters::PulledLow, false);
        playerPulled();
    }

    void AiPullPlayer(bool dummyPulled) {
        PullCharacters(dummyPulled ? DummyPulledValue : PulledValue);
        AnimateMembers(aiMember, AnimatorParameters::Pull, false);
        AnimateMembers(playerMember, AnimatorParameters::PulledLow, false);
        aiPulled();
    }

    void PullCharacters(float value) {
        // The targets are kept apart from the moving positions, so pulls that come within the
        // one-second tween add up. With a PulledValue of 0.5, two quick taps from 0 aim at -0.5
        // and then at -1.
        Tween::LocalPositionZ(PlayerGroup, playerNewPos += value, 1);
        Tween::LocalPositionZ(AiGroup, aiNewPos += value, 1);
    }

    // Takes the list by value, because it runs on after the caller returns and GetAnimators may
    // replace the field meanwhile. At a delay of 0.1 the third living member starts 0.2 seconds
    // after the first; a dead one is skipped without a wait.
    Detached AnimateMembers(Team members, AnimatorParameters animName, bool isPull) {
        for (const auto& member : members) {
            // Checked at each turn, since a member can be lost during the waits.
            if (!member || !member->alive) continue;
            const char* soundName = Random::Range(0, 2) == 0 ? "Male Pull" : "Female Pull";
            member->PlayAnim(animName);
            // The random voice goes with the player's own pull; the other waves get the rope's
            // sound.
            SoundManager::InvokePlaySound(isPull ? soundName : "RopePulled");
            co_await UTask<>::Delay(delay);
        }
    }

    static Team Standing(const Team& team) {
        return team.Where([](Ref<TugOfWarModel> member) { return member && member->alive; });
    }

    Detached FlagCrossFinishLine(bool isPlayerOne) {
        for (const auto& loser : Standing(isPlayerOne ? aiMember : playerMember)) loser->FallOnThePlatform();
        RopeOnGround();
        co_await UTask<>::Delay(0.5f);
        TugOfWarGameEvent::InvokeOnPass(isPlayerOne);
    }

    void RopeOnGround() { Tween::LocalPositionY(Rope, kRopeDropped, kRopeSeconds); }

    void GameResult(bool pass) {
        // The last pull can both carry the flag over the line and drag the last member in.
        if (std::exchange(decided_, true)) return;
        RopeOnGround();
        for (const auto& winner : Standing(pass ? playerMember : aiMember)) winner->Celebrate();
        // Everything is silenced first, or the result's own sound would be cut off too.
        SoundManager::InvokeStopAllSounds();
        SoundManager::InvokePlaySound(pass ? "PlayerWin" : "LevelFailed");
        if (pass) {
            CameraHandler(PlayerCam);
            playerWon();
            return Invoke(&TugOfWarGameController::ShowWinPanel, winPanelDelay);
        }
        const bool revived = PreferenceHandler::IsRevivePlayer.Get();
        if (revived) CameraHandler(AiCam);
        // The AI camera comes on after 0.5 seconds, so the panel waits for 1; without that camera
        // there is nothing to wait for.
        const float failPanelDelay = revived ? 1 : 0;
        Invoke(&TugOfWarGameController::ShowRevivePanel, failPanelDelay);
    }

    void ShowWinPanel() { GameManager::LevelWon(); }
    void ShowRevivePanel() { manager->ShowRevivePanel(); }

    Detached CameraHandler(Ref<GameObject> cam) {
        co_await UTask<>::Delay(0.5f);
        // The new camera comes on before the old one goes off, so that one is active throughout.
        cam->SetActive(true);
        mainCam->SetActive(false);
    }

    void EnableGameplayCam() {
        AiCam->SetActive(false);
        mainCam->SetActive(true);
    }

    void OnRevive() {
        decided_ = false;
        // A pull still running would carry the teams away from their restored places, so it is
        // stopped first.
        Tween::Kill(PlayerGroup);
        Tween::Kill(AiGroup);
        PlayerGroup->SetLocalPosition(InitialPlayerGroupPosition);
        AiGroup->SetLocalPosition(InitialAiGroupPosition);
        // Must follow the reset, or the next pull would go on from the old targets.
        ReadTargets();
        Tween::LocalPositionY(Rope, kRopeHeld, kRopeSeconds);
        EnableIK();
    }

    void EnableIK() {
        for (const auto& group : {PlayerGroup, AiGroup})
            for (const auto& hands : group->GetAllInChildren<TugOfWarAnimatorIK>()) hands->SetEnabled(true);
    }

    Team playerMember, aiMember;
    float playerNewPos = 0, aiNewPos = 0;
    Vec3 InitialPlayerGroupPosition, InitialAiGroupPosition;
    bool decided_ = false;
};
COMPONENT(TugOfWarGameController, Component,
          FIELDS(PlayerGroup, AiGroup, Rope, PulledValue, DummyPulledValue, manager, PlayerCam, AiCam, mainCam, delay,
                 winPanelDelay, playerPulled, aiPulled, playerWon));
