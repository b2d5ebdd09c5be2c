#pragma once

#include "engine/core/event.hpp"

namespace engine {

// An event that content can wire: `opened: [/Dust:Particles.Play, "./Sign:SetActive(false)"]`.
// Wired actions run first, then the listeners added by code; Clear removes only the latter.
class Actions : public Event<> {
public:
    struct Wire {
        Ref<Object> target;
        std::function<void(Object&)> call;
    };
    std::vector<Wire> wired;

    explicit operator bool() const { return !wired.empty() || Event::operator bool(); }
    void operator()() const;
};

}  // namespace engine
