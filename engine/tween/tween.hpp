#pragma once

#include <memory>

#include "engine/core/color.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

namespace tween {
struct State;
}

// Loop starts over, PingPong runs back, and Incremental adds the same change again.
ENUM(LoopType, None, Loop, PingPong, Incremental);

struct PathOptions {
    bool smooth = false;       // a curve through the points in place of straight legs
    bool face = false;         // turns +Z along the way
    bool keepYaw = false;      // with `face`: only pitches
    Callback<int> onWaypoint;  // the index of each point as it is reached
};

// A value that changes over time, and a cheap handle to it:
//     Tween::LocalRotation(hinge, {90, 0, 0}, 0.2f).Ease(Ease::OutBack).OnComplete(this, &Door::Opened);
// It runs in game time with Ease::OutQuad unless told otherwise, reads its start value when its delay is over, goes on
// while its target is inactive, and dies with its target. Of two tweens on one value the later one wins. Every call on
// an empty or finished handle is harmless.
class Tween {
public:
    static Tween Position(Ref<Transform> target, Vec3 to, float seconds);
    static Tween PositionX(Ref<Transform> target, float to, float seconds);
    static Tween PositionY(Ref<Transform> target, float to, float seconds);
    static Tween PositionZ(Ref<Transform> target, float to, float seconds);
    static Tween LocalPosition(Ref<Transform> target, Vec3 to, float seconds);
    static Tween LocalPositionX(Ref<Transform> target, float to, float seconds);
    static Tween LocalPositionY(Ref<Transform> target, float to, float seconds);
    static Tween LocalPositionZ(Ref<Transform> target, float to, float seconds);
    // Of a UI object, whose local position is its anchored one; LocalPositionX and Y serve for one axis.
    static Tween AnchoredPosition(Ref<Transform> target, Vec2 to, float seconds);
    // One hop, `height` above the straight line. Linear.
    static Tween Jump(Ref<Transform> target, Vec3 to, float height, float seconds);
    // From where it is through the points, at an even pace. Linear.
    static Tween Path(Ref<Transform> target, List<Vec3> points, float seconds, PathOptions options = {});

    // The target angles are not wrapped: from rest, 270 is three quarters of a turn and -90 is one quarter.
    static Tween Rotation(Ref<Transform> target, Vec3 degrees, float seconds);
    static Tween LocalRotation(Ref<Transform> target, Vec3 degrees, float seconds);
    static Tween RotateBy(Ref<Transform> target, Vec3 degrees, float seconds);  // about its own axes
    static Tween Turn(Ref<Transform> target, Quat to, float seconds);           // the shortest way, in the world
    static Tween Face(Ref<Transform> target, Vec3 point, float seconds);        // about the vertical axis only

    static Tween Scale(Ref<Transform> target, Vec3 to, float seconds);
    static Tween Scale(Ref<Transform> target, float to, float seconds);

    // These fade out and end where they began, also when they overlap. `vibrato` is in jolts a second.
    static Tween ShakePosition(Ref<Transform> target, Vec3 strength, float seconds, float vibrato = 10);
    static Tween ShakeRotation(Ref<Transform> target, Vec3 degrees, float seconds, float vibrato = 10);
    static Tween ShakeScale(Ref<Transform> target, Vec3 strength, float seconds, float vibrato = 10);
    static Tween PunchScale(Ref<Transform> target, float amount, float seconds);

    // The colour of an Image, Text or Material, or the tint of a Renderer.
    template <class T>
    static Tween Tint(Ref<T> target, Color to, float seconds) {
        if constexpr (requires { target->tint; })
            return Field(target, target->tint, to, seconds);
        else
            return Field(target, target->color, to, seconds);
    }
    // The opacity of any of those, or of a CanvasGroup.
    template <class T>
    static Tween Fade(Ref<T> target, float to, float seconds) {
        if constexpr (requires { target->alpha; })
            return Field(target, target->alpha, to, seconds);
        else if constexpr (requires { target->opacity; })
            return Field(target, target->opacity, to, seconds);
        else
            return Field(target, target->color.a, to, seconds);
    }
    template <class T>
    static Tween Fill(Ref<T> image, float to, float seconds) {
        return Field(image, image->fill, to, seconds);
    }
    // Any member of `owner` itself: Tween::Field(camera, camera->fieldOfView, 40, 1).
    static Tween Field(Ref<Object> owner, float& member, float to, float seconds);
    static Tween Field(Ref<Object> owner, Color& member, Color to, float seconds);

