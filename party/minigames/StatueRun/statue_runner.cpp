/*
 * Moves a runner and keeps its animator in step: SetRunning switches between run and pose, Advance
 * moves only while running, and FallOver and Celebrate both end the run.
 */
#include "party/minigames/StatueRun/statue_runner.hpp"

#include "party/shell/sound/sound_manager.hpp"

void StatueRunner::SetRunning(bool running) {
    // Stores the new value and compares the old one, so repeated calls with the same value neither
    // draw another pose nor touch the animator.
    if (std::exchange(move, running) == running) return;
    if (!running) animator_->SetFloat("Pose", Random::Value());
    animator_->SetBool("Move", running);
    animator_->SetBool("Stop", !running);
}

void StatueRunner::Advance(float metresASecond) {
    if (move) transform->TranslateLocal(kForward * metresASecond * Time::Delta());
}

void StatueRunner::FallOver() {
    // Cleared directly, not through SetRunning, so that no pose is struck before the fall.
    move = false;
    animator_->SetTrigger("Lose");
    MiniGame::SoundManager::InvokePlaySound("DeathSoundStatueRun");
}

void StatueRunner::Celebrate() {
    SetRunning(false);
    animator_->SetTrigger("Win");
    Tween::LocalRotation(transform, {0, 180, 0}, 0.4f);
}

void StatueRunner::StandUp() {
    animator_->Rebind();
    Particles::Spawn("Effects/Puff", transform->Position() + kUp);
}

COMPONENT(StatueRunner, Component, FIELDS(speed));

// Called by the run's animation.
class FootSteps : public Component {
public:
    bool isPlayer = false;

    void PlayFootStepSound() {
        if (isPlayer) MiniGame::SoundManager::InvokePlaySound("FootStepsStatueRun");
    }
};
COMPONENT(FootSteps, Component, FIELDS(isPlayer), ACTIONS(PlayFootStepSound));
