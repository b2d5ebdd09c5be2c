/*
 * Plays a cut-scene by carrying time forward and applying whatever lies between the old time and
 * the new. OnUpdate works out the new time, and AdvanceTo places the moving targets, switches the
 * shown objects and then calls the cues. Those calls may stop or restart the same timeline, so
 * run_ changes on each Play and Halt, and AdvanceTo compares it to know when to give up.
 */
#include "engine/timeline/timeline.hpp"

#include "engine/camera/virtual_camera.hpp"
#include "engine/content/declare.hpp"
#include "engine/core/time.hpp"

namespace engine {

RECORD(Timeline::Show, object, from, to, stay);
RECORD(Timeline::Key, time, at, rotate, scale, fov, ease);
RECORD(Timeline::Movement, target, keys);
RECORD(Timeline::Cue, time, call);

namespace {

struct Knot {
    float time;
    Vec3 value;
    std::optional<Ease> ease;
};

// The pace at which the curve passes a knot: none at its ends or where it turns back, and never enough to overshoot.
Vec3 Pace(const List<Knot>& knots, int i) {
    if (i == 0 || i == knots.Count() - 1) return kZero;
    const auto slope = [&](int from) {
        // The lower limit keeps two knots at the same time from dividing by zero.
        return (knots[from + 1].value - knots[from].value) / std::max(knots[from + 1].time - knots[from].time, 1e-4f);
    };
    const Vec3 in = slope(i - 1), out = slope(i);
    Vec3 pace;
    // The harmonic mean stays near the gentler slope: 1 before and 3 after give 2 * 1 * 3 / 4 =
    // 1.5.
    for (int axis = 0; axis < 3; ++axis)
        if (in[axis] * out[axis] > 0) pace[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    return pace;
}

// Keys that leave the channel out are skipped, so each value runs between its own knots. A single
// number such as `fov` is spread over a Vec3 so that one routine serves all channels.
template <class V>
std::optional<Vec3> Sample(const List<Timeline::Key>& keys, std::optional<V> Timeline::Key::* channel, float time) {
    List<Knot> knots;
    for (const auto& key : keys)
        if (key.*channel) knots.Add({key.time, Vec3(*(key.*channel)), key.ease});
    if (knots.empty()) return std::nullopt;
    // The first knot later than `time`, which relies on keys in order of time. The span below is
    // therefore above zero even when knots share a time.
    const int next = static_cast<int>(std::ranges::upper_bound(knots, time, {}, &Knot::time) - knots.begin());
    if (next == 0) return knots.front().value;
    if (next == knots.Count()) return knots.back().value;

    const Knot &from = knots[next - 1], &to = knots[next];
    const float span = to.time - from.time, t = (time - from.time) / span, u = 1 - t;
    if (to.ease) return glm::mix(from.value, to.value, Eased(*to.ease, t));
    // A cubic Hermite curve. With no pace at either end, a way from 0 to 10 has reached 1.5625 at
    // a quarter of the time.
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
           (Pace(knots, next - 1) * u - Pace(knots, next) * t) * (t * u * span);
}

// A channel that no key sets yields nothing, and that part of the target is left alone.
void Place(const Timeline::Movement& move, float time) {
    using Key = Timeline::Key;
    if (const auto at = Sample(move.keys, &Key::at, time)) move.target->SetLocalPosition(*at);
    if (const auto angles = Sample(move.keys, &Key::rotate, time)) move.target->SetLocalEulerAngles(*angles);
    if (const auto scale = Sample(move.keys, &Key::scale, time)) move.target->SetLocalScale(*scale);
    if (const auto fov = Sample(move.keys, &Key::fov, time)) move.target->Get<VirtualCamera>()->fieldOfView = fov->x;
}

}  // namespace

// A show without an end counts only by its start, so it does not lengthen the timeline.
float Timeline::Duration() const {
    if (length > 0) return length;
    float last = 0;
    for (const Show& show : shows) last = std::max(last, show.to.value_or(show.from));
    for (const Movement& move : moves)
        if (!move.keys.empty()) last = std::max(last, move.keys.back().time);
    for (const Cue& cue : cues) last = std::max(last, cue.time);
    return last;
}

void Timeline::OnEnable() {
    if (playOnEnable) Play();
}

void Timeline::OnDisable() {
    if (playing_) Halt();
}

void Timeline::Play() {
    playing_ = true;
    paused_ = false;
    // Below zero, so that the first step sets each shown object and also catches cues at time 0.
    time_ = -1;
    ++run_;
}

void Timeline::Stop() {
    if (!playing_) return;
    Halt();
    // Called after Halt, so a handler may start the timeline again without being undone.
    stopped();
}

void Timeline::Skip() {
    // If a cue on the way has already stopped or restarted the timeline, it must not be stopped
    // here too.
    if (playing_ && AdvanceTo(Duration())) Stop();
}

void Timeline::Halt() {
    playing_ = false;
    ++run_;
    for (const Show& show : shows) {
        // One show with `stay` is enough to leave the object active, whatever its other shows say.
        const auto keeps = [&](const Show& other) { return other.stay && other.object == show.object; };
        if (show.object && std::ranges::none_of(shows, keeps)) show.object->SetActive(false);
    }
}

void Timeline::OnUpdate() {
    if (!IsPlaying()) return;
    const float duration = Duration();
    const float time = Elapsed() + std::max(speed, 0.0f) * (realTime ? Time::RealDelta() : Time::Delta());
    // The step is cut off at the end, so the last poses and cues are handled before it stops or
    // loops.
    if (!AdvanceTo(std::min(time, duration)) || time < duration) return;
    if (!loop || duration <= 0) return Stop();
    // Starting below zero again lets the next round repeat its shows and the cues at time 0.
    time_ = -1;
    AdvanceTo(Wrap(time, duration));
}

// False when something that it called has stopped or restarted the timeline.
bool Timeline::AdvanceTo(float time) {
    const float before = std::exchange(time_, time);
    const int run = run_;
    // The step that passes the last key is still placed, so the target lands on its final value.
    // With a last key at 4, the step from 3.9 to 4.1 counts and the one after it does not.
    for (const Movement& move : moves)
        if (move.target && !move.keys.empty() && time >= move.keys.front().time && before < move.keys.back().time)
            Guard(this, [&] { Place(move, time); });

    // One object may have several shows, and is switched only when they say something new.
    const auto shown = [this](Ref<GameObject> object, float when) {
        return std::ranges::any_of(shows, [&](const Show& show) {
            return show.object == object && when >= show.from && (show.stay || !show.to || when < *show.to);
        });
    };
    for (const Show& show : shows) {
        const bool now = shown(show.object, time);
        // The run is checked each time, because switching an object can itself stop or restart
        // this timeline.
        if (run == run_ && show.object && (before < 0 || now != shown(show.object, before)))
            show.object->SetActive(now);
    }

    List<const Cue*> due;
    // The old time is left out and the new one included, so steps that meet at exactly 2 seconds
    // call a cue there once.
    for (const Cue& cue : cues)
        if (before < cue.time && cue.time <= time) due.Add(&cue);
    // Cues at the same time keep the order in which they are listed.
    std::ranges::stable_sort(due, {}, &Cue::time);
    for (const Cue* cue : due)
        if (run == run_) cue->call();
    return run == run_;
}

COMPONENT(Timeline, Component, FIELDS(length, speed, playOnEnable, loop, realTime, shows, moves, cues, stopped),
          ACTIONS(Play, Stop, Skip, Pause, Resume));

}  // namespace engine
