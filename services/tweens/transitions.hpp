#pragma once

#include "engine/game.hpp"

ENUM(EaseType, Linear, EaseInQuad, EaseOutQuad);
ENUM(TweenType, Once, Loop, PingPong);

// The curves of the screen transitions: at time t of d, for a start value b and a change c. t is not clamped.
namespace Easing {
float Linear(float t, float b, float c, float d);
float EaseInQuad(float t, float b, float c, float d);
float EaseOutQuad(float t, float b, float c, float d);
float changeValue(float from, float to, float t, float d, EaseType type);
Vec2 changeVector2(Vec2 from, Vec2 to, float t, float d, EaseType type);
Vec3 changeVector3(Vec3 from, Vec3 to, float t, float d, EaseType type);
}  // namespace Easing

struct TransitionParams {
    float duration = 0;
    float delay = 0;
    EaseType easing = EaseType::Linear;
};
RECORD(TransitionParams, duration, delay, easing);

class BaseTween : public Component {};

// Runs a screen element between two values, in game time.
class ScreenTransition : public BaseTween {
public:
    float duration = 1;
    float delay = 0;
    TweenType type = TweenType::Once;
    EaseType easing = EaseType::Linear;
    bool runOnStart = true;
    bool oneTime = true;  // the component removes itself after its first end
    Actions completeAction;
    List<TransitionParams> transitionParams;

    void playForward() { start(true, -1); }
    void playReverse() { start(false, -1); }
    // An index outside transitionParams means the component's own duration, delay and easing.
    void start(bool forward, int trIndex);
    void delayStart() { isRunning_ = true; }
    virtual void resetPositionToBegin() = 0;
    virtual void resetPositionToEnd() = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    virtual void Show(float t, const TransitionParams& step) = 0;
    void Finish(bool forward);

    TransitionParams currentParam_;
    float t_ = 0;
    int dir_ = 1;
    bool isRunning_ = false;
};

class TransitionMove : public ScreenTransition {
public:
    Vec2 from, to;  // anchored positions

    void resetPositionToBegin() override;
    void resetPositionToEnd() override;

private:
    void Show(float t, const TransitionParams& step) override;
};

class TransitionScale : public ScreenTransition {
public:
    Vec3 from, to;

    void resetPositionToBegin() override { transform->SetLocalScale(from); }
    void resetPositionToEnd() override { transform->SetLocalScale(to); }

private:
    void Show(float t, const TransitionParams& step) override;
};

// Scales an image to `from`; with isIgnoreTimeScale it keeps pulsing between two looks, in real time.
class TransitionScale1 : public BaseTween {
public:
    Vec3 from, to;
    float duration = 1;
    float delay = 0;
    LoopType Looptype = LoopType::Loop;
    Ease easing = Ease::InQuad;
    bool runOnStart = true;
    bool isIgnoreTimeScale = false;
    Sprite One, two;

    void startTween();
    void ResetScale();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Wear(Sprite look, Color tint);
};
