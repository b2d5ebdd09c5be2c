#pragma once

#include "engine/content/node.hpp"
#include "engine/core/game_object.hpp"

namespace engine::animation {

// A call, by name, of an action of the components on an animator's object: `Step`, `Play(3)`, or `Step?` where it is no
// fault that none has it. An action that no class has at all is refused when the cue is read.
class Cue {
public:
    explicit Cue(const content::Node& node);
    void Call(GameObject& object) const;

private:
    std::string action_;
    content::Node argument_;
    bool optional_ = false;
};

struct TimedCue {
    float phase;  // 0 to 1 through a pass
    Cue cue;
};

// One cue or a list of them.
std::vector<Cue> ReadCues(const content::Node& node);
// A map from times, of which `length` makes a pass, to cues.
std::vector<TimedCue> ReadTimedCues(const content::Node& node, float length);

}  // namespace engine::animation
