#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/list.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Component;
class Transform;

namespace detail {

struct Lifecycle;

// Casts a component to the type that a lookup wants; null when it is not one.
using Matcher = void* (*)(Component&);
using Caster = void* (*)(Component&);
template <class T>
void* Cast(Component& component) {
    return dynamic_cast<T*>(&component);
}
// Where `cast` finds the wanted part depends on the component's class alone, so each class is cast once and the
// place remembered: a dynamic_cast compares class names as text, and lookups run for many objects every frame.
void* CastRemembered(Component& component, Caster cast);
template <class T>
void* Match(Component& component) {
    return CastRemembered(component, Cast<T>);
}

struct Found {
    void* target = nullptr;
    Life life;

    template <class T>
    Ref<T> As() const {
        return {static_cast<T*>(target), life};
    }
};

enum class Reach { Self, ActiveChildren, AllChildren, Parents };

template <class T>
List<Ref<T>> RefsTo(const std::vector<Found>& found) {
    List<Ref<T>> refs;
    for (const Found& one : found) refs.push_back(one.As<T>());
    return refs;
}

}  // namespace detail

// Whether a lookup also visits inactive objects.
enum class Inactive { Skip, Include };

// Component lookups, shared by objects and their components. They match base classes and interfaces, begin with the
// object itself, and go depth first in child order.
class Lookups {
public:
    template <class T>
    Ref<T> Get() const {
        return First(detail::Match<T>, detail::Reach::Self).template As<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return First(detail::Match<T>, Below(inactive)).template As<T>();
    }
    template <class T>
    Ref<T> GetInParent() const {
        return First(detail::Match<T>, detail::Reach::Parents).template As<T>();
    }
    template <class T>
    List<Ref<T>> GetAll() const {
        return detail::RefsTo<T>(All(detail::Match<T>, detail::Reach::Self));
    }
    template <class T>
    List<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return detail::RefsTo<T>(All(detail::Match<T>, Below(inactive)));
    }
    bool HasTag(std::string_view tag) const;

    Ref<Transform> transform;

private:
    static detail::Reach Below(Inactive inactive) {
        return inactive == Inactive::Skip ? detail::Reach::ActiveChildren : detail::Reach::AllChildren;
    }
    detail::Found First(detail::Matcher matcher, detail::Reach reach) const;
    std::vector<detail::Found> All(detail::Matcher matcher, detail::Reach reach) const;
};

// A named place in the scene's tree that holds components.
class GameObject final : public Object, public Lookups {
public:
    // An empty, active object in the scene.
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent = nullptr);
    ~GameObject() override;

    std::string name;
    std::string tag;
    int layer = 0;

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    // Active together with all of its parents, and in a scene.
    bool IsActive() const { return active_; }
    // A template is never active itself; it only serves Instantiate.
    bool IsTemplate() const;
    // Moves the root of this object out of its scene, so that it outlives scene changes.
    void Keep();
    // Hangs from a root that outlives scene changes.
    bool IsKept() const;

    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    std::string Path() const;  // "/Root/Child", with "[n]" after a name that siblings share
    std::string Describe() const override { return Path(); }

private:
    friend struct detail::Lifecycle;
    enum class Home : char { Detached, Scene, Kept };
    GameObject();

    std::vector<std::unique_ptr<Component>> components_;
    Home home_ = Home::Detached;  // of a root
    bool activeSelf_ = true;
    bool active_ = false;
    bool dying_ = false;
};

namespace detail {
struct Placement {
    Ref<Transform> parent;
    const Vec3* position = nullptr;
    const Quat* rotation = nullptr;
};
// Copies the object that is or holds `original`, and returns the copy's counterpart of it.
Object* Clone(Object& original, const Placement& placement);
std::vector<Found> FindInScene(Matcher matcher, Inactive inactive, bool firstOnly);
}  // namespace detail

// Copies a template or a live object, given as the object or any of its components. Under a parent the copy keeps the
// original's local pose.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = nullptr) {
    return static_cast<T*>(detail::Clone(*original, {parent}));
}
// The same, at a pose in the world.
template <class T>
Ref<T> Instantiate(Ref<T> original, Vec3 position, Quat rotation = {}, Ref<Transform> parent = nullptr) {
    return static_cast<T*>(detail::Clone(*original, {parent, &position, &rotation}));
}

// Destroys an object with its children, or one component, at the end of the frame in which `delay` seconds of game time
// have passed. Harmless when it is already gone.
void Destroy(Ref<Object> target, float delay = 0);

// Searches of the whole scene and the kept objects, in tree order.
template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    const auto found = detail::FindInScene(detail::Match<T>, inactive, true);
    return found.empty() ? Ref<T>() : found.front().template As<T>();
}
template <class T>
List<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    return detail::RefsTo<T>(detail::FindInScene(detail::Match<T>, inactive, false));
}
// The first active object of that name; or, for a text that begins with "/", the object at that path, active or not.
Ref<GameObject> FindObject(std::string_view nameOrPath);
Ref<GameObject> FindWithTag(std::string_view tag);
List<Ref<GameObject>> FindAllWithTag(std::string_view tag);

}  // namespace engine
