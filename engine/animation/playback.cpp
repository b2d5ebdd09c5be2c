/*
 * Plays a graph of layered states on a rig. In each step Advance binds the joints, then lets every
 * layer in turn take its transitions, move its cursor and mix its motion into pose_, so later
 * layers build on earlier ones. The rig is written once at the end. Cues and state events collect
 * in notices_ on the way and run in Deliver, when cursors and pose are settled. Parameters and
 * cursors match the graph by index, which Reset keeps true.
 */
#include "engine/animation/playback.hpp"

namespace engine::animation {
namespace {

// Ends a circle of conditions that all hold.
constexpr int kMaxTransitions = 4;

// An empty list admits every state, the current one included.
bool MayEnter(const State& state, int current) { return state.from.empty() || std::ranges::count(state.from, current); }

}  // namespace

void Playback::Use(const Graph* graph) {
    if (graph == graph_) return;
    // Without a controller the pose stays, and the rig remembers the rest pose for the next one.
    if (graph) rig.Release();
    graph_ = graph;
    // Reset carries over each cursor's joints, which are indices into the old graph, so they must
    // go first.
    cursors_.clear();
    Reset();
}

void Playback::Reset() {
    parameters_.assign(graph_ ? graph_->parameters.size() : 0, {});
    cursors_.resize(graph_ ? graph_->layers.size() : 0);
    for (int layer = 0; layer < cursors_.Count(); ++layer) {
        const Layer& source = graph_->layers[layer];
        // The joints are kept because Bind fills them again only when the rig has searched anew.
        // Weights given through SetWeight return to the graph's own.
        cursors_[layer] = {.state = source.start, .weight = source.weight, .joints = cursors_[layer].joints};
    }
}

void Playback::Leave() {
    // Clearing the flag keeps a second call silent, and makes the next Move repeat the enter
    // calls.
    for (int layer = 0; layer < cursors_.Count(); ++layer)
        if (std::exchange(cursors_[layer].entered, false))
            Notify(StateOf(layer), StateOf(layer).exit, animator_.stateExited);
    Deliver();
}

void Playback::Set(std::string_view name, float value, bool trigger) {
    // Triggers are numbered upwards so that TakeTrigger can tell their order; 0 means none is
    // pending.
    for (int i = 0; i < std::ssize(parameters_); ++i)
        if (graph_->parameters[i] == name) parameters_[i] = {value, trigger ? ++triggerCount_ : 0};
}

float Playback::Get(std::string_view name) const {
    for (int i = 0; i < std::ssize(parameters_); ++i)
        if (graph_->parameters[i] == name) return parameters_[i].value;
    return 0;
}

void Playback::SetWeight(int layer, float weight) { cursors_[layer].weight = weight; }

bool Playback::Start(std::string_view state, float fade) {
    const auto address = graph_ ? graph_->FindState(state) : std::nullopt;
    if (!address) return false;
    // Comes before Enter, because the fade reads its starting pose from the bound joints.
    Bind();
    Enter(address->layer, address->state, fade);
    Deliver();
    return true;
}

Playback::Report Playback::Progress(int layer) const {
    if (!graph_) return {};
    const float passes = static_cast<float>(cursors_[layer].passes);
    // A rate of 2 passes a second gives a length of 0.5 seconds; playback speed is not counted.
    return {StateOf(layer).name, 1 / BlendOf(StateOf(layer)).rate, passes};
}

void Playback::Advance(float seconds, float speed) {
    if (!graph_) return;
    Bind();
    pose_.assign(graph_->joints.size(), {});
    for (int layer = 0; layer < cursors_.Count(); ++layer) {
        // Before the first pose there is nothing to fade from.
        const bool posed = cursors_[layer].place >= 0 || cursors_[layer].fadeLeft > 0;
        // The posed flag is read before this loop because Enter resets the place it depends on.
        for (int i = 0; i < kMaxTransitions; ++i) {
            const int next = NextState(layer);
            if (next < 0) break;
            // A state passed through within this step has not been entered, so it makes neither
            // enter nor exit calls.
            const bool wasEntered = cursors_[layer].entered;
            Enter(layer, next, posed ? graph_->layers[layer].states[next].fade : 0);
            // The exit calls may change the conditions.
            if (wasEntered && std::ranges::any_of(notices_, &Notice::cue)) break;
        }
        Move(layer, seconds, speed);
        Pose(layer);
    }
    // Written before the calls go out, so that they find the joints in this step's pose.
    rig.Write(pose_);
    Deliver();
}

Playback::Blend Playback::BlendOf(const State& state) const {
    // With no motions the rate stays 1, so passes count seconds and the state can still run out.
    if (state.motions.empty()) return {};
    const float value = state.blend < 0 ? 0 : parameters_[state.blend].value;
    // Thresholds must ascend. With 0, 1 and 3 and a value of 2, low is the second motion, high the
    // third, the share 0.5 and the place 1.5. Past the last threshold both are the last motion.
    const Motion* low = &state.motions.front();
    while (low != &state.motions.back() && low[1].threshold <= value) ++low;
    const Motion* high = low == &state.motions.back() ? low : low + 1;
    const float share = low == high ? 0 : InverseLerp(low->threshold, high->threshold, value);
    return {low, high, share, static_cast<float>(low - state.motions.data()) + share,
            Lerp(low->rate, high->rate, share)};
}

void Playback::Bind() {
    // The joint lists depend on which objects were found, so they are rebuilt just when the rig
    // has searched.
    if (!rig.Bind(graph_->joints)) return;
    for (int layer = 0; layer < cursors_.Count(); ++layer) {
        const Layer& source = graph_->layers[layer];
        // When the layer names an object that is not found, no joint counts as under it and the
        // layer moves nothing.
        const Ref<Transform> top = source.only.empty() ? nullptr : rig.Find(source.only);
        std::vector<bool> moved(graph_->joints.size());
        for (const State& state : source.states)
            for (const Motion& motion : state.motions)
                for (int place : motion.places) moved[place] = source.only.empty() || rig.IsUnder(place, top);
        cursors_[layer].joints.clear();
        for (int joint = 0; joint < std::ssize(moved); ++joint)
            if (moved[joint]) cursors_[layer].joints.push_back(joint);
    }
}

// The state that the oldest pending trigger leads to, so that the newest has the last word; -1 when there is none.
int Playback::TakeTrigger(int layer) {
    const auto& states = graph_->layers[layer].states;
    const int current = cursors_[layer].state;
    Parameter* oldest = nullptr;
    int target = -1;
    const auto consider = [&](const Condition& condition, int state) {
        Parameter* trigger = condition.Trigger(parameters_);
        if (!trigger || (oldest && oldest->trigger <= trigger->trigger)) return;
        oldest = trigger;
        target = state;
    };
    // On equal trigger numbers the first one considered stays, so links go before entries and
    // later states before earlier ones.
    for (const State::Link& link : states[current].links) consider(link.condition, link.target);
    for (int state = static_cast<int>(states.size()) - 1; state >= 0 && !states[current].final; --state)
        if (MayEnter(states[state], current)) consider(states[state].entry, state);
    // Taking a trigger clears it, which also lets the loop in NextState end. One that leads
    // nowhere from here stays pending.
    if (oldest) *oldest = {};
    return target;
}

int Playback::NextState(int layer) {
    const auto& states = graph_->layers[layer].states;
    const Cursor& cursor = cursors_[layer];
    const State& current = states[cursor.state];
    while (std::ranges::any_of(parameters_, &Parameter::trigger)) {
        const int triggered = TakeTrigger(layer);
        if (triggered < 0) break;
        // Asking again for the loop that is playing does not restart it.
        const Motion* leader = BlendOf(current).Leader();
        if (triggered != cursor.state || (leader && !leader->clip->Loops())) return triggered;
    }
    // Later states outrank earlier ones: from state 2 only 3 and up can break in by their entry
    // conditions. A final state skips this but still follows its links.
    for (int state = static_cast<int>(states.size()) - 1; state > cursor.state && !current.final; --state)
        if (states[state].entry.Holds(parameters_) && MayEnter(states[state], cursor.state)) return state;
    for (const State::Link& link : current.links)
        if (link.condition.Holds(parameters_)) return link.target;
    // A held state lasts as long as its entry condition; any other ends after its number of
    // passes.
    const bool over = current.held ? !current.entry.Holds(parameters_) : cursor.passes >= current.after;
    return over ? current.then : -1;
}

void Playback::Enter(int layer, int state, float fade) {
    Cursor& cursor = cursors_[layer];
    // Must precede the change of state, since StateOf reads the cursor. The enter calls are left
    // to Move.
    if (cursor.entered) Notify(StateOf(layer), StateOf(layer).exit, animator_.stateExited);
    cursor.state = state;
    cursor.entered = false;
    cursor.passes = 0;
    cursor.place = -1;
    BeginFade(cursor, fade);
}

void Playback::BeginFade(Cursor& cursor, float seconds) {
    cursor.fade = cursor.fadeLeft = seconds;
    // The rig still holds the last pose written, so a fade that interrupts another goes on from
    // what is on screen.
    if (seconds > 0) cursor.fadeFrom = rig.Read();
}

void Playback::Notify(const State& state, const std::vector<Cue>& cues, const Event<std::string>& event) {
    for (const Cue& cue : cues) notices_.push_back({&cue});
    notices_.push_back({nullptr, &event, &state});
}

void Playback::Move(int layer, float seconds, float speed) {
    Cursor& cursor = cursors_[layer];
    const State& state = StateOf(layer);
    if (!std::exchange(cursor.entered, true)) Notify(state, state.enter, animator_.stateEntered);

    // A place that goes from 1 to 1.3 is followed directly; from 1 to 2 it starts a fade.
    const Blend blend = BlendOf(state);
    // A blend value that leaps would make the pose leap.
    if (cursor.place >= 0 && std::abs(blend.place - cursor.place) > 0.45f) BeginFade(cursor, state.fade);
    cursor.place = blend.place;
    // Fades run in plain seconds, whatever the playback speed.
    cursor.fadeLeft -= seconds;

    const double before = cursor.passes;
    cursor.passes += seconds * speed * blend.rate;
    const Motion* leader = blend.Leader();
    const auto raise = [&](const std::vector<TimedCue>& cues) {
        for (const auto& [phase, cue] : cues) {
            // The first time at or after `before` that has this phase: from 2.7 passes, a cue at
            // 0.25 is due at 3.25. The maximum keeps a cue at phase 1 from being due at the very
            // start.
            const double due =
                leader && leader->clip->Loops() ? std::max(0.0, std::ceil(before - phase)) + phase : phase;
            // The end is excluded, so a cue that falls exactly on it waits for the next step and
            // is not raised twice.
            if (before <= due && due < cursor.passes) notices_.push_back({&cue});
        }
    };
    // Only the motion with the larger share raises its clip's cues, so two blended walks do not
    // step twice.
    if (leader) raise(leader->clip->Cues());
    raise(state.cues);
}

void Playback::Pose(int layer) {
    const Cursor& cursor = cursors_[layer];
    const Blend blend = BlendOf(StateOf(layer));
    const auto sample = [&](const Motion& motion, std::vector<JointPose>& into) {
        // At 2.25 passes a loop is at 0.25; a clip that does not loop stays at its end.
        const double phase =
            motion.clip->Loops() ? cursor.passes - std::floor(cursor.passes) : std::min(cursor.passes, 1.0);
        motion.clip->Sample(static_cast<float>(phase), motion.places, into);
    };
    if (blend.low) {
        std::vector<JointPose>& own = layer == 0 ? pose_ : (layerPose_ = pose_);
        // Sampled before low, because on layer 0 `own` is pose_ itself and the copy must not
        // contain low's result.
        if (blend.share > 0) sample(*blend.high, blendPose_ = pose_);
        sample(*blend.low, own);
        if (blend.share > 0)
            for (int joint : cursor.joints) own[joint] = Mix(own[joint], blendPose_[joint], blend.share);
        if (layer > 0)
            for (int joint : cursor.joints) pose_[joint] = Mix(pose_[joint], own[joint], cursor.weight);
    }
    if (cursor.fadeLeft <= 0) return;
    // The old pose's share falls from 1 to 0: with 0.1 of 0.2 seconds left it is one half.
    const float old = SmoothStep(0, 1, cursor.fadeLeft / cursor.fade);
    for (int joint : cursor.joints) pose_[joint] = Mix(pose_[joint], cursor.fadeFrom[joint], old);
}

void Playback::Deliver() {
    // The list is emptied before the first call, so a call that starts another state delivers only
    // its own notices.
    for (const Notice& notice : std::exchange(notices_, {})) {
        if (notice.cue)
            notice.cue->Call(*animator_.object);
        else
            (*notice.event)(notice.state->name);
    }
}

}  // namespace engine::animation
