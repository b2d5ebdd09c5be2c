#pragma once

#include "engine/game.hpp"

// Stands by the ropes and claps, and every few seconds either pounds the ring or spins. Its clips call Shake,
// AttackDialogue, ClownClap and ClownSpin at their moments.
class ClownBehavior : public Component {
public:
    Ref<Animator> clownAnimator;
    Actions ShakeCam;
    float minSmashInterval = 3, maxSmashInterval = 6;  // seconds between two acts
    float smashInterval = 0, timer = 0;
    float smashProbabilityWeight = 5;  // out of 10, against a spin
    bool isPayerWinOrLose = false;     // then it only claps

    void PlayRandomAnimation(bool isRandom);
    void Shake();
    void AttackDialogue();
    void ClownClap();
    void ClownSpin();
    void StopClown() { clownAnimator->SetEnabled(false); }
    void ResumeClown();
    void SetBool(const std::string& name, bool value) { clownAnimator->SetBool(name, value); }

private:
    void OnEnable() override;
    void OnUpdate() override;
};

// Shakes the camera that watches the ropes, fading to nothing.
class RopeCameraShake : public Component {
public:
    static inline Ref<RopeCameraShake> Instance;
    Ref<VirtualCamera> vCam;
    float amplitude = 1, frequency = 1;
    float time = 0.5f;  // seconds of one shake
    Vec3 pivotOffset{0};

    void ShakeCamera();

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<CameraNoise> Noise;
    float shakeTimer = 0, shakeTimerTotal = 0, startingIntensity = 0;
};

// Shows one of its models, drawn at random, and lets its own animator play it.
class ModelEnabler : public Component {
public:
    Ref<Transform> modelsParent;
    List<Ref<GameObject>> models;
    int randomModelIndex = 0;
    std::string activeModel;

    const std::string& ActiveModelName() const { return activeModel; }

private:
    void OnCreate() override;

    Ref<Animator> baseAnimator;
};
