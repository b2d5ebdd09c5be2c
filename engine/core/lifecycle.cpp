/*
 * Takes objects and components through creation, enabling, starting, per-frame calls and
 * destruction. A change to the tree or to an active flag is first written into all objects it
 * touches, while their components are gathered in a list; callbacks run afterwards, in class
 * order. A component that goes live for the first time waits in `starting` until RunStarts, then
 * joins the lists that RunPerFrame walks. Destroy only queues its target, and RunDestruction frees
 * it once due. The queues are shared by the whole file without locks, so calls must stay on one
 * thread.
 */
#include "engine/core/lifecycle.hpp"

#include <array>

#include "engine/content/types.hpp"
#include "engine/core/world.hpp"

namespace engine::detail {
namespace {

struct Doomed {
    Ref<Object> target;
    double due;
};

// Additions only clear `sorted`; the sort waits until the list is next run, so many additions cost
// one sort.
struct PerFrameList {
    std::vector<Ref<Component>> members;
    bool sorted = true;
};

std::vector<Doomed> doomed;
List<Ref<Component>> starting;
// Indexed by PerFrame. The same number gives a component's bit in `wanted_` and `listed_`.
std::array<PerFrameList, 3> perFrame;

void TellChildrenChanged(Transform* parent) {
    if (parent && parent->IsActive()) Broadcast(*parent->object, &Component::OnChildrenChanged);
}

}  // namespace

List<Ref<Transform>>& Lifecycle::Roots() {
    static List<Ref<Transform>> roots;
    return roots;
}

// The answer depends on `parent_` and `home_`, so code that moves an object must remove it from
// this list before changing either, and add it to the new one after.
List<Ref<Transform>>& Lifecycle::Siblings(const Transform& child) {
    // Listed so that templates stay reachable for the leak checker.
    static auto& detached = *new List<Ref<Transform>>;
    if (child.parent_) return child.parent_->children_;
    return child.object->home_ == GameObject::Home::Detached ? detached : Roots();
}

// The object is a bare allocation that its tree holds by reference only; Free is what deletes it.
GameObject& Lifecycle::NewDetached(std::string name, Transform* parent) {
    GameObject& object = *new GameObject;
    object.name = std::move(name);
    auto transform = std::make_unique<Transform>();
    // Set before Attach, which copies it into the component. Being attached first also makes the
    // transform component 0, which Broadcast relies on.
    object.transform = *transform;
    transform->parent_ = parent;
    Attach(object, std::move(transform));
    Siblings(*object.transform).push_back(object.transform);
    return object;
}

// Only stores and links the component, with no callbacks. A class without a registered type keeps
// the `order_` it already has.
void Lifecycle::Attach(GameObject& object, std::unique_ptr<Component> owned) {
    Component& component = *object.components_.emplace_back(std::move(owned));
    component.object = object;
    component.transform = object.transform;
    if (const auto* type = content::FindType(typeid(component))) component.order_ = type->order;
}

void Lifecycle::Enter(const List<Ref<Transform>>& roots, Transform* parent) {
    // Kept as a Ref so that it can be tested again after the callbacks in Notify.
    const Ref<Transform> above = parent;
    List<Ref<Component>> changed;
    // Every root is linked and marked before the first callback runs, so callbacks find the whole
    // batch in place.
    for (const Ref<Transform>& root : roots) {
        Siblings(*root).Remove(root);
        root->parent_ = parent;
        root->object->home_ = GameObject::Home::Scene;
        root->MarkStale();
        Siblings(*root).push_back(root);
        MarkActive(*root->object, changed);
    }
    Notify(std::move(changed));
    TellChildrenChanged(above.Pointer());
}

void Lifecycle::Reparent(Transform& child, Transform* parent) {
    Transform* former = child.parent_;
    // Siblings and MarkActive read `home_` only on an object without a parent. The child may
    // become one, so it takes over the value of its old root.
    const GameObject::Home home = child.Root()->object->home_;
    Siblings(child).Remove(child);
    child.parent_ = parent;
    child.object->home_ = home;
    Siblings(child).push_back(child);
    child.MarkStale();

    // Objects active before the move and still active after it get OnParentChanged. Those that the
    // move switches on or off are told through RefreshActive instead.
    List<Ref<GameObject>> moved;
    WalkTree(child, Inactive::Skip, [&](GameObject& object) {
        if (object.active_) moved.push_back(object);
        return true;
    });
    RefreshActive(*child.object);
    for (const auto& object : moved)
        if (object->active_) Broadcast(*object, &Component::OnParentChanged);
    TellChildrenChanged(former);
    TellChildrenChanged(parent);
}

// Sets flags and collects components, but calls none of the enable or disable callbacks. A child's
// state follows from its parent's, so the walk stops where nothing changes: switching off a parent
// skips a child that was already off, with all below it.
void Lifecycle::MarkActive(GameObject& object, List<Ref<Component>>& changed) {
    const Transform* parent = object.transform->parent_;
    // Without a parent, being anywhere but Detached counts as an active parent.
    const bool above = parent ? parent->object->active_ : object.home_ != GameObject::Home::Detached;
    const bool active = above && object.activeSelf_ && !object.dying_;
    if (active == object.active_) return;
    object.active_ = active;
    for (const auto& component : object.components_) {
        if (!active) component->StopAllRoutines();
        changed.push_back(*component);
    }
    for (const auto& child : object.transform->children_) MarkActive(*child->object, changed);
}

// Each component is brought to what its object is *now*, so callbacks may switch things back and forth meanwhile.
// By each class's order, equals as they came. The orders are read once: comparing through two references each time
// took most of the time that opening or closing a popup does.
void Lifecycle::SortByOrder(std::vector<Ref<Component>>& components) {
    // The position in each key keeps equals in their old order: orders 5, 0, 5 give (5,0), (0,1),
    // (5,2), which sort to positions 1, 0, 2.
    std::vector<std::pair<int, std::size_t>> keys(components.size());
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Component* component = components[i].Pointer();
        keys[i] = {component ? component->order_ : 0, i};
    }
    if (std::ranges::is_sorted(keys)) return;
    std::ranges::sort(keys);
    std::vector<Ref<Component>> sorted;
    sorted.reserve(components.size());
    for (const auto& [order, at] : keys) sorted.push_back(components[at]);
    components = std::move(sorted);
}

