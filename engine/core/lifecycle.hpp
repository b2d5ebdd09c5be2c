#pragma once

#include <unordered_map>

#include "engine/core/transform.hpp"

// The core's own workings, shared by its files and the content loader.
namespace engine::detail {

struct Lifecycle {
    enum PerFrame { kFixedUpdate, kUpdate, kLateUpdate };

    // An object outside any scene, where no callback reaches it: a template, or a tree that is being built.
    static GameObject& NewDetached(std::string name, Transform* parent);
    // Brings finished trees into the scene: every create and enable, in tree order within each class order.
    static void Enter(const List<Ref<Transform>>& roots, Transform* parent = nullptr);
    // Frees a tree at once, with no callbacks.
    static void Free(GameObject& object);
    static void Preset(GameObject& object, bool active) { object.activeSelf_ = active; }
    static void Preset(Component& component, bool enabled) { component.enabled_ = enabled; }

    static void Attach(GameObject& object, std::unique_ptr<Component> component);
    static void Reparent(Transform& child, Transform* parent);
    static List<Ref<Transform>>& Siblings(const Transform& child);
    static List<Ref<Transform>>& Roots();
    static void RefreshActive(GameObject& object);
    static void RefreshEnabled(Component& component);
    static bool IsCreated(const Component& component) { return component.created_; }

    static void RunStarts();
    static void RunPerFrame(PerFrame call);
    static void RunDestruction();
    static void DestroyScene(bool keptToo);

private:
    static void MarkActive(GameObject& object, List<Ref<Component>>& changed);
    static void Notify(List<Ref<Component>> changed);
    static void SortByOrder(std::vector<Ref<Component>>& components);
    static void Enlist(Component& component);
    static void DestroyNow(const List<Ref<Object>>& targets);
    static void MarkDying(GameObject& object, List<Ref<Component>>& doomed);
};

// Routines and invocations.
void ResumeFrameRoutines();
void ResumeRoutines(Wait::Kind kind);
void RunDueInvocations();
void DropEndedRoutines();

// Scenes.
void ApplySceneRequests();
void ForgetScene();

struct Clock {
    double now = 0, realNow = 0, fixedNow = 0, sceneStart = 0;
    float delta = 0, realDelta = 0, scale = 1, fixedDelta = 0.02f;
    std::int64_t frame = 0, step = 0;
    bool inStep = false;

    // Sums of float deltas fall a hair short of the round numbers that callers ask for.
    static bool Reached(double time, double due) { return time + 1e-5 >= due; }
};
inline Clock clock;

// The child that "Name" or "Name[2]" means, or null.
Transform* FindAmong(const List<Ref<Transform>>& siblings, std::string_view name);

// Depth first, while `visit` returns true.
template <class F>
bool WalkTree(const Transform& from, Inactive inactive, F&& visit) {
    if (!visit(*from.object)) return false;
    for (const Ref<Transform>& child : from.Children())
        if ((inactive == Inactive::Include || child->object->ActiveSelf()) && !WalkTree(*child, inactive, visit))
            return false;
    return true;
}

}  // namespace engine::detail
