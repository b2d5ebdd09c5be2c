/*
 * Compiles a controller's content into layers of states that refer to each other, to parameters
 * and to joints by index. The controller's own states become layer 0, and the entries of `layers`
 * follow. A LayerReader handles each in turn, and all of them add to the graph's one list of
 * parameters and one of joints, so a name means the same index in every layer. State names, in
 * contrast, are resolved within their own layer.
 */
#include "engine/animation/graph.hpp"

#include "engine/content/declare.hpp"

namespace engine::animation {
namespace {

using content::Node;
using content::ReadAs;

// One entry of a state's `clips`; its speed is multiplied by that of the state.
struct MotionText {
    Node clip;
    float speed = 1;
};
RECORD(MotionText, clip, speed);

// A state as written. Names and conditions stay nodes until ReadState can resolve them, and faults
// can then point at their place.
struct StateText {
    Node clip, clips, on, during, from, then, to, enter, exit, events;
    std::string blend;
    float speed = 1, after = 1;
    std::optional<float> fade;
    bool final = false;
};
RECORD(StateText, clip, clips, blend, speed, on, during, from, then, after, to, final, fade, enter, exit, events);

struct LayerText {
    Node states;
    std::string start, only;
    float weight = 1;
};
RECORD(LayerText, states, start, only, weight);

// Gathers the names of all states before reading any, so that a state may refer to one written
// after it. It keeps a reference to the text, which must outlive it.
class LayerReader {
public:
    LayerReader(Graph& graph, const LayerText& text, float fade) : graph_(graph), text_(text), fade_(fade) {
        for (const auto& entry : text.states.Entries()) names_.Add(entry.key);
        if (names_.empty()) throw Fault("an animator's layer needs states");
    }

    Layer Read() {
        Layer layer{.weight = text_.weight, .only = text_.only};
        // Settled before the states are read, because held ones return to it by default.
        if (!text_.start.empty()) layer.start = IndexOf(text_.start, text_.states);
        for (const auto& [name, node] : text_.states.Entries())
            layer.states.push_back(ReadState(name, node, layer.start));
        return layer;
    }

private:
    int IndexOf(const std::string& state, const Node& where) const {
        if (!names_.Contains(state)) where.FailUnknown("state", state, names_);
        return names_.IndexOf(state);
    }

    State ReadState(const std::string& name, const Node& node, int start) {
        const auto text = ReadAs<StateText>(node);
        if (!text.on.IsNull() && !text.during.IsNull()) node.Fail("a state takes either 'on' or 'during'");
        // True when just one of the two is given.
        if (text.blend.empty() != text.clips.IsNull()) node.Fail("'blend' and 'clips' go together");
        State state{.name = name, .held = !text.during.IsNull(), .after = text.after, .final = text.final};
        state.entry = Condition(state.held ? text.during : text.on, graph_.parameters);
        // A held state without `then` goes back to the layer's start; for others, -1 means that
        // nothing follows.
        state.then = !text.then.IsNull() ? IndexOf(text.then.AsText(), text.then) : state.held ? start : -1;
        for (const Node& source : text.from.IsScalar() ? std::vector{text.from} : text.from.Items())
            state.from.push_back(IndexOf(source.AsText(), source));
        for (const auto& [target, condition] : text.to.Entries())
            state.links.push_back({IndexOf(target, condition), Condition(condition, graph_.parameters)});
        state.fade = text.fade.value_or(fade_);
        state.enter = ReadCues(text.enter);
        state.exit = ReadCues(text.exit);
        // With a length of 1, times here are shares of a pass, whereas a clip's own events are in
        // the clip's seconds.
        state.cues = ReadTimedCues(text.events, 1);

        if (!text.blend.empty()) {
            // Reading the clips through a map leaves the motions sorted by threshold.
            state.blend = Declare(graph_.parameters, text.blend);
            for (const auto& [threshold, motion] : ReadAs<std::map<float, MotionText>>(text.clips))
                state.motions.push_back(ReadMotion(motion.clip, motion.speed * text.speed, threshold));
        } else if (text.clip.IsNull()) {
            // Without a clip, the state's name serves as one: `Walk` plays `Clips/Walk`. The word
            // `none` leaves the motions empty.
            state.motions.push_back(ReadMotion(Node::Text(name).At(node.Where()), text.speed, 0));
        } else if (!text.clip.IsScalar() || text.clip.AsText() != "none") {
            state.motions.push_back(ReadMotion(text.clip, text.speed, 0));
        }
        return state;
    }

    Motion ReadMotion(const Node& node, float speed, float threshold) {
        if (!(speed > 0)) node.Fail("a clip's speed must be above 0");
        Motion motion{threshold, ReadClip(node)};
        // At speed 2, a clip of 0.5 seconds makes 4 passes a second.
        motion.rate = speed / motion.clip->length;
        for (const JointUse& joint : motion.clip->Joints()) {
            // Clips that share a joint share its entry, which gathers the channels of them all.
            // New joints go at the end, so the places already handed out stay valid. The order of
            // `places` is that of the clip's Joints(), as Sample expects.
            auto known = std::ranges::find(graph_.joints, joint.name, &JointUse::name);
            if (known == graph_.joints.end()) known = graph_.joints.insert(known, joint);
            known->channels |= joint.channels;
            motion.places.push_back(static_cast<int>(known - graph_.joints.begin()));
        }
        return motion;
    }

    Graph& graph_;
    const LayerText& text_;
    float fade_;
    List<std::string> names_;
};

}  // namespace

Graph::Graph(const AnimatorController& controller) {
    auto texts = ReadAs<std::vector<LayerText>>(controller.layers);
    texts.insert(texts.begin(), {controller.states, controller.start});
    for (const LayerText& text : texts) layers.push_back(LayerReader(*this, text, controller.fade).Read());
}

// Where layers share a state name, the lowest layer wins.
std::optional<Graph::Address> Graph::FindState(std::string_view name) const {
    for (int layer = 0; layer < std::ssize(layers); ++layer)
        for (int state = 0; state < std::ssize(layers[layer].states); ++state)
            if (layers[layer].states[state].name == name) return Address{layer, state};
    return std::nullopt;
}

}  // namespace engine::animation
