#pragma once

#include <functional>

#include "engine/core/component.hpp"

// The frame, for the application and the engine's systems. Game code has no need of it.
namespace engine {

// Where in a frame a system runs, in this order.
enum class Phase {
    Input,       // before pending starts; also where outside services deliver their callbacks
    BeforeStep,  // each physics step, before the fixed updates
    Simulation,  // each physics step, after them: simulate, then report contacts
    AfterStep,   // each physics step, after the routines that waited for it
    BeforeUpdate,
    Navigation,  // after updates, invocations and routines
    Tweens,
    Animation,
    Cameras,  // after late updates
    Effects,
    Audio,
    Draw,
    Commit,  // last: after end-of-frame routines, destruction and a scene change
    Count
};

// Joins a system to every frame: `const FrameHook kHook{Phase::Tweens, StepTweens};` at namespace scope.
struct FrameHook {
    FrameHook(Phase phase, std::function<void()> run, int order = 0);
};

namespace World {
void Step(float realSeconds);
void NotifyPause(bool paused);
void NotifyFocus(bool focused);
// Tells every component, disables and destroys everything, and runs Phase::Commit once more.
void Quit();
int ObjectCount();
}  // namespace World

// Calls every created component of an object, disabled ones included, each under its own guard.
void Broadcast(GameObject& object, const std::function<void(Component&)>& call);

// The components that a system serves, in the order they joined: add in OnEnable, remove in OnDisable. Both are cheap,
// and safe during ForEach.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (walking_ == 0 && gaps_ > members_.size() / 2) CloseGaps();
        if (places_.try_emplace(&member, members_.size()).second) members_.push_back(&member);
    }
    void Remove(T& member) {
        const auto place = places_.extract(&member);
        if (!place) return;
        members_[place.mapped()] = nullptr;
        ++gaps_;
    }
    bool Empty() const { return places_.empty(); }

    // Members that join meanwhile wait for the next walk. A fault ends only that member's turn.
    template <class F>
    void ForEach(F&& visit) {
        if (walking_ == 0 && gaps_ > 0) CloseGaps();
        ++walking_;
        for (std::size_t i = 0, count = members_.size(); i < count; ++i)
            if (T* member = members_[i]) Guard(member, [&] { visit(*member); });
        --walking_;
    }

private:
    void CloseGaps() {
        std::erase(members_, nullptr);
        for (std::size_t i = 0; i < members_.size(); ++i) places_[members_[i]] = i;
        gaps_ = 0;
    }

    std::vector<T*> members_;
    std::unordered_map<const T*, std::size_t> places_;
    std::size_t gaps_ = 0;
    int walking_ = 0;
};

}  // namespace engine
