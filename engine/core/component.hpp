#pragma once

#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class Collider;
struct Collision;
struct ControllerHit;

// A piece of behaviour on a GameObject. Override the calls you need; the engine's own versions do nothing and must not
// be called.
class Component : public Object, public Lookups {
public:
    ~Component() override;

    Ref<GameObject> object;

    const std::string& Name() const { return object->name; }
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    // Enabled on an active object: between OnEnable and OnDisable.
    bool IsLive() const { return live_; }
    // These two act on the whole object.
    void SetActive(bool active) { object->SetActive(active); }
    bool IsActive() const { return object->IsActive(); }
    std::string Describe() const override;

    // Runs the routine at once up to its first wait. On an inactive object it does not run.
    RoutineHandle Run(Routine routine);
    void StopAllRoutines();

    // Calls a method of this component, or a lambda, after `delay` seconds of game time.
    template <class F>
    void Invoke(F call, float delay) {
        Schedule(Bind(std::move(call)), delay, 0);
    }
    template <class F>
    void InvokeRepeating(F call, float delay, float interval) {
        Schedule(Bind(std::move(call)), delay, interval);
    }
    void CancelInvoke();
    template <class T, class R>
    void CancelInvoke(R (T::*method)()) {
        Cancel(detail::MethodId(method));
    }
    bool IsInvoking() const;
    template <class T, class R>
    bool IsInvoking(R (T::*method)()) const {
        return IsScheduled(detail::MethodId(method));
    }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnControllerHit(const ControllerHit&) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // On an active object: it or one of its parents got another parent; it gained, lost or reordered a child.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    // See Transform::Watch.
    virtual void OnTransformChanged() {}

private:
    friend struct detail::Lifecycle;
    friend struct detail::RunningRoutine;

    template <class T, class R>
    Callback<> Bind(R (T::*method)()) {
        return {static_cast<T*>(this), method};
    }
    template <class F>
    Callback<> Bind(F lambda) {
        return {this, std::move(lambda)};
    }
    void Schedule(Callback<> call, float delay, float interval);
    void Cancel(detail::MethodId method);
    bool IsScheduled(detail::MethodId method) const;

    std::uint32_t routineEpoch_ = 0;  // routines started in an earlier epoch are over
    int order_ = 0;
    std::uint8_t wanted_ = 7;  // a bit for each per-frame call that may be overridden
    std::uint8_t listed_ = 0;  // a bit for each per-frame list that holds this component
    bool enabled_ = true, live_ = false, created_ = false, started_ = false, dying_ = false;
};

}  // namespace engine
