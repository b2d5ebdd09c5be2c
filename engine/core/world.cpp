/*
 * Drives one frame: the clock moves first, then phase hooks, physics steps, per-frame component
 * calls and routines run in the fixed order that Step spells out. A FrameHook files a function
 * under its phase, and RunPhase calls that phase's functions by rising order number. Pause, focus
 * and quit notices come from outside the frame and go straight to the components of active
 * objects.
 */
#include "engine/core/world.hpp"

#include <array>
#include <map>

#include "engine/core/lifecycle.hpp"

namespace engine {

using detail::clock;
using detail::Lifecycle;

namespace {

// After a stall the game slows down; catching up would stall it again.
constexpr float kLongestFrame = 0.1f;

std::multimap<int, std::function<void()>>& Hooks(Phase phase) {
    // A local static is built on first use, so a FrameHook at namespace scope in another source
    // file can register whatever the order of static initialisation.
    static std::array<std::multimap<int, std::function<void()>>, static_cast<int>(Phase::Count)> hooks;
    return hooks[static_cast<int>(phase)];
}

void RunPhase(Phase phase) {
    for (const auto& [order, run] : Hooks(phase)) Guard(nullptr, run);
}

void AdvanceClock(float realSeconds) {
    ++clock.frame;
    clock.realDelta = realSeconds;
    clock.realNow += realSeconds;
    // Only game time is capped: at scale 1, a stall of 0.5 s moves `realNow` by 0.5 and `now` by
    // 0.1.
    clock.delta = std::min(realSeconds, kLongestFrame) * clock.scale;
    clock.now += clock.delta;
}

void RunPhysicsSteps() {
    // A frame may hold no step or several. If both clocks start level and `fixedDelta` is 0.02, a
    // frame of 0.05 runs two steps and leaves 0.01 over for the next frame.
    while (detail::Clock::Reached(clock.now, clock.fixedNow + clock.fixedDelta)) {
        clock.fixedNow += clock.fixedDelta;
        clock.inStep = true;
        RunPhase(Phase::BeforeStep);
        Lifecycle::RunPerFrame(Lifecycle::kFixedUpdate);
        RunPhase(Phase::Simulation);
        detail::ResumeRoutines(Wait::Kind::PhysicsStep);
        RunPhase(Phase::AfterStep);
        clock.inStep = false;
    }
}

void TellAll(const std::function<void(Component&)>& call) {
    for (const auto& transform : FindAll<Transform>())
        if (transform->IsActive()) Broadcast(*transform->object, call);
}

}  // namespace

FrameHook::FrameHook(Phase phase, std::function<void()> run, int order) { Hooks(phase).emplace(order, std::move(run)); }

void World::Step(float realSeconds) {
    AdvanceClock(realSeconds);
    RunPhase(Phase::Input);
    Lifecycle::RunStarts();
    RunPhysicsSteps();
    RunPhase(Phase::BeforeUpdate);
    Lifecycle::RunPerFrame(Lifecycle::kUpdate);
    detail::RunDueInvocations();
    detail::ResumeFrameRoutines();
    for (Phase phase : {Phase::Navigation, Phase::Tweens, Phase::Animation}) RunPhase(phase);
    Lifecycle::RunPerFrame(Lifecycle::kLateUpdate);
    for (Phase phase : {Phase::Cameras, Phase::Effects, Phase::Audio, Phase::Draw}) RunPhase(phase);
    detail::ResumeRoutines(Wait::Kind::EndOfFrame);
    Lifecycle::RunDestruction();
    detail::DropEndedRoutines();
    detail::ApplySceneRequests();
    RunPhase(Phase::Commit);
}

void World::NotifyPause(bool paused) {
    TellAll([paused](Component& component) { component.OnApplicationPause(paused); });
    // A paused application may never run another frame.
    if (paused) RunPhase(Phase::Commit);
}

void World::NotifyFocus(bool focused) {
    TellAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::Quit() {
    // Comes first, while the scene still stands, so that handlers can still reach other objects;
    // Commit comes last, to take in what they and the destruction left.
    TellAll(&Component::OnApplicationQuit);
    Lifecycle::DestroyScene(true);
    detail::ForgetScene();
    RunPhase(Phase::Commit);
}

}  // namespace engine
