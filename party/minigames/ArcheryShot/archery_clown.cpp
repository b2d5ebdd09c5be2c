/*
 * Plays one clown's part in the finale: it takes the hammer in its right hand, starts its sounds,
 * strikes or kills, and then goes idle or switches itself off. Timed calls link the steps that
 * follow Attack and Kill. Both also raise the game manager's event for the clown's side, at once
 * or after a delay, which ends that duellist's shiver.
 */
#include "party/minigames/ArcheryShot/archery_game_manager.hpp"

using MiniGame::SoundManager;

// Rises out of the moat and brings a hammer down on the loser. A timeline calls each step.
class ArcheryClownBehaviour : public Component {
public:
    Ref<Transform> Hammer;
    bool isPlayerClown = false;
    Vec3 HammerPosition{}, HammerRotation{}, HammerScale{1};
    List<std::string> clownAttackDialogues{"ClownAttackDialogue", "worstdream", "thinkYouCouldLeave"};

    void Setup() {
        Hammer->SetParent(Get<Animator>()->GetBone(Bone::HandR));
        // The pose is local to the hand, so the bone must be the parent first.
        HoldHammer(HammerPosition, HammerRotation, HammerScale);
        Hammer->SetActive(true);
        SoundManager::InvokePlaySound("ClownLaugh");
        SoundManager::InvokePlaySound("ClownBreathe");
        // Each Setup takes the next line and wraps round: with three lines the indexes run 0, 1,
        // 2, 0. The list must not be empty, as its count is the divisor.
        SoundManager::InvokePlaySound(clownAttackDialogues[ClownComeIndex++ % clownAttackDialogues.Count()]);
    }

    void Attack() {
        Hammer->SetActive(true);
        Get<Animator>()->SetBool("IsAttack", true);
        // The shiver stops a quarter of a second before the attack flag is cleared.
        Invoke(&ArcheryClownBehaviour::PlayerEffect, 1.75f);
        Invoke(&ArcheryClownBehaviour::IdleClown, 2);
    }

    void Kill() {
        SoundManager::InvokePlaySound("WoodBlast");
        Get<Animator>()->SetBool("IsAttack", false);
        // The hammer goes after one second, the clown itself and its sounds after three.
        Invoke([this] { Hammer->SetActive(false); }, 1);
        Invoke(&ArcheryClownBehaviour::DisableMe, 3);
        PlayerEffect();
    }

    void InTheScreen() { Tween::PositionY(transform, -44, 0.5f); }
    void OutFromScreen() { Tween::PositionY(transform, -90, 0.5f); }
    void SetHammerTransformForPlayerClown() { HoldHammer({-0.18f, 0.12f, -0.015f}, {-71.13f, -64.214f, 187.05f}); }
    void SetHammerTransformForBotClown() {
        HoldHammer({-0.1802674f, 0.1202832f, -0.01517268f}, {-72.869f, -47.332f, -148.772f});
    }

private:
    void HoldHammer(Vec3 position, Vec3 degrees, Vec3 scale = Vec3(1)) {
        Hammer->SetLocalPosition(position);
        Hammer->SetLocalEulerAngles(degrees);
        Hammer->SetLocalScale(scale);
    }

    void PlayerEffect() { (isPlayerClown ? ArcheryGameManager::PlayerAttack : ArcheryGameManager::BotAttack)(); }

    void IdleClown() {
        Get<Animator>()->SetBool("IsAttack", false);
        Invoke([this] { Get<Animator>()->SetBool("ReverseSit", true); }, 0.3f);
    }

    void DisableMe() {
        SoundManager::InvokeStopSound("ClownLaugh");
        SoundManager::InvokeStopSound("ClownBreathe");
        // Which line is playing is not recorded, so all are stopped.
        for (const std::string& line : clownAttackDialogues) SoundManager::InvokeStopSound(line);
        SetActive(false);
    }

    int ClownComeIndex = 0;
};
COMPONENT(ArcheryClownBehaviour, Component,
          FIELDS(Hammer, isPlayerClown, HammerPosition, HammerRotation, HammerScale, clownAttackDialogues),
          ACTIONS(Setup, Attack, Kill, InTheScreen, OutFromScreen, SetHammerTransformForPlayerClown,
                  SetHammerTransformForBotClown));
