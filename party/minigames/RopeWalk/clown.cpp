/*
 * Runs three pieces of the rope scene: the clown that claps between random acts, a camera shake
 * that fades out, and a picker that shows one character model. The clown's update counts up to a
 * random interval, raises one act's flag for a single frame and then goes back to clapping.
 * PlayerRope sets isPayerWinOrLose at a fall or a finish, which holds the clown to clapping, and
 * clears it after a revival.
 */
#include "party/minigames/RopeWalk/clown.hpp"

#include "party/shell/sound/sound_manager.hpp"

using MiniGame::SoundManager;

void ClownBehavior::OnEnable() {
    clownAnimator = Get<Animator>();
    timer = 0;
    smashInterval = Random::Range(minSmashInterval, maxSmashInterval);
    SoundManager::InvokePlaySound("ThisIsMyWorld");
    isPayerWinOrLose = false;
}

void ClownBehavior::OnUpdate() {
    if (!isPayerWinOrLose) {
        timer += Time::Delta();
        if (timer >= smashInterval) {
            timer = 0;
            PlayRandomAnimation(true);
            // The length of the animator's state is added to the draw: a draw of 4 with a state of
            // 2 seconds puts the next act 6 seconds away.
            smashInterval = Random::Range(minSmashInterval, maxSmashInterval) + clownAnimator->StateLength();
            // Going on to the last line would clear the act's flag in the frame that set it; the
            // next update clears it instead.
            return;
        }
    }
    PlayRandomAnimation(false);
}

void ClownBehavior::PlayRandomAnimation(bool isRandom) {
    clownAnimator->SetBool("StandClap", !isRandom);
    if (!isRandom) {
        clownAnimator->SetBool("HandSmash", false);
        clownAnimator->SetBool("Spin", false);
        return;
    }
    // A weight of 5 picks the smash about half the time, and a weight of 10 picks it always.
    const bool smash = Random::Range(0.0f, 10.0f) <= smashProbabilityWeight;
    clownAnimator->SetBool(smash ? "HandSmash" : "Spin", true);
}

void ClownBehavior::Shake() {
    ShakeCam();
    SoundManager::InvokePlaySound("ClownAttackSFX");
}

void ClownBehavior::AttackDialogue() {
    SoundManager::InvokePlaySound("ClownAttackDialogue");
    SoundManager::InvokeStopSound("ClownClapSFX");
}

void ClownBehavior::ClownClap() { SoundManager::InvokePlaySound("ClownClapSFX"); }

void ClownBehavior::ClownSpin() {
    SoundManager::InvokeStopSound("ClownClapSFX");
    SoundManager::InvokePlaySound("ClownSpinSFX");
}

void ClownBehavior::ResumeClown() {
    clownAnimator->SetEnabled(true);
    PlayRandomAnimation(false);
}

COMPONENT(ClownBehavior, Component, FIELDS(ShakeCam, minSmashInterval, maxSmashInterval, smashProbabilityWeight),
          ACTIONS(Shake, AttackDialogue, ClownClap, ClownSpin, StopClown, ResumeClown));

void RopeCameraShake::OnCreate() {
    if (!Instance) Instance = this;
    Noise = vCam->Get<CameraNoise>();
}

void RopeCameraShake::ShakeCamera() {
    if (Noise) {
        Noise->pivotOffset = pivotOffset;
        Noise->amplitudeGain = amplitude;
        Noise->frequencyGain = frequency;
    }
    shakeTimer = shakeTimerTotal = time;
    startingIntensity = amplitude;
}

void RopeCameraShake::OnUpdate() {
    if (!Noise) return;
    if (shakeTimer > 0) {
        shakeTimer -= Time::Delta();
        // Half a second at amplitude 1 gives 0.5 after a quarter of a second. The clamp catches
        // the last step, which can take the timer below zero.
        Noise->amplitudeGain = startingIntensity * Clamp01(shakeTimer / shakeTimerTotal);
    } else {
        Noise->amplitudeGain = 0;
    }
}

COMPONENT(RopeCameraShake, Component, FIELDS(vCam, amplitude, frequency, time, pivotOffset));

void ModelEnabler::OnCreate() {
    baseAnimator = Get<Animator>();
    for (const Ref<Transform>& child : modelsParent->Children()) {
        models.Add(child->object);
        child->SetActive(false);
    }
    if (models.Count() == 0) return Log::Warning("{} has no models to choose from", Describe());
    randomModelIndex = Random::Range(0, models.Count());
    const Ref<GameObject> chosen = models[randomModelIndex];
    chosen->SetActive(true);
    activeModel = chosen->name;
    if (baseAnimator && chosen->Get<Animator>()) baseAnimator->Adopt(chosen);
}

COMPONENT(ModelEnabler, Component, FIELDS(modelsParent));
