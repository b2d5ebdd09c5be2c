#pragma once

#include "engine/game.hpp"

// Beside a virtual camera that has a CameraNoise.
class CinemachineCameraShake : public Component {
public:
    static inline Ref<CinemachineCameraShake> Instance;
    Ref<VirtualCamera> vCam;

    // Fades to nothing over `time` seconds, and replaces a running shake.
    void ShakeCamera(float intensity, float time);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<CameraNoise> Noise;
    float shakeTimer = 0, shakeTimerTotal = 0, startingIntensity = 0;
};
