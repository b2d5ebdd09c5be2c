#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/fault.hpp"

namespace engine {

namespace detail {

// Tells whether an object still exists: its slot's generation moves on when it goes.
struct Life {
    const std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;

    bool Alive() const { return slot && *slot == generation; }
    bool operator==(const Life&) const = default;
};

[[noreturn]] void FailReference(const std::type_info& type, bool wasSet);

}  // namespace detail

// Anything that a Ref can point at: game objects, components and assets.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Names this object in a log line.
    virtual std::string Describe() const;
    detail::Life Lifeline() const { return {slot_, *slot_}; }

private:
    std::uint32_t* slot_;
};

// A weak reference: false when empty or once its target is destroyed. Using it then is a fault.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target_(target), life_(target ? target->Lifeline() : detail::Life{}) {}
    template <class U>
        requires std::derived_from<U, Object> && std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target_(other.Pointer()), life_(other.Lifeline()) {}
    // For an interface, which lives as long as the object that implements it.
    Ref(T* target, detail::Life life) : target_(target), life_(life) {}

    explicit operator bool() const { return target_ && life_.Alive(); }
    T* operator->() const {
        if (!*this) detail::FailReference(typeid(Ref), life_.slot != nullptr);
        return target_;
    }
    T& operator*() const { return *operator->(); }
    // Null when empty or destroyed. Never keep it across frames.
    T* Pointer() const { return life_.Alive() ? target_ : nullptr; }
    detail::Life Lifeline() const { return life_; }

    // Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Pointer()), life_};
    }
    // All empty and dead references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Pointer() == b.Pointer(); }

private:
    T* target_ = nullptr;
    detail::Life life_;
};

}  // namespace engine
