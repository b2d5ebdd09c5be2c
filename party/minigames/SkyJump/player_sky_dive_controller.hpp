/*
 * Declares the player's diver: its settings, the entry points its states call, and the push that
 * obstacles run on it. The public fall and parachute settings are sources; the private fields hold
 * the set in use.
 */
#pragma once

#include "party/minigames/SkyJump/sky_diver.hpp"

class SkyDiveCamera;

class PlayerSkyDiveController : public SkyDiver {
public:
    Ref<Joystick> joystick;
    Ref<Particles> cloudVFX;
    Ref<GameObject> altitudeAndHeightUI;
    float airResistanceRotZ = 0;  // how far a push rolls the model
    float timeIntervalBetweenResistance = 30, maxAirResistanceTime = 2;
    // Copied into the private fields when the dive begins, as the parachute set is when the canopy
    // opens. Changing a value in mid-phase therefore does nothing until that phase is entered
    // again.
    float fallDirectionalSpeed = 3, maxFallTiltAngleX = 25, maxFallTiltAngleZ = 25;
    float fallStartResistance = 0.1f, fallEndResistance = 1;
    float parachuteDirectionalSpeed = 3, maxParachuteTiltAngleX = 25, maxParachuteTiltAngleZ = 25;
    float parachuteStartResistance = 0.1f, parachuteEndResistance = 1;
    Actions collected, gusted, bumped;
    Ref<SkyDiveCamera> skyDiveCamera;
    // Set by the first pick-up; later ones are then left for others.
    bool hasParachute = false;

    void Move() override;
    void RunPlayer() { RunOut(-100, 2.2f, 1.6f); }
    void ShowHeightUI();
    void SetSkyDivingValues();
    void SetParachutevalues();
    // Run by the obstacle that was hit.
    Routine ObstacleResistance(Vec3 direction, float duration);

private:
    void OnStart() override;
    void ChangeCameraTarget();
    void UpdateGustClock();
    Vec3 GetRandomDirection();
    Routine IncreaseAirResistance(Vec3 direction, float duration);
    Routine StopVFXAfterDelay(Ref<Particles> vfx, float delay);
    void Push(Vec3 direction, float strength);
    void Tilt(Vec3 degrees);

    float directionalSpeed = 4, maxTiltAngleX = 25, maxTiltAngleZ = 25;
    float startResistance = 0.1f, endResistance = 1;  // an obstacle's push, as fractions of the downward speed
    // A velocity that Move adds each frame. Whoever sets it must also zero it, or the drift would
    // never end.
    Vec3 airResistanceForce;
    bool applyingAirResistance = false;
    float timeSinceLastResistance = 0;
    Ref<Transform> playerCam;
    Ref<Transform> orbitTarget;  // the body turns the way it faces
};
