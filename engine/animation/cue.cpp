/*
 * Turns text such as `Play(3)` into a call that is looked up by name on whatever components an
 * object has when the cue fires. Spelling is checked at reading time against the known classes,
 * and presence on the object at each call. A trailing `?` waives both checks.
 */
#include "engine/animation/cue.hpp"

#include "engine/content/types.hpp"
#include "engine/core/world.hpp"

namespace engine::animation {

using content::Node;

namespace {

// Whether any class that content can name has the action: a cue that no component could ever hear is a slip of the
// pen, found when the clip is read rather than when it plays.
bool AnyClassHas(std::string_view action) {
    // Answers are kept by name, as a miss walks through every type name. The map is never
    // destroyed, so it outlasts other statics.
    static auto& known = *new std::map<std::string, bool, std::less<>>;
    if (const auto found = known.find(action); found != known.end()) return found->second;
    bool has = false;
    for (const std::string& name : content::TypeNames())
        if (const auto* type = content::FindType(name); type && type->FindAction(action)) has = true;
    return known[std::string(action)] = has;
}

}  // namespace

Cue::Cue(const Node& node) : action_(node.AsText()) {
    // The mark goes first, so that `Play(3)?` ends with its bracket when that is checked. What
    // remains splits into `Play` and `3`; the argument is cut out before `action_` is shortened.
    optional_ = action_.ends_with('?');
    if (optional_) action_.pop_back();
    if (const std::size_t open = action_.find('('); open != std::string::npos) {
        if (!action_.ends_with(')')) node.FailExpected("Action or Action(argument)");
        argument_ = Node::Plain(action_.substr(open + 1, action_.size() - open - 2)).At(node.Where());
        action_.resize(open);
    }
    if (!optional_ && !AnyClassHas(action_)) node.Fail(fmt::format("no component has the action '{}'", action_));
}

void Cue::Call(GameObject& object) const {
    bool heard = false;
    // Each component that has the action is called, not just the first. Lookup goes by the runtime
    // type, and components without a type entry are passed over.
    Broadcast(object, [&](Component& component) {
        const content::TypeInfo* type = content::FindType(typeid(component));
        const content::Action* action = type ? type->FindAction(action_) : nullptr;
        if (!action) return;
        heard = true;
        action->call(&component, nullptr, argument_, {.owner = &object});
    });
    if (!heard && !optional_)
        Faults::Report(fmt::format("nothing here has the animation's action '{}'", action_), &object);
}

std::vector<Cue> ReadCues(const Node& node) {
    if (node.IsScalar()) return {Cue(node)};
    return std::vector<Cue>(node.Items().begin(), node.Items().end());
}

std::vector<TimedCue> ReadTimedCues(const Node& node, float length) {
    std::vector<TimedCue> cues;
    // The map sorts by time, so cues come out in rising phase. With length 2, an event at 0.5 gets
    // phase 0.25.
    for (const auto& [time, calls] : content::ReadAs<std::map<float, Node>>(node)) {
        if (time < 0 || time > length) calls.Fail(fmt::format("an event's time must lie between 0 and {}", length));
        for (const Cue& cue : ReadCues(calls)) cues.push_back({time / length, cue});
    }
    return cues;
}

}  // namespace engine::animation
