#pragma once

#include "engine/animation/graph.hpp"
#include "engine/animation/rig.hpp"

namespace engine::animation {

// One animator's way through its controller.
class Playback {
public:
    struct Report {
        std::string state;
        float length = 0, passes = 0;
    };

    explicit Playback(Animator& animator) : rig(animator), animator_(animator) {}

    // Starts afresh when this is another graph than before.
    void Use(const Graph* graph);
    void Reset();
    // Makes the exit calls of the current states.
    void Leave();

    void Set(std::string_view name, float value, bool trigger);
    float Get(std::string_view name) const;
    void SetWeight(int layer, float weight);
    float Weight(int layer) const { return cursors_[layer].weight; }
    int LayerCount() const { return cursors_.Count(); }
    bool Start(std::string_view state, float fade);
    Report Progress(int layer) const;
    void Advance(float seconds, float speed);

    Rig rig;

private:
    struct Cursor {
        int state = 0;
        float weight = 1;
        bool entered = false;  // the state's enter calls have been made
        double passes = 0;
        float place = -1;  // among the state's motions, when last posed
        float fade = 0, fadeLeft = 0;
        std::vector<JointPose> fadeFrom;
        std::vector<int> joints;  // those that the layer may move
    };
    // The two motions around a state's blend value.
    struct Blend {
        const Motion *low = nullptr, *high = nullptr;
        float share = 0, place = 0, rate = 1;

        const Motion* Leader() const { return share < 0.5f ? low : high; }
    };
    // Calls into the game wait until the step is over, since they may do anything to the animator.
    struct Notice {
        const Cue* cue = nullptr;
        const Event<std::string>* event = nullptr;
        const State* state = nullptr;
    };

    const State& StateOf(int layer) const { return graph_->layers[layer].states[cursors_[layer].state]; }
    Blend BlendOf(const State& state) const;
    void Bind();
    int TakeTrigger(int layer);
    int NextState(int layer);
    void Enter(int layer, int state, float fade);
    void BeginFade(Cursor& cursor, float seconds);
    void Notify(const State& state, const std::vector<Cue>& cues, const Event<std::string>& event);
    void Move(int layer, float seconds, float speed);
    void Pose(int layer);
    void Deliver();

    Animator& animator_;
    const Graph* graph_ = nullptr;
    std::vector<Parameter> parameters_;
    int triggerCount_ = 0;
    List<Cursor> cursors_;
    std::vector<Notice> notices_;
    std::vector<JointPose> pose_, layerPose_, blendPose_;
};

}  // namespace engine::animation