    // Hands each value to `set` for as long as `owner` lives.
    static Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Value(Ref<Object> owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);
    static Tween Value(Ref<Object> owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);

    // A delayed call, in real time unless followed by GameTime(). It is dropped when its owner has died.
    template <class Owner, class F>
    static Tween After(Owner* owner, float seconds, F call) {
        return Idle(owner, seconds).RealTime().OnComplete(owner, std::move(call));
    }

    // Tweens one after another, each with its own ease, delay and (finite) loops, on the sequence's clock:
    //     Tween::Sequence(this).Then(Tween::Scale(card, 1.2f, 0.2f)).Wait(1).Call(this, &Deck::Hide);
    static Tween Sequence(Ref<Object> owner);
    Tween Then(Tween next) const;
    Tween With(Tween other) const;  // begins together with the one added last
    Tween At(float seconds, Tween other) const;
    Tween Wait(float seconds) const;
    template <class Owner, class F>
    Tween Call(Owner* owner, F call) const {
        return Then(After(owner, 0, std::move(call)));
    }

    Tween Ease(engine::Ease ease) const;
    Tween Delay(float seconds) const;
    // Each run, there or back, counts as one. A negative count is endless.
    Tween Loops(int count, LoopType type = LoopType::Loop) const;
    Tween Forever(LoopType type = LoopType::Loop) const { return Loops(-1, type); }
    // Reads `seconds` as a speed: metres, degrees or units a second. Not inside a sequence.
    Tween SpeedBased() const;
    Tween RealTime(bool real = true) const;
    Tween GameTime() const { return RealTime(false); }
    // For things that carry or push bodies. Real time holds over it, since a paused game takes no steps.
    Tween OnPhysicsStep() const;

    // Each takes an owner, and a method or a lambda that is not called once the owner has died.
    template <class Owner, class F>
    Tween OnStart(Owner* owner, F call) const {
        return On(Moment::Start, {owner, std::move(call)});
    }
    template <class Owner, class F>
    Tween OnUpdate(Owner* owner, F call) const {
        return On(Moment::Update, {owner, std::move(call)});
    }
    template <class Owner, class F>
    Tween OnStep(Owner* owner, F call) const {  // at the end of each run of a loop
        return On(Moment::Step, {owner, std::move(call)});
    }
    template <class Owner, class F>
    Tween OnComplete(Owner* owner, F call) const {
        return On(Moment::Complete, {owner, std::move(call)});
    }
    enum class Moment { Start, Update, Step, Complete };
    Tween On(Moment moment, Callback<> call) const;

    bool IsActive() const;      // neither finished nor killed
    bool IsPlaying() const;     // active and not paused
    engine::Wait Done() const;  // co_yield tween.Done();
    void Pause() const;
    void Resume() const;
    void Kill() const;      // stops where it is, without OnComplete
    void Complete() const;  // jumps to its end, with OnComplete; an endless one is killed

    // By target: a transform, an image, an owner; a GameObject stands for all of its components.
    static void Kill(Ref<Object> target);
    static void Pause(Ref<Object> target);
    static void Resume(Ref<Object> target);
    static bool IsTweening(Ref<Object> target);

    // For new kinds of tween: `begin` runs when the delay is over.
    struct Motion {
        std::function<void(float)> apply;  // 0 at the start, 1 at the end, and beyond either when it overshoots
        float length = 1;                  // what a speed is measured against
    };
    static Tween Custom(Ref<Object> target, float seconds, std::function<Motion()> begin);

private:
    friend struct tween::State;
    static Tween Idle(Ref<Object> owner, float seconds);
    template <class F>
    Tween Change(F change) const;

    std::weak_ptr<tween::State> state_;
};

}  // namespace engine
