#pragma once

#include "engine/core/event.hpp"

namespace engine {

namespace detail {
// One action that content wired to an event.
struct Wire {
    Ref<Object> target;
    std::function<void(Object& target, const void* value)> call;
};
void CallWires(std::vector<Wire> wires, const void* value = nullptr);
}  // namespace detail

// An event that content can wire: `opened: [/Dust:Particles.Play, "./Sign:SetActive(false)"]`.
// Wired actions run first, then the listeners added by code; Clear removes only the latter.
// It may carry one value, which goes to the actions that take that type and are written without an argument.
template <class... Value>
class ActionsOf : public Event<Value...> {
public:
    std::vector<detail::Wire> wired;

    explicit operator bool() const { return !wired.empty() || Event<Value...>::operator bool(); }
    void operator()(Value... value) const {
        detail::CallWires(wired, &value...);
        Event<Value...>::operator()(value...);
    }
};
using Actions = ActionsOf<>;

}  // namespace engine
