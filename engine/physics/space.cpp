/*
 * Keeps a tree of bounding boxes over the joined colliders and finds those near a box or along a
 * line. Moves are merely noted by MarkStale; Refresh later measures each waiting proxy and updates
 * its leaf, so the tree is as fresh as the last Refresh. Join hands out rising serials and
 * appends, which keeps the full list sorted, and Leave depends on that order for its search.
 */
#include "engine/physics/space.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine::physics {
namespace {

struct Space {
    btDbvt tree;
    std::vector<Proxy*> all;
    std::vector<Proxy*> stale;
    List<Ref<IgnoredLayers>> rules;
    int serials = 0;
    int insertions = 0;
    bool begun = false;
};

// Never destroyed: colliders may outlive any other static.
Space& TheSpace() {
    static Space& space = *new Space;
    return space;
}

// The search starts at the place itself, and the nearest live body wins. A disabled one is passed
// over, so its colliders go to a live body further up.
Ref<Rigidbody> BodyAbove(Ref<Transform> place) {
    for (; place; place = place->Parent()) {
        if (const auto body = place->Get<Rigidbody>(); body && body->IsLive()) return body;
    }
    return nullptr;
}

void Rebuild(Proxy& proxy, Vec3 scale) {
    proxy.reshape = false;
    proxy.scale = scale;
    proxy.shape = nullptr;
    // One flat axis is enough to leave the proxy without a shape. A scale of 0.001 on every axis
    // gives 1e-9 and still passes.
    if (std::abs(scale.x * scale.y * scale.z) > 1e-12f) {
        Guard(&proxy.collider, [&] { proxy.shape = std::make_shared<Shape>(proxy.collider.MakeShape(scale)); });
    } else if (!std::exchange(proxy.warned, true)) {
        Log::Warning("{} does not collide while its scale is zero", proxy.collider.Describe());
    }
}

void RemoveLeaf(Proxy& proxy) {
    if (proxy.leaf) TheSpace().tree.remove(std::exchange(proxy.leaf, nullptr));
}

void UpdateLeaf(Proxy& proxy) {
    constexpr btScalar kSlack = 0.3;
    Space& space = TheSpace();
    // This is a copy because the tree's update enlarges the volume it is given, while proxy.bounds
    // must stay exact for Near.
    btDbvtVolume volume = proxy.bounds;
    if (!proxy.shape) {
        RemoveLeaf(proxy);
    } else if (proxy.leaf) {
        // The leaf is left alone while the new box still fits inside it. Otherwise it is set to
        // the box grown by the slack on every side, so small moves rarely touch the tree.
        space.tree.update(proxy.leaf, volume, kSlack);
    } else {
        proxy.leaf = space.tree.insert(volume, &proxy);
        ++space.insertions;
    }
}

struct Collector : btDbvt::ICollide {
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Proxy*>(leaf->data)); }
    // Gives the list away, so call it once. Sorting makes the result independent of the tree's
    // layout.
    std::vector<Proxy*> Sorted() {
        std::ranges::sort(found, {}, &Proxy::serial);
        return std::move(found);
    }
    std::vector<Proxy*> found;
};

}  // namespace

void Join(Proxy& proxy) {
    Space& space = TheSpace();
    // The serial must be set before MarkStale, which does not queue a proxy whose serial is 0.
    proxy.serial = ++space.serials;
    proxy.restless = space.begun;
    proxy.changed = true;
    space.all.push_back(&proxy);
    proxy.body = BodyAbove(proxy.collider.transform);
    MarkStale(proxy);
}

void Leave(Proxy& proxy) {
    Space& space = TheSpace();
    RemoveLeaf(proxy);
    // Finds the proxy by its serial, so it must have joined and not yet left.
    space.all.erase(std::ranges::lower_bound(space.all, proxy.serial, {}, &Proxy::serial));
    if (std::exchange(proxy.stale, false)) std::erase(space.stale, &proxy);
    proxy.serial = 0;
    // Once the last collider is gone, those that join next count as scenery again until
    // NoteSceneBegun.
    if (space.all.empty()) space.begun = false;
}

