#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

namespace detail {

// A member pointer as a comparable value.
struct MethodId {
    std::array<std::uintptr_t, 2> bits{};

    MethodId() = default;
    template <class F>
    explicit MethodId([[maybe_unused]] const F& method) {
        if constexpr (std::is_member_function_pointer_v<F>) std::memcpy(bits.data(), &method, sizeof method);
    }
    bool operator==(const MethodId&) const = default;
};

}  // namespace detail

// One thing to call later: `{this, &Door::Open}`, `{this, [this] { ... }}`, or a function that needs no owner.
// Calling it does nothing when it is empty or its owner has died, and a fault inside ends only this call.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
        requires(!std::same_as<std::decay_t<F>, Callback>) && std::invocable<F&, Args...>
    Callback(F function) : function_(std::move(function)) {}
    template <class Owner, class F>
    Callback(Owner* owner, F function) : owner_(owner), life_(owner->Lifeline()), method_(function) {
        if constexpr (std::is_member_function_pointer_v<F>)
            function_ = [owner, function](Args... args) { (owner->*function)(args...); };
        else
            function_ = std::move(function);
    }

    explicit operator bool() const { return function_ && (!owner_ || life_.Alive()); }
    void operator()(Args... args) const {
        // The call may overwrite this callback, so it runs on a copy.
        if (*this) Guard(owner_, [&, function = function_] { function(args...); });
    }

    bool BelongsTo(const Object* owner) const { return owner_ == owner && life_.Alive(); }
    detail::MethodId Method() const { return method_; }

private:
    std::function<void(Args...)> function_;
    const Object* owner_ = nullptr;
    detail::Life life_;
    detail::MethodId method_;
};

// Listeners, called in the order they were added. Changes made while it is raised count from the next raise, and a
// listener whose owner has died is dropped.
//     opened.Add(this, &Alarm::Ring);    opened();    opened.Remove(this, &Alarm::Ring);
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& known) { return !known; });
        listeners_.push_back(std::move(listener));
    }
    template <class Owner, class F>
    void Add(Owner* owner, F function) {
        Add(Callback<Args...>(owner, std::move(function)));
    }
    // Removes the latest such listener.
    template <class F>
    void Remove(const Object* owner, F method) {
        for (auto i = listeners_.size(); i-- > 0;) {
            if (!listeners_[i].BelongsTo(owner) || listeners_[i].Method() != detail::MethodId(method)) continue;
            listeners_.erase(listeners_.begin() + i);
            return;
        }
    }
    void RemoveAll(const Object* owner) {
        std::erase_if(listeners_, [owner](const auto& listener) { return listener.BelongsTo(owner); });
    }
    void Clear() { listeners_.clear(); }

    // True when anybody listens.
    explicit operator bool() const {
        for (const auto& listener : listeners_)
            if (listener) return true;
        return false;
    }
    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners_)) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace engine
