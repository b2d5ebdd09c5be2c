/*
 * Starts tweens on an object from a set of named options. Each function works out its target with
 * Aim, makes the tween and hands it to Start, which ends the running glide of the same kind and
 * applies the common options. The kind stored in the tween's state is how later calls recognise
 * it.
 */
#include "engine/tween/glide.hpp"

#include "engine/tween/property.hpp"
#include "engine/tween/state.hpp"

namespace engine::Glide {
namespace {

// Kinds begin at 1 because Stop takes 0 to mean a tween that is not a glide. The shakes must stay
// last, as Start tells them apart by comparing with kShakePosition.
enum Kind { kMove = 1, kRotate, kScale, kShakePosition, kShakeRotation, kShakeScale };
constexpr float kVibrato = 30;

// A single axis wins over the whole vector, and that over the fallback: a position of (1, 2, 3)
// with y = 5 aims at (1, 5, 3).
Vec3 Aim(const Options& options, const std::optional<Vec3>& whole, Vec3 otherwise) {
    const Vec3 aim = whole.value_or(otherwise);
    return {options.x.value_or(aim.x), options.y.value_or(aim.y), options.z.value_or(aim.z)};
}

Tween Start(Kind kind, Ref<GameObject> object, const Options& options, Tween tween) {
    // This comes before the new tween gets its kind. The tween exists already, and could otherwise
    // be ended as its own predecessor.
    tween::ForEachOn(object->transform, [kind](tween::State& other) {
        if (other.kind == kind) other.Kill();
    });
    const auto state = tween::State::Of(tween);
    state->kind = kind;
    state->needsActive = object;
    state->rest = std::max(options.delay, 0.0f);
    if (kind < kShakePosition) tween.Ease(options.easetype);
    if (kind < kShakePosition && options.speed > 0) {
        // With SpeedBased, the duration field holds the speed instead of seconds.
        state->duration = options.speed;
        tween.SpeedBased();
    }
    tween.Delay(options.delay).Forever(options.looptype).RealTime(options.ignoretimescale);
    // A looping glide reports after each run, one that does not loop when it completes.
    return tween.On(options.looptype == LoopType::None ? Tween::Moment::Complete : Tween::Moment::Step,
                    options.oncomplete);
}

}  // namespace

Tween MoveTo(Ref<GameObject> object, const Options& options) {
    const auto target = object->transform;
    // Axes left out are fixed at their value when the glide is asked for, not when its delay is
    // over.
    const Vec3 to = Aim(options, options.position, options.islocal ? target->LocalPosition() : target->Position());
    return Start(kMove, object, options,
                 (options.islocal ? Tween::LocalPosition : Tween::Position)(target, to, options.time));
}

Tween RotateTo(Ref<GameObject> object, const Options& options) {
    const auto target = object->transform;
    const bool local = options.islocal;
    const auto angles = [=] { return local ? target->LocalEulerAngles() : target->EulerAngles(); };
    const Vec3 to = Aim(options, options.rotation, angles());
    // Shifts the starting angle by whole turns until it lies within half a turn of the target.
    // From 350 to 10 degrees the difference is 20, so the tween runs from -10 to 10.
    const auto get = [=] {
        const Vec3 from = angles();
        return to - Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    };
    const auto set = [=](Vec3 now) { local ? target->SetLocalEulerAngles(now) : target->SetEulerAngles(now); };
    return Start(kRotate, object, options, tween::Property(target, to, options.time, get, set));
}

Tween RotateBy(Ref<GameObject> object, const Options& options) {
    // An amount of 0.25 is a quarter turn, 90 degrees; axes left out do not turn.
    const Vec3 degrees = Aim(options, options.amount, kZero) * 360.0f;
    return Start(kRotate, object, options, Tween::RotateBy(object->transform, degrees, options.time));
}

Tween ScaleTo(Ref<GameObject> object, const Options& options) {
    const Vec3 to = Aim(options, options.scale, object->transform->LocalScale());
    return Start(kScale, object, options, Tween::Scale(object->transform, to, options.time));
}

// Like the other shakes, it falls back to zero, so an axis that is not given stays still.
Tween ShakePosition(Ref<GameObject> object, const Options& options) {
    return Start(kShakePosition, object, options,
                 Tween::ShakePosition(object->transform, Aim(options, options.amount, kZero), options.time, kVibrato));
}

Tween ShakeRotation(Ref<GameObject> object, const Options& options) {
    return Start(kShakeRotation, object, options,
                 Tween::ShakeRotation(object->transform, Aim(options, options.amount, kZero), options.time, kVibrato));
}

Tween ShakeScale(Ref<GameObject> object, const Options& options) {
    return Start(kShakeScale, object, options,
                 Tween::ShakeScale(object->transform, Aim(options, options.amount, kZero), options.time, kVibrato));
}

void Stop(Ref<GameObject> object) {
    tween::ForEachOn(object, [](tween::State& state) {
        // Tweens started on the object by other means have kind 0 and run on.
        if (state.kind != 0) state.Kill();
    });
}

}  // namespace engine::Glide
