#pragma once

#include "career/robbers/identity.hpp"

// Which robber's picture-in-picture view shows.
class SecondaryCameraSwitchManager : public Component {
public:
    // The device may show the robbers' small views.
    bool CanEnableSecondaryCamera() const;

    void ToggleSecondaryCamera(SecondaryCameraOfRobber robber, bool on);
    void ResetToChangingSecondaryCam();
};

// A robber's small view.
class SecondaryCam : public Component {
public:
    Ref<Camera> cam;
};

// A robber's full-screen view.
class FullScreenCameraActions : public Component {};

// Shakes its camera for `shakeDuration` seconds each time it is enabled.
class CameraShake : public Component {
public:
    float shakeDuration = 0.25f;
    float shakeAmount = 0.1f;
    float decreaseFactor = 1;
};
