/*
 * Puts a tween at a given time of its run, forwards or backwards. Seek begins the tween once,
 * closes the runs that time has passed, then shows the run in progress. Show eases and applies the
 * value and hands the eased time to a sequence's entries, which are sought in turn. A callback may
 * kill the tween midway, so Alive is asked again along the way.
 */
#include "engine/tween/state.hpp"

#include <limits>
#include <ranges>

namespace engine::tween {

std::shared_ptr<State> State::Of(const Tween& tween) {
    auto state = tween.state_.lock();
    return state && state->Alive() ? state : nullptr;
}

float State::Length() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : (duration + rest) * loops - rest;
}

void State::Kill() {
    killed = true;
    for (const Entry& entry : entries) entry.state->Kill();
}

void State::Begin() {
    begun_ = true;
    if (begin) {
        Tween::Motion motion = begin();
        apply_ = std::move(motion.apply);
        // Until here `duration` holds the speed: 12 metres at 4 a second become 3 seconds. Seek
        // must not read the duration before this.
        if (speedBased) duration = duration > 0 ? motion.length / duration : 0;
    }
    Raise(Tween::Moment::Start);
}

void State::Seek(float time) {
    if (!Alive() || (time < 0 && !begun_)) return;
    if (!begun_) Begin();
    if (time < 0) {
        runsDone_ = 0;
        finished = false;
        Show(0, -1);
        return;
    }

    // A run counts as done when its motion ends, before its rest: with duration 2 and rest 0.5,
    // time 2 gives 2.5 / 2.5 = 1 run, and its end value holds until 2.5.
    const float period = duration + rest;
    const bool over = time >= Length();
    if (over && finished) return;
    finished = over;
    // An endless tween of no length makes one run a frame.
    const int runs = over ? loops : period > 0 ? static_cast<int>((time + rest) / period) : runsDone_ + 1;
    // Going back lowers the count, so those runs are played again on the way forward.
    runsDone_ = std::min(runsDone_, runs);
    while (runsDone_ < runs && Alive()) {
        Show(runsDone_++, 1);
        if (Alive()) Raise(Tween::Moment::Step);
        if (runsDone_ != loops && loopType != LoopType::PingPong) SeekEntries(-1);
    }
    if (const float into = time - runs * period; !over && duration > 0 && into >= 0) Show(runs, into / duration);
    if (Alive()) Raise(Tween::Moment::Update);
    if (!over || !Alive()) return;
    // Over before it says so: the listener may well ask, or start the next one.
    if (!nested) Kill();
    Raise(Tween::Moment::Complete);
}

void State::Show(int run, float fraction) {
    if (!Alive()) return;
    const bool back = loopType == LoopType::PingPong && run % 2 == 1;
    const float t = Eased(ease, back ? 1 - fraction : fraction);
    if (apply_) apply_(loopType == LoopType::Incremental ? run + t : t);
    SeekEntries(fraction < 0 ? -1 : Clamp01(t) * duration);
}

void State::SeekEntries(float time) {
    const bool forward = time >= playhead_;
    playhead_ = time;
    if (!forward) {
        // Last entry first, so that where two entries drive one value the earlier one writes last
        // and its start value stands.
        for (const Entry& entry : entries | std::views::reverse)
            if (time < entry.start + entry.state->Length()) entry.state->Seek(time - entry.start);
        return;
    }
    // By index, since a call may add entries. At the very end no rounding may leave one short of its own end.
    for (std::size_t i = 0; i < entries.size() && Alive() && entries[i].start <= time; ++i) {
        // A copy, since a call that adds entries may move the vector's storage.
        const Entry entry = entries[i];
        entry.state->Seek(time >= entry.start + entry.state->Length() ? entry.state->Length() : time - entry.start);
    }
}

}  // namespace engine::tween
