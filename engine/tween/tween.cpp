/*
 * Keeps the running tweens, moves them on each frame or physics step, and implements the handle
 * through which callers set them up and control them. Custom adds a state to the shared list, and
 * the handle holds only a weak pointer to it. Advance turns elapsed time into a call to Seek.
 * States are marked as killed at any time but leave the list only at the end of a pass, so
 * callbacks can kill and start tweens during one.
 */
#include "engine/tween/tween.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/state.hpp"

namespace engine {

using tween::State;

namespace {

// Lets a tween of a whole number of frames end on its last frame despite rounding.
constexpr double kSlack = 1e-5;

// The owner of the states, in order of creation. A later tween is moved on later in a pass, so its
// value is the one that stays.
std::vector<std::shared_ptr<State>> running;

void Advance(State& state, float seconds) {
    if (state.needsActive && !state.needsActive->IsActive()) return state.Kill();
    // A stopped clock leaves a tween untouched, unless it has neither delay nor duration: that one
    // may still finish.
    if (state.paused || (seconds <= 0 && state.delay + state.duration > 0)) return;
    state.elapsed += seconds;
    // Below zero while the delay lasts, which Seek ignores in a tween that has not begun. The sum
    // is kept as a double so that small steps are not lost in a long run.
    const float time = static_cast<float>(state.elapsed - state.delay + kSlack);
    try {
        state.Seek(time);
    } catch (const std::exception& error) {
        // A tween that throws is reported once and ended, and the rest of the pass goes on.
        Faults::Report(error.what(), state.target.Pointer());
        state.Kill();
    }
}

void AdvanceAll(bool physicsStep) {
    // Tweens that callbacks start wait for the next pass.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // Refers to the state, not to its slot in the list, so it stays valid when a callback
        // starts a tween and the list grows.
        State& state = *running[i];
        if (!state.Alive())
            state.Kill();
        else if (!state.nested && physicsStep == (state.onPhysicsStep && !state.realTime))
            Advance(state, state.realTime ? Time::RealDelta() : Time::Delta());
    }
    std::erase_if(running, [](const auto& state) { return state->killed; });
}

const FrameHook kEachFrame{Phase::Tweens, [] { AdvanceAll(false); }};
const FrameHook kEachStep{Phase::BeforeStep, [] { AdvanceAll(true); }};

}  // namespace

void tween::ForEachOn(Ref<Object> target, const std::function<void(State&)>& visit) {
    if (!target) return;
    const auto object = target.As<GameObject>();
    // Walks the list directly, so `visit` may kill a tween but must not start one.
    for (const auto& state : running) {
        if (!state->Alive()) continue;
        const auto component = object ? state->target.As<Component>() : nullptr;
        if (state->target == target || (component && component->object == object)) visit(*state);
    }
}

template <class F>
Tween Tween::Change(F change) const {
    // Settings on a finished or empty handle are dropped here, and the handle is returned so that
    // calls can be chained.
    if (const auto state = State::Of(*this)) change(*state);
    return *this;
}

Tween Tween::Custom(Ref<Object> target, float seconds, std::function<Motion()> begin) {
    if (!target) throw Fault("a tween's target is empty or destroyed");
    if (!std::isfinite(seconds)) throw Fault("a tween's duration is not finite");
    const auto state = running.emplace_back(std::make_shared<State>());
    state->target = target;
    // `begin` is not called here but at the first Seek past the delay, so settings chained after
    // this call still count.
    state->duration = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    Tween tween;
    tween.state_ = state;
    return tween;
}

Tween Tween::Idle(Ref<Object> owner, float seconds) { return Custom(owner, seconds, nullptr); }

// Starts with no duration, which At extends with each member. Linear, because the ease of a
// sequence bends the clock of all its members.
Tween Tween::Sequence(Ref<Object> owner) { return Idle(owner, 0).Ease(Ease::Linear); }

