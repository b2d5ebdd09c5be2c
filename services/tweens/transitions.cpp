/*
 * Runs an element between two values, either on a clock of its own or through Glide. For a
 * ScreenTransition, start sets the clock and its direction and OnUpdate advances it; a running
 * frame then goes to the subclass's Show or, once an end is reached, to Finish. Finish decides
 * whether the run stops, restarts or turns round. TransitionScale1 keeps no clock and leaves the
 * timing to Glide, chaining its two halves through completion callbacks.
 */
#include "services/tweens/transitions.hpp"

float Easing::Linear(float t, float b, float c, float d) { return c * t / d + b; }

float Easing::EaseInQuad(float t, float b, float c, float d) { return c * (t / d) * (t / d) + b; }

// Fast at first, then slowing: halfway, t / d = 0.5 gives 0.5 * 1.5, so 75% of the change is done,
// against 25% for EaseInQuad.
float Easing::EaseOutQuad(float t, float b, float c, float d) { return -c * (t / d) * (t / d - 2) + b; }

float Easing::changeValue(float from, float to, float t, float d, EaseType type) {
    switch (type) {
        case EaseType::Linear: return Linear(t, from, to - from, d);
        case EaseType::EaseInQuad: return EaseInQuad(t, from, to - from, d);
        case EaseType::EaseOutQuad: return EaseOutQuad(t, from, to - from, d);
    }
    return 0;
}

Vec2 Easing::changeVector2(Vec2 from, Vec2 to, float t, float d, EaseType type) {
    return {changeValue(from.x, to.x, t, d, type), changeValue(from.y, to.y, t, d, type)};
}

Vec3 Easing::changeVector3(Vec3 from, Vec3 to, float t, float d, EaseType type) {
    return {changeVector2(from, to, t, d, type), changeValue(from.z, to.z, t, d, type)};
}

void ScreenTransition::OnStart() {
    if (runOnStart) playForward();
}

void ScreenTransition::start(bool forward, int trIndex) {
    // The settings are copied, so a change to duration, delay or easing during a run counts only
    // from the next start.
    currentParam_ =
        transitionParams.HasIndex(trIndex) ? transitionParams[trIndex] : TransitionParams{duration, delay, easing};
    t_ = forward ? 0 : currentParam_.duration;
    dir_ = forward ? 1 : -1;
    // A delayed start still pending from an earlier call would otherwise set this run going before
    // its own delay is over.
    CancelInvoke(&ScreenTransition::delayStart);
    isRunning_ = currentParam_.delay <= 0;
    if (!isRunning_) Invoke(&ScreenTransition::delayStart, currentParam_.delay);
}

void ScreenTransition::OnUpdate() {
    if (!isRunning_) return;
    t_ += Time::Delta() * dir_;
    const bool forward = dir_ > 0;
    // Checked before Show, so a duration of 0 ends here and is never divided by.
    if (forward ? t_ >= currentParam_.duration : t_ <= 0) return Finish(forward);
    Show(t_, currentParam_);
}

void ScreenTransition::Finish(bool forward) {
    // A loop is back where its direction begins; anything else stands at the end it has reached.
    const bool atEnd = forward != (type == TweenType::Loop);
    atEnd ? resetPositionToEnd() : resetPositionToBegin();
    t_ = atEnd ? currentParam_.duration : 0;
    if (type == TweenType::PingPong) dir_ = -dir_;
    // Cleared before the callbacks run, so that one of them may call start again without being
    // stopped here.
    if (type == TweenType::Once) isRunning_ = false;
    completeAction();
    // Callbacks serve one run of a Once transition; those wanted for a replay have to be added
    // again. Loop and PingPong keep theirs and call them at each end.
    if (type == TweenType::Once) completeAction.Clear();
    if (oneTime) Destroy(this);
}

void TransitionMove::resetPositionToBegin() { Get<Rect>()->SetAnchoredPosition(from); }

void TransitionMove::resetPositionToEnd() { Get<Rect>()->SetAnchoredPosition(to); }

void TransitionMove::Show(float t, const TransitionParams& step) {
    Get<Rect>()->SetAnchoredPosition(Easing::changeVector2(from, to, t, step.duration, step.easing));
}

void TransitionScale::Show(float t, const TransitionParams& step) {
    transform->SetLocalScale(Easing::changeVector3(from, to, t, step.duration, step.easing));
}

void TransitionScale1::OnEnable() {
    if (runOnStart) startTween();
}

void TransitionScale1::startTween() {
    // The delay belongs to this half only, so a pulse waits it out again in every round.
    Glide::Options options{.scale = from, .time = duration, .delay = delay, .easetype = easing, .looptype = Looptype};
    if (isIgnoreTimeScale) {
        Wear(One, *Color::Parse("#43FF00"));
        options.ignoretimescale = true;
        options.oncomplete = {this, &TransitionScale1::ResetScale};
    }
    Glide::ScaleTo(object, options);
}

void TransitionScale1::ResetScale() {
    Wear(two, Color::kWhite);
    Glide::ScaleTo(object, {.scale = to,
                            .time = duration,
                            .easetype = easing,
                            .looptype = Looptype,
                            .ignoretimescale = true,
                            .oncomplete = {this, &TransitionScale1::startTween}});
}

void TransitionScale1::OnDisable() {
    Glide::ScaleTo(object, {.scale = to, .time = 0.1f, .easetype = easing, .looptype = Looptype});
}

void TransitionScale1::Wear(Sprite look, Color tint) {
    const auto image = Get<Image>();
    image->sprite = look;
    image->color = tint;
}

COMPONENT(BaseTween, Component);
COMPONENT(ScreenTransition, BaseTween,
          FIELDS(duration, delay, type, easing, runOnStart, oneTime, completeAction, transitionParams),
          ACTIONS(playForward, playReverse, resetPositionToBegin, resetPositionToEnd, delayStart));
COMPONENT(TransitionMove, ScreenTransition, FIELDS(from, to));
COMPONENT(TransitionScale, ScreenTransition, FIELDS(from, to));
COMPONENT(TransitionScale1, BaseTween,
          FIELDS(from, to, duration, delay, Looptype, easing, runOnStart, isIgnoreTimeScale, One, two),
          ACTIONS(startTween, ResetScale));
