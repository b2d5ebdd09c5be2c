/*
 * Keeps the view as two angles and a distance, and rebuilds the camera's pose from them in the
 * late update. Turn changes the angles first, Zoom then changes the distance, and the camera is
 * placed that far behind a point above the target. Without a target, or while the pointer is held
 * over the interface, the pose stays untouched.
 */
#include "engine/game.hpp"

// Circles a target as the pointer drags, zooms with the wheel, and swings behind the target while it is steered.
class CameraOrbit : public Component {
public:
    Ref<Transform> target;
    float targetHeight = 1.7f;
    float distance = 10;
    float maxDistance = 20;
    float minDistance = 0.6f;
    float xSpeed = 200;
    float ySpeed = 200;
    float yMinLimit = -80;
    float yMaxLimit = 80;
    float zoomRate = 40;
    float rotationDampening = 3;
    float zoomDampening = 5;

private:
    void OnStart() override {
        xDeg = transform->EulerAngles().y;
        // A pitch of -10 can be read back as 350, which the clamp in Turn would force to
        // yMaxLimit. DeltaAngle makes it -10 again.
        yDeg = DeltaAngle(0, transform->EulerAngles().x);
        currentDistance = desiredDistance = distance;
    }

    void OnLateUpdate() override {
        if (!target || (Input::PointerHeld() && IsPointerOverUi())) return;
        Turn();
        Zoom();
        const Quat rotation = Euler(yDeg, xDeg, 0);
        transform->SetPose(target->Position() - rotation * kForward * currentDistance + kUp * targetHeight, rotation);
    }

    void Turn() {
        if (Input::PointerHeld()) {
            xDeg += Input::Axis("Mouse X") * xSpeed * 0.02f;
            yDeg -= Input::Axis("Mouse Y") * ySpeed * 0.02f;
        } else if (Input::Axis("Vertical") != 0 || Input::Axis("Horizontal") != 0) {
            xDeg = LerpAngle(transform->EulerAngles().y, target->EulerAngles().y, rotationDampening * Time::Delta());
        }
        yDeg = Clamp(std::fmod(yDeg, 360.0f), yMinLimit, yMaxLimit);
    }

    void Zoom() {
        // Scaled by the distance, so zooming is finer close up: at the default rate a wheel value
        // of 0.1 over 0.02 s takes 10 to 9.2, but 1 only to 0.92.
        desiredDistance -= Input::Axis("Mouse ScrollWheel") * Time::Delta() * zoomRate * std::abs(desiredDistance);
        desiredDistance = Clamp(desiredDistance, minDistance, maxDistance);
        currentDistance =
            Clamp(Lerp(currentDistance, desiredDistance, Time::Delta() * zoomDampening), minDistance, maxDistance);
    }

    float xDeg = 0, yDeg = 0;
    float currentDistance = 0, desiredDistance = 0;
};
COMPONENT(CameraOrbit, Component,
          FIELDS(target, targetHeight, distance, maxDistance, minDistance, xSpeed, ySpeed, yMinLimit, yMaxLimit,
                 zoomRate, rotationDampening, zoomDampening));
