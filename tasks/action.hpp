#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.hpp"

namespace Korvath::Tasks {

// A callback that can be compared, and so removed again: `{this, &Door::Open}`, `{this, lambda}` or a lambda alone.
// Two are equal when they call one method on one receiver, or when one is a copy of the other. A lambda may take
// `const Action&` to learn which action it is.
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Action>) && (std::invocable<F&> || std::invocable<F&, const Action&>)
    Action(F call) {
        if constexpr (std::invocable<F&>) {
            function_ = std::make_shared<Function>([call = std::move(call)](const Action&) mutable { call(); });
        } else {
            function_ = std::make_shared<Function>(std::move(call));
        }
        if constexpr (std::same_as<F, void (*)()>) plain_ = call;
    }

    template <class Receiver, class F>
    Action(Receiver* receiver, F call) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            *this = Action([receiver, call] { (receiver->*call)(); });
            method_ = engine::detail::MethodId(call);
        } else {
            *this = Action(std::move(call));
        }
        receiver_ = receiver;
        if constexpr (std::derived_from<Receiver, engine::Object>) life_ = receiver->Lifeline();
    }

    // For a receiver known only by its lifeline.
    Action(engine::detail::Life life, Action action) : Action(std::move(action)) { life_ = life; }

    explicit operator bool() const { return function_ != nullptr; }
    bool HasLostReceiver() const { return life_.slot && !life_.Alive(); }

    // Does nothing once its receiver is destroyed.
    void operator()() const {
        if (!HasLostReceiver()) (*function_)(*this);
    }

    bool operator==(const Action& other) const {
        if (function_ == other.function_ || (plain_ && plain_ == other.plain_)) return true;
        return method_ != engine::detail::MethodId() && method_ == other.method_ && receiver_ == other.receiver_ &&
               life_ == other.life_;
    }

private:
    using Function = std::function<void(const Action&)>;

    std::shared_ptr<Function> function_;
    void (*plain_)() = nullptr;
    const void* receiver_ = nullptr;
    engine::detail::MethodId method_;
    engine::detail::Life life_;
};

}  // namespace Korvath::Tasks
