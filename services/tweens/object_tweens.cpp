/*
 * Starts Glide animations from each component's settings. The move classes form a chain:
 * GiftBoxMoveTween works out the two ends, MoveTween puts the object at its starting end, and
 * MoveTweenUpdated launches the glide. Turning and growing take the choice of clock as an
 * argument, so their callers decide whether the time scale applies.
 */
#include "services/tweens/object_tweens.hpp"

// Places nothing itself: `reverse` only picks the target and the easing, and the object glides
// from where it stands.
void MoveTweenUpdated::OnEnable() {
    Glide::MoveTo(object, {.position = reverse ? StartPos : EndPos,
                           .time = time,
                           .delay = waitForNextLoop,
                           .easetype = reverse ? EaseTypeReverse : EaseType,
                           .looptype = loopType,
                           .islocal = true,
                           .ignoretimescale = ignoreTimeScale});
}

void MoveTween::OnEnable() {
    // Has to come before the glide is launched, which sets off from the current position. In
    // reverse the object is put at EndPos whatever shouldResetStartPos says: with ends 0 and 10 it
    // jumps to 10 and glides to 0.
    if (reverse || shouldResetStartPos) transform->SetLocalPosition(reverse ? EndPos : StartPos);
    MoveTweenUpdated::OnEnable();
}

// Measures from the object's position at each enabling and overwrites any configured ends. At 3
// with an offset of 2 it moves from 3 to 5; enabled again at 5, it goes on to 7. In reverse it
// jumps to 5 and returns to 3.
void GiftBoxMoveTween::OnEnable() {
    StartPos = transform->LocalPosition();
    EndPos = StartPos + offsetPosition;
    MoveTween::OnEnable();
}

void RotateTween::Turn(bool realTime) {
    // Without the reset, the turn begins at whatever rotation the object has now.
    if (shouldResetStartRotation) transform->SetLocalEulerAngles(startRotation);
    Glide::RotateTo(object, {.rotation = endRotation,
                             .time = time,
                             .easetype = EaseType,
                             .looptype = loopType,
                             .islocal = true,
                             .ignoretimescale = realTime});
}

// When fromStart is false the object grows or shrinks from its present scale, so a change of size
// can begin without a jump.
void ScaleTween::Grow(bool fromStart, bool realTime) {
    if (fromStart) transform->SetLocalScale(startScale);
    Glide::ScaleTo(
        object,
        {.scale = endScale, .time = time, .easetype = EaseType, .looptype = loopType, .ignoretimescale = realTime});
}

void ShakeTween::OnEnable() {
    // One set of options serves all three kinds; shakeType lets a single one of the calls below
    // run.
    const Glide::Options options{.amount = shakeMagnitude,
                                 .time = time,
                                 .speed = speed,
                                 .delay = waitForNextLoop,
                                 .easetype = EaseType,
                                 .looptype = loopType};
    if (shakeType == ShakeType::position) Glide::ShakePosition(object, options);
    if (shakeType == ShakeType::rotation) Glide::ShakeRotation(object, options);
    if (shakeType == ShakeType::scale) Glide::ShakeScale(object, options);
}

COMPONENT(MoveTweenUpdated, Component,
          FIELDS(shouldResetStartPos, reverse, ignoreTimeScale, time, waitForNextLoop, StartPos, EndPos, EaseType,
                 EaseTypeReverse, loopType));
COMPONENT(MoveTween, MoveTweenUpdated);
COMPONENT(GiftBoxMoveTween, MoveTween, FIELDS(offsetPosition));
COMPONENT(RotateTween, Component,
          FIELDS(shouldResetStartRotation, startRotation, endRotation, EaseType, loopType, time));
COMPONENT(RotateTweenUpdated, RotateTween, FIELDS(ignoreTimeScale));
COMPONENT(ScaleTween, Component, FIELDS(shouldResetStartScale, startScale, endScale, EaseType, loopType, time),
          ACTIONS(AdjustScale));
COMPONENT(ShakeTween, Component, FIELDS(shakeType, time, waitForNextLoop, speed, shakeMagnitude, EaseType, loopType));