Tween Tween::At(float seconds, Tween other) const {
    const auto sequence = State::Of(*this), member = State::Of(other);
    // Without a sequence to drive it, the other tween would otherwise run by itself.
    if (!sequence) other.Kill();
    if (!sequence || !member) return *this;
    if (sequence->begin) throw Fault("only a sequence takes further tweens");
    if (member->loops < 0 || member->speedBased) throw Fault("a tween in a sequence needs a fixed length");
    // From now on AdvanceAll passes it over and the sequence alone seeks it.
    member->nested = true;
    // Added at 2 with a delay of 0.5 and a length of 1, it starts at 2.5 and stretches the
    // sequence to 3.5. Both are worked out now, so delay and loops must be set before adding.
    const float start = seconds + member->delay;
    auto& entries = sequence->entries;
    // Goes in after entries with the same start, so members that start together are sought in the
    // order they were added.
    entries.insert(std::ranges::upper_bound(entries, start, {}, &State::Entry::start), {start, member});
    // Without the delay, so a tween added by With counts its own delay from the same moment.
    sequence->lastStart = seconds;
    sequence->duration = std::max(sequence->duration, start + member->Length());
    return *this;
}

Tween Tween::Then(Tween next) const {
    const auto sequence = State::Of(*this);
    // Follows the end of the longest member, not of the one added last: after 5 seconds beside 2,
    // the next starts at 5.
    return At(sequence ? sequence->duration : 0, next);
}

Tween Tween::With(Tween other) const {
    const auto sequence = State::Of(*this);
    return At(sequence ? sequence->lastStart : 0, other);
}

Tween Tween::Wait(float seconds) const {
    const auto sequence = State::Of(*this);
    return sequence ? Then(Idle(sequence->target, seconds)) : *this;
}

Tween Tween::Ease(engine::Ease ease) const {
    return Change([=](State& state) { state.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    return Change([=](State& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count, LoopType type) const {
    return Change([=](State& state) {
        state.loops = type == LoopType::None || count == 0 ? 1 : count;
        state.loopType = type;
    });
}

Tween Tween::SpeedBased() const {
    return Change([](State& state) { state.speedBased = true; });
}

Tween Tween::RealTime(bool real) const {
    return Change([=](State& state) { state.realTime = real; });
}

Tween Tween::OnPhysicsStep() const {
    return Change([](State& state) { state.onPhysicsStep = true; });
}

Tween Tween::On(Moment moment, Callback<> call) const {
    // Holds one call for each moment; a second one replaces the first.
    return Change([&](State& state) { state.calls[static_cast<int>(moment)] = std::move(call); });
}

bool Tween::IsActive() const { return State::Of(*this) != nullptr; }

bool Tween::IsPlaying() const { return IsActive() && !State::Of(*this)->paused; }

Wait Tween::Done() const {
    return While([tween = *this] { return tween.IsActive(); });
}

void Tween::Pause() const {
    Change([](State& state) { state.paused = true; });
}

void Tween::Resume() const {
    Change([](State& state) { state.paused = false; });
}

void Tween::Kill() const {
    Change([](State& state) { state.Kill(); });
}

void Tween::Complete() const {
    Change([](State& state) {
        // A time past any end closes each remaining run, with its Step calls, and then raises
        // Complete. An endless tween has no end to seek and is only killed.
        if (state.loops >= 0) state.Seek(std::numeric_limits<float>::max());
        state.Kill();
    });
}

void Tween::Kill(Ref<Object> target) { tween::ForEachOn(target, &State::Kill); }

void Tween::Pause(Ref<Object> target) {
    tween::ForEachOn(target, [](State& state) { state.paused = true; });
}

void Tween::Resume(Ref<Object> target) {
    tween::ForEachOn(target, [](State& state) { state.paused = false; });
}

bool Tween::IsTweening(Ref<Object> target) {
    bool found = false;
    // A finished member of a sequence stays alive for the next loop, so being alive is not enough
    // to count.
    tween::ForEachOn(target, [&](State& state) { found |= !state.finished; });
    return found;
}

}  // namespace engine
