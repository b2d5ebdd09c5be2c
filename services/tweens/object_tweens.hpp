#pragma once

#include "engine/game.hpp"

// Each of these sets its own object moving whenever the object is enabled. All values are local.

// Moves from wherever the object is.
class MoveTweenUpdated : public Component {
public:
    bool shouldResetStartPos = false;  // only MoveTween heeds it
    bool reverse = false;              // heads for StartPos
    bool ignoreTimeScale = true;
    float time = 0;
    float waitForNextLoop = 0;
    Vec3 StartPos, EndPos;
    Ease EaseType = Ease::OutBounce;
    Ease EaseTypeReverse = Ease::OutBounce;
    LoopType loopType = LoopType::None;

protected:
    void OnEnable() override;
};

// Jumps to the far end first: always in reverse, and on request going forward.
class MoveTween : public MoveTweenUpdated {
protected:
    void OnEnable() override;
};

class GiftBoxMoveTween : public MoveTween {
public:
    Vec3 offsetPosition;

private:
    void OnEnable() override;
};

class RotateTween : public Component {
public:
    bool shouldResetStartRotation = false;
    Vec3 startRotation, endRotation;
    Ease EaseType = Ease::OutBounce;
    LoopType loopType = LoopType::None;
    float time = 0;

protected:
    void Turn(bool realTime);

private:
    void OnEnable() override { Turn(false); }
};

class RotateTweenUpdated : public RotateTween {
public:
    bool ignoreTimeScale = true;

private:
    void OnEnable() override { Turn(ignoreTimeScale); }
};

class ScaleTween : public Component {
public:
    bool shouldResetStartScale = false;
    Vec3 startScale, endScale;
    Ease EaseType = Ease::OutBounce;
    LoopType loopType = LoopType::None;
    float time = 0;

    // Plays from startScale in real time.
    void AdjustScale() { Grow(true, true); }

private:
    void OnEnable() override { Grow(shouldResetStartScale, false); }
    void Grow(bool fromStart, bool realTime);
};

ENUM(ShakeType, position, rotation, scale);

class ShakeTween : public Component {
public:
    ShakeType shakeType = ShakeType::position;
    float time = 0;
    float waitForNextLoop = 0;
    float speed = 0;
    Vec3 shakeMagnitude;
    Ease EaseType = Ease::OutBounce;
    LoopType loopType = LoopType::None;

private:
    void OnEnable() override;
};
