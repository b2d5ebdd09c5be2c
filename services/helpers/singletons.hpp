#pragma once

#include "engine/game.hpp"

// For OnCreate: makes the first copy the `instance` and keeps it across scenes; a later copy destroys its object and
// gets false.
template <class T>
bool KeepFirst(Ref<T>& instance, T& self) {
    if (instance) {
        Destroy(self.object);
        return false;
    }
    instance = self;
    self.object->Keep();
    return true;
}

// A component that can always be had: `Instance()` finds it, or else makes one that is kept across scenes.
template <class T>
class SingeltonBase : public Component {
public:
    static Ref<T> Instance() {
        if (!_instance) _instance = Find<T>();
        if (!_instance) {
            const Ref<GameObject> holder = GameObject::Create("Singleton");
            holder->Keep();
            _instance = holder->Add<T>();
        }
        return _instance;
    }

protected:
    void OnCreate() override {
        if (!_instance) _instance = static_cast<T*>(this);
    }

private:
    static inline Ref<T> _instance;
};