// Takes a copy, so sorting leaves DestroyNow's own list in the order it was gathered. Each Ref is
// tested just before use, since an earlier callback may have led to its target being freed.
void Lifecycle::Notify(List<Ref<Component>> changed) {
    SortByOrder(changed);
    for (const auto& component : changed)
        if (component) RefreshEnabled(*component);
}

void Lifecycle::RefreshActive(GameObject& object) {
    List<Ref<Component>> changed;
    MarkActive(object, changed);
    Notify(std::move(changed));
}

// Creation needs only an active object, so a disabled component still gets OnCreate, but no
// OnEnable until it is enabled.
void Lifecycle::RefreshEnabled(Component& component) {
    if (component.object->active_ && !component.created_ && !component.dying_) {
        // Set before the call, so that a nested refresh from inside OnCreate does not create it
        // twice.
        component.created_ = true;
        Guard(&component, [&] { component.OnCreate(); });
    }
    // Worked out after OnCreate, which may itself have switched the object or the component.
    const bool live = component.object->active_ && component.enabled_ && !component.dying_;
    if (live == component.live_) return;
    // Stored before the callback, so a nested refresh compares with the new state.
    component.live_ = live;
    if (!live) return Guard(&component, [&] { component.OnDisable(); });
    if (component.started_)
        Enlist(component);
    else
        starting.push_back(component);
    Guard(&component, [&] { component.OnEnable(); });
}

// The `listed_` bit prevents duplicates: a component switched off and on again between two passes
// is still in the list and is not added twice. With `wanted_` 6 and `listed_` 2, only list 2 gains
// it.
void Lifecycle::Enlist(Component& component) {
    for (std::size_t call = 0; call < perFrame.size(); ++call) {
        if (!(component.wanted_ & ~component.listed_ & (1 << call))) continue;
        component.listed_ |= 1 << call;
        perFrame[call].members.push_back(component);
        perFrame[call].sorted = false;
    }
}

void Lifecycle::RunStarts() {
    // OnStart can make further components live; they are started in this same call.
    while (!starting.empty()) {
        // Swapped out first, so that callbacks add to a fresh list and not to the one being
        // walked.
        List<Ref<Component>> batch = std::exchange(starting, {});
        batch.RemoveIf([](const auto& component) { return !component; });
        SortByOrder(batch);
        for (const auto& component : batch) {
            // A component switched off and on before its start is queued twice, and `started_`
            // drops the second entry. One that is off now is dropped too, and RefreshEnabled
            // queues it again when it goes live.
            if (!component->live_ || component->started_) continue;
            component->started_ = true;
            Enlist(*component);
            Guard(component.Pointer(), [&] { component->OnStart(); });
        }
    }
}

void Lifecycle::RunPerFrame(PerFrame call) {
    // Must keep the order of the PerFrame enum, which indexes it.
    static constexpr std::array kCalls{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    RunStarts();
    auto& [members, sorted] = perFrame[call];
    // Disabling does not touch the lists; members that are gone, off or no longer want the call
    // leave here. Clearing the bit lets Enlist add them again.
    std::erase_if(members, [bit = 1 << call](const Ref<Component>& member) {
        Component* component = member.Pointer();
        if (component && component->live_ && (component->wanted_ & bit)) return false;
        if (component) component->listed_ &= ~bit;
        return true;
    });
    if (!std::exchange(sorted, true)) SortByOrder(members);
    // Callbacks may append and so reallocate the vector, hence an index and not an iterator. The
    // count is fixed beforehand, so newcomers wait for the next pass.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        Component* component = members[i].Pointer();
        if (component && component->live_) Guard(component, [&] { (component->*kCalls[call])(); });
    }
}

