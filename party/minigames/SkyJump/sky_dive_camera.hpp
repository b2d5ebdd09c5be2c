#pragma once

#include "party/minigames/SkyJump/sky_diver.hpp"

// On the player: turns the cameras' target with the look input, and makes the free fall answer the stick and the wind.
class SkyDiveCamera : public Component {
public:
    Ref<TouchPad> _input;
    Ref<VirtualCamera> diveCam, parachuteCam;
    Ref<GameObject> diveVFX;
    List<Ref<Particles>> WindVFX;  // the gust to the left, and the one to the right
    float TopClamp = 70, BottomClamp = -30, CameraAngleOverride = 0;
    bool LockCameraPosition = false;
    Vec2 clampRange{60, 70};  // the narrowest and the widest field of view
    Ref<Joystick> joystick;
    List<Ref<Transform>> _cameraTargets;  // for the free fall, and for the parachute
    bool isWindy = false;

    Ref<Transform> cameraTarget() const { return currentCameraTarget; }
    void SetCameraTarget(int index) { currentCameraTarget = _cameraTargets[index]; }

private:
    static constexpr float _threshold = 0.01f;

    void OnCreate() override { SetCameraTarget(0); }
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void EnableCameraControl() { canControl = true; }
    void FlyInCalm(Vec2 stick);
    void FlyInGust(Vec2 stick);
    void ShowSpeed(bool shown);

    Ref<Transform> currentCameraTarget;
    Ref<SkyDiveAnimController> animController;
    Ref<SkyDiver> diveController;
    Vec2 look_;
    float _orbitYaw = 0, _orbitPitch = 0, camFov = 60;
    bool canControl = false;
};
