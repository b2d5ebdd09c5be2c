#pragma once

#include "engine/animation/animator.hpp"
#include "engine/animation/clip.hpp"
#include "engine/animation/condition.hpp"

// A controller with every name turned into an index.
namespace engine::animation {

struct Motion {
    float threshold = 0;  // the blend value at which it plays alone
    Ref<AnimationClip> clip;
    float rate = 1;           // passes a second
    std::vector<int> places;  // of the clip's joints among the graph's
};

struct State {
    struct Link {
        int target;
        Condition condition;
    };

    std::string name;
    std::vector<Motion> motions;  // by threshold; none leaves the pose to the layers below
    int blend = -1;               // a parameter
    Condition entry;
    bool held = false;      // left as soon as `entry` fails
    std::vector<int> from;  // the states in which `entry` counts; all when empty
    int then = -1;
    float after = 1;  // passes before `then`
    std::vector<Link> links;
    bool final = false;
    float fade = 0;
    std::vector<Cue> enter, exit;
    std::vector<TimedCue> cues;
};

struct Layer {
    std::vector<State> states;
    int start = 0;
    float weight = 1;
    std::string only;  // the joint at and below which it acts
};

struct Graph {
    struct Address {
        int layer, state;
    };

    explicit Graph(const AnimatorController& controller);
    std::optional<Address> FindState(std::string_view name) const;

    std::vector<Layer> layers;
    List<std::string> parameters;
    std::vector<JointUse> joints;
};

}  // namespace engine::animation
