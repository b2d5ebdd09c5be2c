/*
 * Runs the player's cameras during the descent. Each update reads the look pad and the stick, then
 * picks the calm or the windy branch, which sets animations, field of view and speed effects. The
 * late update turns the orbit target that the player's body and heading follow. The shake
 * component only obeys ShakeCam, which ShowSpeed switches together with the dive effect.
 */
#include "party/minigames/SkyJump/sky_dive_camera.hpp"

// Makes the free-fall camera tremble while the player dives hard.
class SkyDiveCameraShake : public Component {
public:
    static inline Ref<SkyDiveCameraShake> Instance;

    Ref<VirtualCamera> vCam;
    float amplitude = 1, frequency = 1;
    Vec3 pivotOffset;
    bool ShakeCam = false;

private:
    void OnCreate() override {
        if (!Instance) Instance = this;
        Noise = vCam->Get<CameraNoise>();
    }
    void OnUpdate() override { ShakeCamera(); }

    void ShakeCamera() {
        if (!Noise) return;
        Noise->pivotOffset = pivotOffset;
        Noise->frequencyGain = frequency;
        // The shake is turned off by a zero amplitude, so the noise component can stay in place.
        Noise->amplitudeGain = ShakeCam ? amplitude : 0;
    }

    Ref<CameraNoise> Noise;
};

void SkyDiveCamera::OnStart() {
    // Starting from the target's own yaw avoids a jump when control is first allowed.
    _orbitYaw = currentCameraTarget->EulerAngles().y;
    animController = Get<SkyDiveAnimController>();
    diveController = Get<SkyDiver>();
    MiniGame::GameManager::onGameplay.Add(this, &SkyDiveCamera::EnableCameraControl);
}

void SkyDiveCamera::OnUpdate() {
    look_ = _input->Value();  // the pad forgets it in its own late update
    if (isWindy)
        FlyInGust(joystick->Value());
    else
        FlyInCalm(joystick->Value());
    diveCam->fieldOfView = camFov;
}

void SkyDiveCamera::FlyInCalm(Vec2 stick) {
    camFov = Clamp(camFov + 2 * stick.y, clampRange.x, clampRange.y);
    if (stick.y != 0) {
        animController->SetBool("SimpleFall", false);
        animController->SetBool("Dive", true);
        // Effects come on above 0.6 but stay on until the stick's y is back at 0: easing from 0.8
        // to 0.3 keeps them.
        if (stick.y > 0.6f) ShowSpeed(true);
        return;
    }
    camFov = Lerp(camFov, clampRange.x, Clamp01(Time::Delta() * 5));
    ShowSpeed(false);
    // Outside the dive the calm branch must leave these flags alone, or it would bring back the
    // fall animation under an open parachute.
    if (diveController->currentState != SkyDiver::Request::Dive) return;
    animController->SetBool("Dive", false);
    animController->SetBool("SimpleFall", true);
}

void SkyDiveCamera::FlyInGust(Vec2 stick) {
    const bool fighting = Length(stick) > 0;
    // This lasts only until the gust routine sets the flag again on its next step.
    if (fighting) isWindy = false;
    ShowSpeed(fighting);
    animController->SetBool("WindResistance", !fighting);
    animController->SetBool("Dive", fighting);
    camFov = Lerp(camFov, clampRange.y, Clamp01(Time::Delta() * 2));
}

void SkyDiveCamera::ShowSpeed(bool shown) {
    diveVFX->SetActive(shown);
    SkyDiveCameraShake::Instance->ShakeCam = shown;
}

void SkyDiveCamera::OnLateUpdate() {
    if (!canControl) return;
    // The squared length is compared, which spares a square root, so _threshold is a squared value
    // too.
    if (look_.x * look_.x + look_.y * look_.y >= _threshold && !LockCameraPosition) {
        _orbitYaw = Wrap(_orbitYaw + look_.x, 360);
        _orbitPitch += look_.y;
    }
    _orbitPitch = Clamp(_orbitPitch, BottomClamp, TopClamp);
    // The override is added after the clamp, so the final pitch may lie outside the two limits.
    currentCameraTarget->SetEulerAngles({_orbitPitch + CameraAngleOverride, _orbitYaw, 0});
}

COMPONENT(SkyDiveCameraShake, Component, FIELDS(vCam, amplitude, frequency, pivotOffset));
COMPONENT(SkyDiveCamera, Component,
          FIELDS(_input, diveCam, parachuteCam, diveVFX, WindVFX, TopClamp, BottomClamp, CameraAngleOverride,
                 LockCameraPosition, clampRange, joystick, _cameraTargets));
