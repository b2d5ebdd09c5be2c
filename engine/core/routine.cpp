/*
 * Runs coroutines on behalf of components. Run wraps a Routine in a RunningRoutine, lists it and
 * resumes it at once, so the body reaches its first wait before Run returns. Later passes over the
 * list resume whatever is due, and each Resume notes the new wait and the current frame. Stopping
 * only marks a routine: its coroutine frame lives until DropEndedRoutines, so a routine may stop
 * itself while it executes.
 */
#include "engine/core/routine.hpp"

#include "engine/core/lifecycle.hpp"
#include "engine/core/log.hpp"

namespace engine {

Wait NextFrame() { return {}; }
Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait PhysicsStep() { return {Wait::Kind::PhysicsStep}; }
Wait Until(std::function<bool()> condition) { return {Wait::Kind::Until, 0, std::move(condition)}; }
Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.frame_ = std::coroutine_handle<promise_type>::from_promise(*this);
    return routine;
}

std::suspend_always Routine::promise_type::yield_value(Wait next) {
    wait = std::move(next);
    return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine next) {
    // The wait that remains if the yielded routine is empty: Step then has nothing to run inside
    // and stops here for a frame.
    wait = NextFrame();
    inner = std::move(next);
    return {};
}

std::suspend_always Routine::promise_type::yield_value(RoutineHandle other) {
    // The lambda keeps a weak handle, so waiting does not prolong the life of the other routine.
    return yield_value(While([other] { return other.IsRunning(); }));
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Takes the old frame out first; it is destroyed on return, when this object already holds the
    // new one.
    const Routine former(std::move(*this));
    frame_ = std::exchange(other.frame_, nullptr);
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

// Runs the innermost routine first. While that still waits, the outer one stays suspended; once it
// ends, the outer one resumes within the same call, so finishing an inner routine costs no extra
// frame.
bool Routine::Step() {
    if (!frame_ || frame_.done()) return false;
    promise_type& promise = frame_.promise();
    do {
        if (promise.inner.Step()) return true;
        promise.inner = {};
        frame_.resume();
        // The promise stored the exception inside the coroutine; it is thrown again here to reach
        // the caller, through each enclosing Step.
        if (promise.error) std::rethrow_exception(promise.error);
    } while (promise.inner.frame_);
    return !frame_.done();
}

const Wait& Routine::Current() const {
    if (!frame_) throw Fault("an empty routine waits for nothing");
    const promise_type& promise = frame_.promise();
    return promise.inner.frame_ ? promise.inner.Current() : promise.wait;
}

namespace detail {

struct RunningRoutine {
    RunningRoutine(Component& component, Routine body)
        : owner(component), epoch(component.routineEpoch_), routine(std::move(body)) {}

    // An ended flag, a destroyed owner or a newer epoch on the owner each stop the routine.
    bool IsRunning() const { return !ended && owner && owner->routineEpoch_ == epoch; }

    void Resume() {
        bool waits = false;
        Guard(owner.Pointer(), [&] { waits = routine.Step(); });
        // Also covers a Step that threw, as waits was never set. A Stop made during the Step keeps
        // its effect, since ended is never cleared here.
        if (!waits) ended = true;
        if (ended) return;
        const Wait& wait = routine.Current();
        kind = wait.kind;
        // Counted from the moment of resuming: Seconds(2) at game time 10 is due at 12.
        due = (kind == Wait::Kind::RealSeconds ? clock.realNow : clock.now) + wait.seconds;
        frame = clock.frame;
    }

    bool IsDueThisFrame() {
        // A routine that already ran this frame waits for the next, even if its new wait would be
        // over at once. EndOfFrame and PhysicsStep fall to the default, because ResumeRoutines
        // handles them.
        if (frame == clock.frame) return false;
        switch (kind) {
            case Wait::Kind::NextFrame: return true;
            case Wait::Kind::Seconds: return Clock::Reached(clock.now, due);
            case Wait::Kind::RealSeconds: return Clock::Reached(clock.realNow, due);
            case Wait::Kind::Until: return ConditionHolds();
            default: return false;
        }
    }

    bool ConditionHolds() {
        std::optional<bool> holds;
        Guard(owner.Pointer(), [&] { holds = routine.Current().condition(); });
        if (!holds) ended = true;
        // The condition may itself have stopped the routine or destroyed its owner.
        return holds.value_or(false) && IsRunning();
    }

    Ref<Component> owner;
    std::uint32_t epoch;
    Routine routine;
    bool ended = false;
    Wait::Kind kind = Wait::Kind::NextFrame;
    double due = 0;
    std::int64_t frame = 0;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> routines;

// Routines that start meanwhile are left for the next pass.
template <class F>
void ResumeWhere(F isDue) {
    // Goes by index because a resumed routine may call Run and make the vector reallocate. The
    // RunningRoutine itself stays put behind its shared_ptr.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (RunningRoutine& running = *routines[i]; running.IsRunning() && isDue(running)) running.Resume();
}

}  // namespace

void ResumeFrameRoutines() {
    ResumeWhere([](RunningRoutine& running) { return running.IsDueThisFrame(); });
}

// Ignores the frame stamp, so a routine can resume in several physics steps of one frame.
void ResumeRoutines(Wait::Kind kind) {
    ResumeWhere([kind](RunningRoutine& running) { return running.kind == kind; });
}

void DropEndedRoutines() {
    // Freed only once the list is whole again, since a routine's locals may run code as they go.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& running : routines)
        if (!running->IsRunning()) ended.push_back(std::move(running));
    std::erase(routines, nullptr);
}

}  // namespace detail

bool RoutineHandle::IsRunning() const {
    const auto running = running_.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto running = running_.lock()) running->ended = true;
}

RoutineHandle Component::Run(Routine routine) {
    if (!IsActive()) {
        Log::Warning("{}: a routine cannot run on an inactive object", Describe());
        return {};
    }
    const auto running = std::make_shared<detail::RunningRoutine>(*this, std::move(routine));
    detail::routines.push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

// Routines started earlier carry the old number and count as ended; those run afterwards take the
// new one.
void Component::StopAllRoutines() { ++routineEpoch_; }

}  // namespace engine
