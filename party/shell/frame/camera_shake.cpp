/*
 * Shakes a camera by raising its noise to full strength at once and letting a timer fade it
 * evenly.
 */
#include "party/shell/frame/camera_shake.hpp"

void CinemachineCameraShake::OnCreate() {
    if (!Instance) Instance = this;
    Noise = vCam->Get<CameraNoise>();
}

void CinemachineCameraShake::ShakeCamera(float intensity, float time) {
    if (Noise) Noise->amplitudeGain = intensity;
    shakeTimer = shakeTimerTotal = time;
    startingIntensity = intensity;
}

void CinemachineCameraShake::OnUpdate() {
    if (shakeTimer <= 0) return;
    shakeTimer -= Time::Delta();
    // Intensity 2 with 0.25 of 0.5 seconds left gives a gain of 1.
    if (Noise) Noise->amplitudeGain = Clamp01(shakeTimer / shakeTimerTotal) * startingIntensity;
}

COMPONENT(CinemachineCameraShake, Component, FIELDS(vCam));