void MarkStale(Proxy& proxy) {
    proxy.movedInStep = Time::InPhysicsStep();
    if (proxy.serial != 0 && !std::exchange(proxy.stale, true)) TheSpace().stale.push_back(&proxy);
}

void Rebind(Proxy& proxy) {
    proxy.body = BodyAbove(proxy.collider.transform);
    proxy.changed = true;
}

void Measure(Proxy& proxy) {
    const Transform& transform = *proxy.collider.transform;
    const Vec3 scale = transform.WorldScale();
    // A turning object's scale flickers in its last digits.
    const bool rescaled = glm::any(glm::greaterThan(glm::abs(scale - proxy.scale), 1e-4f * glm::abs(scale)));
    // The old scale is kept until a rebuild, so slow drift adds up and is noticed in the end. At a
    // scale of 2 the tolerance is 0.0002.
    if (proxy.reshape || rescaled) {
        Rebuild(proxy, scale);
        proxy.changed = true;
    }
    const Quat rotation = transform.Rotation();
    const Vec3 offset = proxy.shape ? proxy.shape->offset : kZero;
    const btTransform pose = ToBullet(transform.Position() + rotation * offset, rotation);
    if (pose != proxy.pose) {
        proxy.pose = pose;
        proxy.changed = true;
        // Without a leaf the proxy is being placed for the first time, or had no shape, and that
        // is not counted as a move.
        if (proxy.leaf && TheSpace().begun) proxy.restless = true;
    }
    if (proxy.shape) {
        proxy.shape->solid->getAabb(pose, proxy.bounds.tMins(), proxy.bounds.tMaxs());
    } else {
        proxy.bounds = btDbvtVolume::FromCR(pose.getOrigin(), 0);
    }
}

void Refresh() {
    Space& space = TheSpace();
    for (Proxy* proxy : space.stale) {
        proxy->stale = false;
        Measure(*proxy);
        UpdateLeaf(*proxy);
    }
    space.stale.clear();
    // Tiles arrive row by row, which leaves the tree lopsided.
    if (space.insertions > 32 + space.tree.m_leaves / 2) {
        space.tree.optimizeTopDown(4);
        space.insertions = 0;
    }
}

void NoteSceneBegun() { TheSpace().begun = !TheSpace().all.empty(); }

const std::vector<Proxy*>& Proxies() { return TheSpace().all; }

std::vector<Proxy*> Near(const btDbvtVolume& volume) {
    const btDbvt& tree = TheSpace().tree;
    Collector collector;
    tree.collideTV(tree.m_root, volume, collector);
    // Leaves can be larger than their colliders because of the slack, so the exact bounds decide.
    std::erase_if(collector.found, [&](const Proxy* proxy) { return !Intersect(proxy->bounds, volume); });
    return collector.Sorted();
}

// The line is tested against the leaves' boxes alone; a collider found here may still be missed by
// it.
std::vector<Proxy*> Along(Vec3 from, Vec3 to) {
    Collector collector;
    btDbvt::rayTest(TheSpace().tree.m_root, ToBullet(from), ToBullet(to), collector);
    return collector.Sorted();
}

List<Ref<IgnoredLayers>>& LayerRules() { return TheSpace().rules; }

bool CanMeet(const Proxy& a, const Proxy& b) {
    // Two missing bodies or families do not count as the same one, hence the null checks.
    if (a.objectId == b.objectId || (a.body && a.body == b.body) || (a.family && a.family == b.family)) return false;
    // Only the list of a is read, so the answer is the same both ways round only if the pair
    // stands in both lists.
    if (!a.ignored.empty() && a.ignored.Contains(b.collider)) return false;
    return LayersMeet(a, b);
}

bool LayersMeet(const Proxy& a, const Proxy& b) {
    // A rule works in both directions: layers 1 against 2 also parts a collider on 2 from one on
    // 1.
    return std::ranges::none_of(LayerRules(), [&](const Ref<IgnoredLayers>& rule) {
        const int first = a.collider.object->layer, second = b.collider.object->layer;
        return (rule->layers.Has(first) && rule->against.Has(second)) ||
               (rule->layers.Has(second) && rule->against.Has(first));
    });
}

}  // namespace engine::physics
