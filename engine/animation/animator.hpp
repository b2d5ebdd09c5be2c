#pragma once

#include <map>

#include "engine/animation/skeleton.hpp"
#include "engine/content/resources.hpp"

namespace engine {

namespace animation {
struct Graph;
class Playback;
}  // namespace animation

// A state machine over clips, written in content: see docs/animation.md.
class AnimatorController : public Asset {
public:
    content::Node states, layers;
    std::string start;      // the first state, unless named here
    float fade = 0.15f;     // seconds, for states that name none
    bool realTime = false;  // keeps playing at time scale 0

    void OnLoad() override;
    const animation::Graph& Compiled() const { return *graph_; }

private:
    std::shared_ptr<const animation::Graph> graph_;
};

// Plays a controller on the objects below its own, which it finds by name. It poses them after the tweens and before
// the late updates, which may override them. Disabling it freezes the pose; deactivating its object resets it.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    Ref<AnimatorController> controller;  // assign at any time; with none, the last pose stays
    float speed = 1;
    // Parameters that hold from the start, and again whenever the object is activated: `parameters: {State: 7}`.
    std::map<std::string, float> parameters;
    Event<std::string> stateEntered, stateExited;

    // Parameters need no declaration, and those that the controller never reads are ignored. A trigger is a boolean
    // that the transition it causes clears.
    void SetTrigger(std::string name);
    void ResetTrigger(std::string name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) { return RoundToInt(GetFloat(name)); }
    float GetFloat(std::string_view name);

    // Starts a state of any layer from its beginning; an unknown one is a fault. CrossFade blends from the pose that
    // the bones have now, whoever gave it to them.
    void Play(std::string state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    bool HasState(std::string_view state);

    // The current state, which is the new one as soon as a fade begins. Parameters act in the next animation phase.
    std::string StateName(int layer = 0);
    float StateLength(int layer = 0);     // seconds of one pass, at speed 1
    float NormalizedTime(int layer = 0);  // passes played; goes on growing after the end
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer);
    int LayerCount();

    // Clears the parameters, finds the bones again and shows the first pose of the start state at once.
    void Rebind();
    // The same, but leaves the bones as they were before they were ever posed.
    void Rest();
    // Takes the transitions that are due and moves on, outside the frame's own turn.
    void Advance(float seconds);
    // Animates the skeleton of a model placed below this object, in place of the model's own animator, if it has one.
    void Adopt(Ref<GameObject> model);

    Ref<Transform> GetBone(Bone bone) const;  // empty when there is none
    // Bends an arm or a leg so that its hand or foot is at the target. Call it in every OnLateUpdate.
    void Reach(Bone end, Ref<Transform> target, float positionWeight = 1, float rotationWeight = 0);

private:
    void OnEnable() override;
    void OnDisable() override;
    animation::Playback& Current();

    std::unique_ptr<animation::Playback> playback_;
};

}  // namespace engine
