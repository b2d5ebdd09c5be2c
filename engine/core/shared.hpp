#pragma once

#include <memory>

namespace engine {

// A value that assignment shares rather than copies, as a list that one object hands to another so that both see the
// same entries. Content fills it like the value itself; Instantiate gives the copy its own.
//     Shared<List<Ref<GameObject>>> lights;    other.lights = lights;    for (auto& light : *lights) ...
template <class T>
class Shared {
public:
    Shared() : value_(std::make_shared<T>()) {}
    Shared(T value) : value_(std::make_shared<T>(std::move(value))) {}

    T& operator*() const { return *value_; }
    T* operator->() const { return value_.get(); }
    // Both name the very same value.
    bool IsSharedWith(const Shared& other) const { return value_ == other.value_; }
    // From now on this one holds a value of its own, equal to the one it shared.
    void Detach() { value_ = std::make_shared<T>(*value_); }

private:
    std::shared_ptr<T> value_;
};

}  // namespace engine
