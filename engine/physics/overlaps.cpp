#include "engine/physics/overlaps.hpp"

#include "engine/physics/rigidbody.hpp"
#include "engine/physics/space.hpp"

namespace engine::physics {
namespace {

std::vector<Touch> known;

bool IsScenery(const Proxy& proxy) { return !proxy.restless && !proxy.body && !proxy.walks; }

bool BlindTo(const Proxy& volume, const Proxy& other) {
    return volume.collider.trigger && volume.collider.movingOnly && IsScenery(other);
}

// A volume placed in a scene does not report the floor and the walls that it was placed in.
bool Counts(const Proxy& a, const Proxy& b) {
    if (a.collider.object == b.collider.object || BlindTo(a, b) || BlindTo(b, a)) return false;
    if (a.collider.trigger && b.collider.trigger) return true;
    return (a.collider.trigger || b.collider.trigger) && !(IsScenery(a) && IsScenery(b));
}

// A fast body is also tested on its way here, or a shot could pass through its target between two steps.
bool Overlap(const Proxy& a, const Proxy& b) {
    constexpr int kMostSamples = 16;
    const Vec3 travel = a.travel - b.travel;
    const float stride = (a.Thickness() + b.Thickness()) / 2;
    const int samples = 1 + int(std::min(Length(travel) / stride, float(kMostSamples)));
    PlacedShape earlier = a.Placed();
    for (int i = 0; i < samples; ++i) {
        if (Touching(earlier, b.Placed(), 0.001f)) return true;
        earlier.pose.getOrigin() -= ToBullet(travel / float(samples));
    }
    return false;
}

}  // namespace

std::vector<Touch> FindOverlaps() {
    Refresh();
    std::vector<Proxy*> changed, triggers;
    bool anyTrigger = false;
    for (Proxy* proxy : Proxies()) {
        const bool trigger = proxy->collider.trigger;
        anyTrigger |= trigger;
        if (trigger && proxy->leaf) triggers.push_back(proxy);
        if (std::exchange(proxy->wasTrigger, trigger) != trigger) proxy->changed = true;
        if (proxy->changed) changed.push_back(proxy);
    }
    // Only a trigger can overlap with a collider that is not one. While they are few, looking at each of them is
    // quicker than a search of the whole index, and finds the same ones in the same order.
    constexpr size_t kFewTriggers = 64;
    const auto near = [&](const Proxy& proxy) {
        const btDbvtVolume swept = proxy.Swept();
        if (proxy.collider.trigger || triggers.size() > kFewTriggers) return Near(swept);
        std::vector<Proxy*> found;
        for (Proxy* trigger : triggers)
            if (Intersect(trigger->bounds, swept)) found.push_back(trigger);
        return found;
    };
    const auto outdated = [](const Ref<Collider>& one) { return !one || !one->IsLive() || one->Internals().changed; };
    std::erase_if(known, [&](const Touch& touch) { return outdated(touch.a) || outdated(touch.b); });

    for (Proxy* proxy : changed) {
        if (!anyTrigger || !proxy->shape) continue;
        for (Proxy* other : near(*proxy)) {
            // Of two that changed, the earlier has made the test already, unless the other was never near its way.
            const bool tested =
                other->changed && other->serial <= proxy->serial && Intersect(other->Swept(), proxy->bounds);
            // Layers kept apart are not tested at all: a volume that meets nothing costs nothing as it moves. A
            // rule or a layer changed later is seen once one of the two moves again.
            if (!tested && Counts(*proxy, *other) && LayersMeet(*proxy, *other) && Overlap(*proxy, *other))
                known.push_back({proxy->collider, other->collider});
        }
    }
    // What was caught in passing must be looked at again, even if the body stops dead.
    for (Proxy* proxy : changed) proxy->changed = std::exchange(proxy->travel, kZero) != kZero;

    std::vector<Touch> overlaps = known;
    std::erase_if(overlaps, [](const Touch& touch) { return !CanMeet(touch.a->Internals(), touch.b->Internals()); });
    return overlaps;
}

}  // namespace engine::physics
