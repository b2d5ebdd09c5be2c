/*
 * Keeps the delayed and repeating calls of all components in one shared queue, and the flags that
 * tell the lifecycle which per-frame calls a component needs. Schedule appends to the queue,
 * cancelling only empties entries, and RunDueInvocations calls what is due and then sweeps out the
 * empty ones.
 */
#include "engine/core/component.hpp"

#include <deque>

#include "engine/content/types.hpp"
#include "engine/core/lifecycle.hpp"

namespace engine {

using detail::clock;
using detail::Lifecycle;

namespace {

struct Invocation {
    Callback<> call;  // empty once done or cancelled
    double due;
    float interval;
};

std::deque<Invocation> invocations;

}  // namespace

Component::~Component() = default;

std::string Component::Describe() const {
    return fmt::format("{}:{}", object ? object->Path() : "", content::TypeName(typeid(*this)));
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Lifecycle::RefreshEnabled(*this);
}

// Reaching one of these proves that it is not overridden, so the component leaves that list.
void Component::OnFixedUpdate() { wanted_ &= ~(1 << Lifecycle::kFixedUpdate); }
// An override that called this would clear the bit too, and so lose its own updates.
void Component::OnUpdate() { wanted_ &= ~(1 << Lifecycle::kUpdate); }
void Component::OnLateUpdate() { wanted_ &= ~(1 << Lifecycle::kLateUpdate); }

void Component::Schedule(Callback<> call, float delay, float interval) {
    invocations.push_back({std::move(call), clock.now + delay, interval});
}

void Component::CancelInvoke() {
    for (Invocation& invocation : invocations)
        if (invocation.call.BelongsTo(this)) invocation.call = nullptr;
}

// Lambdas carry an empty method id, so only the CancelInvoke without a method reaches them.
void Component::Cancel(detail::MethodId method) {
    for (Invocation& invocation : invocations)
        if (invocation.call.BelongsTo(this) && invocation.call.Method() == method) invocation.call = nullptr;
}

// A single call is emptied before it runs, so it no longer counts from within itself.
bool Component::IsInvoking() const {
    return std::ranges::any_of(invocations, [this](const Invocation& known) { return known.call.BelongsTo(this); });
}

bool Component::IsScheduled(detail::MethodId method) const {
    return std::ranges::any_of(invocations, [&](const Invocation& known) {
        return known.call.BelongsTo(this) && known.call.Method() == method;
    });
}

void detail::RunDueInvocations() {
    // The count is taken up front, so calls scheduled by a running call wait for the next pass.
    // Nothing is erased inside the loop, which keeps the indices valid.
    for (std::size_t i = 0, count = invocations.size(); i < count; ++i) {
        Invocation& invocation = invocations[i];
        if (!Clock::Reached(clock.now, invocation.due)) continue;
        // Runs from a copy, and the entry is updated before the call, so that a call which cancels
        // itself stays cancelled.
        const Callback<> call = invocation.call;
        // Counting from the due time avoids drift: due 2.0 with interval 0.5, run at 2.01, is next
        // due at 2.5. Run late at 3.1 it is next due at 3.1001, so missed repeats are not made up.
        if (invocation.interval > 0)
            invocation.due = std::max(invocation.due + invocation.interval, clock.now + 0.0001);
        else
            invocation.call = nullptr;
        call();
    }
    // This also drops calls whose owner has died, as their callbacks test false.
    std::erase_if(invocations, [](const Invocation& invocation) { return !invocation.call; });
}

}  // namespace engine