// An object already marked adds nothing, so when a parent and its child are both targets, their
// components are gathered once.
void Lifecycle::MarkDying(GameObject& object, List<Ref<Component>>& components) {
    WalkTree(*object.transform, Inactive::Include, [&](GameObject& part) {
        if (!std::exchange(part.dying_, true))
            for (const auto& component : part.components_) components.push_back(*component);
        return true;
    });
}

// All are disabled, then all are told, and only then is any freed, so they can reach each other to the end.
void Lifecycle::DestroyNow(const List<Ref<Object>>& targets) {
    List<Ref<Component>> components;
    List<Ref<GameObject>> objects;
    for (const Ref<Object>& target : targets) {
        if (const auto object = target.As<GameObject>()) {
            objects.push_back(object);
            MarkDying(*object, components);
        } else if (target) {
            components.push_back(target.As<Component>());
        }
    }
    for (const auto& component : components) {
        component->dying_ = true;
        // Written directly, since MarkDying has already gathered the components that MarkActive
        // would collect. Notify then finds them no longer live and disables them.
        if (component->object->dying_) component->object->active_ = false;
    }
    Notify(components);
    for (const auto& component : components) {
        component->StopAllRoutines();
        // Only a component that had OnCreate gets OnDestroy, and clearing the flag first makes it
        // happen once.
        if (std::exchange(component->created_, false)) Guard(component.Pointer(), [&] { component->OnDestroy(); });
    }
    DropEndedRoutines();

    // A component destroyed by itself is erased from its owner, which frees it. The others go when
    // their object is deleted.
    for (const auto& component : components) {
        if (!component) continue;
        if (!component->object->dying_)
            std::erase_if(component->object->components_, [&](auto& own) { return own.get() == component.Pointer(); });
        else if (component->transform == component.As<Transform>())
            objects.push_back(component->object);  // it may have been moved out of its tree meanwhile
    }
    // Freeing a parent frees its children too, so a later entry may already be gone.
    for (const auto& object : objects) {
        if (!object) continue;
        const Ref<Transform> parent = object->transform->parent_;
        Free(*object);
        TellChildrenChanged(parent.Pointer());
    }
}

void Lifecycle::Free(GameObject& object) {
    Transform& transform = *object.transform;
    Siblings(transform).Remove(transform);
    // The children are taken out first, because each nested Free removes itself from its parent's
    // list and would otherwise change the list being walked.
    for (const auto& child : std::exchange(transform.children_, {})) Free(*child->object);
    delete &object;
}

void Lifecycle::RunDestruction() {
    // OnDestroy may queue more targets; those already due go in the next turn of the loop. Entries
    // leave `doomed` before any callback runs, so callbacks can add to it freely.
    for (;;) {
        List<Ref<Object>> due;
        std::erase_if(doomed, [&](const Doomed& entry) {
            const bool reached = Clock::Reached(clock.now, entry.due);
            if (reached) due.push_back(entry.target);
            return reached || !entry.target;
        });
        if (due.empty()) return;
        DestroyNow(due);
    }
}

void Lifecycle::DestroyScene(bool keptToo) {
    // Callbacks may leave new objects behind; a few rounds clear those too.
    for (int round = 0; round < 8; ++round) {
        // A separate list, because DestroyNow removes entries from Roots().
        List<Ref<Object>> targets;
        for (const auto& root : Roots())
            if (keptToo || root->object->home_ != GameObject::Home::Kept) targets.push_back(root->object);
        if (targets.empty()) return;
        DestroyNow(targets);
    }
}

}  // namespace engine::detail

namespace engine {

// The target stays usable until RunDestruction reaches it: with the clock at 10 and a delay of 2,
// it is due at 12. Transforms are refused because an object cannot be without one.
void Destroy(Ref<Object> target, float delay) {
    if (!target) return;
    const auto component = target.As<Component>();
    const auto object = component ? component->object : target.As<GameObject>();
    if (!object || object->IsTemplate() || target.As<Transform>())
        throw Fault(fmt::format("{} cannot be destroyed", target->Describe()));
    detail::doomed.push_back({target, detail::clock.now + delay});
}

int World::ObjectCount() {
    int count = 0;
    for (const auto& root : detail::Lifecycle::Roots())
        detail::WalkTree(*root, Inactive::Include, [&](GameObject&) { return ++count; });
    return count;
}

void Broadcast(GameObject& object, const std::function<void(Component&)>& call) {
    // Starts at 1 to pass over the transform. Components added by a callback are not told.
    for (std::size_t i = 1, count = object.Components().size(); i < count; ++i) {
        Component& component = *object.Components()[i];
        if (detail::Lifecycle::IsCreated(component)) Guard(&component, [&] { call(component); });
    }
}

}  // namespace engine
