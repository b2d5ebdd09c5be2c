#pragma once

#include "career/robbers/identity.hpp"

// Which robber's small view the HUD shows, and whether the device may show them at all.
class SecondaryCameraSwitchManager : public Component {
public:
    static inline bool canSwitchSecondaryCam = true;

    Ref<GameObject> ParvoSecondaryCam, DunskSecondaryCam;

    static bool CanEnableSecondaryCamera();
    void ToggleParvoSecondaryCamera(bool shown);
    void ToggleDunskSecondaryCamera(bool shown);
    void ToggleSecondaryCamera(SecondaryCameraOfRobber robberIdentity, bool toggle);
    void ShowSecondaryCamForSpecificRobber(SecondaryCameraOfRobber robber);
    void ChangeCamBtnPressed();
    void ResetToChangingSecondaryCam();
    SecondaryCameraOfRobber Mode() const { return secondaryCameraMode_; }
    // Receivers that scenes may name and that do nothing.
    void SwitchCamera() {}
    void SwitchCamAfterDelay() {}
    void CancelSwitchCameraInvoke() {}

private:
    void OnCreate() override;
    void OnStart() override;

    SecondaryCameraOfRobber secondaryCameraMode_ = SecondaryCameraOfRobber::Parvo;
};

// Keeps a robber's small camera from looking at him through a wall: while its line to him is blocked, it moves to
// another of its places around him.
class SecondaryCam : public Component {
public:
    static constexpr float kCheckInterval = 1.5f;

    Ref<Camera> cam;
    List<Ref<GameObject>> CameraPositions;
    Ref<GameObject> RaycastPos;
    LayerMask layerContainingObjects;
    Ref<GameObject> SelectedCamPos;

    Routine CheckPosition();

private:
    void OnEnable() override;

    int randomIndex_ = 0;
};

// A robber's full-screen view: takes over from his small one, a little wider.
class FullScreenCameraActions : public Component {
public:
    float vOffset = 15;  // degrees added to the small view's field of view
    Ref<GameObject> smallCamera;
    SecondaryCameraOfRobber cameraForRobber = SecondaryCameraOfRobber::Parvo;

    void FixView();
    void ToggleSmallCamera(bool shown);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> cam_, smallCam_;
};

// While active, both robbers' views are off.
class SecondaryCameraBehaviour : public Component {
public:
    bool enableNeighbourSecondaryCamera = false;  // back on when this goes
    bool alterPlayeraCameraFar = false;

    void ToggleCameras(bool bToggle);

private:
    void OnEnable() override { ToggleCameras(false); }
    void OnDisable() override {
        if (enableNeighbourSecondaryCamera) ToggleCameras(true);
    }
};

// Shakes its camera for `shakeDuration` seconds each time it is enabled: the camera jumps about its place within
// `shakeAmount` every frame, then settles back, the HUD's screen effect goes off and the shake switches itself off.
class CameraShake : public Component {
public:
    float shakeDuration = 0.25f;
    float shakeAmount = 0.1f;
    float decreaseFactor = 1;

private:
    void OnEnable() override;
    void OnUpdate() override;

    float remaining_ = 0;
    Vec3 home_;
};

// A follow camera that keeps a clear view of its target: of its normal offset and four places on the way up to a
// point straight above the target, it moves towards the first from which a ray reaches the target.
class CameraMovement : public Component {
public:
    float smooth = 1.5f;
    Ref<Transform> player;
    Vec3 relCameraPos;

private:
    void OnStart() override;
    void OnFixedUpdate() override;

    float relCameraPosMag = 0;
    Vec3 newPos;
};

// Switches a camera off when a robber walks into its trigger.
class DisableCamera : public Component {
public:
    Ref<GameObject> CameraReference;

private:
    void OnTriggerEnter(Collider& other) override;
};

// A cinematic camera that keeps looking at its target; while it runs the robber's small view is off, and a robber
// walking into its trigger hands the picture back to it.
class LookAtTargetUpdated : public Component {
public:
    Ref<Transform> target;
    Ref<GameObject> CinematicCamera;

    void SwitchCinematicCameraOff();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    Ref<GameObject> RobberView() const;
};
