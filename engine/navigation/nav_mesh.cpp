#include "engine/navigation/nav_mesh.hpp"

#include "engine/content/declare.hpp"
#include "engine/navigation/baking.hpp"
#include "engine/navigation/ground.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/navigation/route.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/space.hpp"

namespace engine {
namespace navigation {
namespace {

Ref<NavMesh> owner;
bool due = false;
int version = 0;
MeshPointer mesh;
dtNavMeshQuery query;

bool IsSource(const NavMesh& settings, const physics::Proxy& proxy) {
    const Collider& collider = proxy.collider;
    if (!proxy.shape || proxy.body || proxy.walks || collider.trigger) return false;
    if (!settings.layers.Has(collider.object->layer) || collider.GetInParent<NavAgent>()) return false;
    return settings.sources.empty() || std::ranges::any_of(settings.sources, [&](const auto& source) {
               return collider.transform->IsUnder(*source);
           });
}

std::vector<Solid> GatherSolids(const NavMesh& settings) {
    physics::Refresh();
    std::vector<Solid> solids;
    for (const physics::Proxy* proxy : physics::Proxies()) {
        const auto meaning = proxy->collider.GetInParent<NavArea>();
        if (!IsSource(settings, *proxy) || (meaning && meaning->ignored)) continue;
        const int area = !meaning ? 0 : meaning->blocked ? -1 : Clamp(meaning->area, 0, 15);
        solids.push_back({physics::Surface(proxy->Placed()), area,
                          [placed = proxy->Placed()](Vec3 point) { return physics::Contains(placed, point); }});
    }
    return solids;
}

void Discard() {
    mesh = nullptr;
    ++version;
}

}  // namespace

dtNavMeshQuery* Ground() {
    constexpr int kSearchNodes = 4096;
    if (std::exchange(due, false) && owner) {
        mesh = Bake(GatherSolids(*owner), {owner->agentRadius, owner->agentHeight, owner->stepHeight, owner->slopeLimit,
                                           std::max(owner->cellSize, 0.02f)});
        if (mesh)
            query.init(mesh.get(), kSearchNodes);
        else
            Faults::Report("there is nowhere to walk", owner.Pointer());
    }
    return mesh ? &query : nullptr;
}

int GroundVersion() { return version; }

dtQueryFilter FilterFor(int areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    return filter;
}

std::optional<Spot> NearestSpot(Vec3 point, float distance, int areas) {
    if (!IsFinite(point)) throw Fault("a point to find on the navigation mesh is not finite");
    const dtNavMeshQuery* ground = Ground();
    if (!ground) return {};
    const Vec3 reach(distance);
    const dtQueryFilter filter = FilterFor(areas);
    Spot spot{};
    ground->findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
    if (spot.polygon == 0 || Distance(point, spot.point) > distance) return {};
    return spot;
}

}  // namespace navigation

void NavMesh::Rebuild() {
    if (navigation::owner.Pointer() != this) return;
    navigation::Discard();
    navigation::due = true;
}

void NavMesh::OnEnable() {
    navigation::owner = this;
    Rebuild();
}

void NavMesh::OnDisable() {
    if (navigation::owner.Pointer() != this) return;
    navigation::Discard();
    navigation::owner = nullptr;
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float distance, int areas) {
    const auto spot = navigation::NearestSpot(point, distance, areas);
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<List<Vec3>> Navigation::CalculatePath(Vec3 from, Vec3 to, int areas) {
    navigation::Route route;
    if (!route.Place(from, areas) || !route.Plan(to, areas)) return std::nullopt;
    return route.corners;
}

COMPONENT(NavMesh, Component, FIELDS(sources, layers, agentRadius, agentHeight, stepHeight, slopeLimit, cellSize),
          ACTIONS(Rebuild), ORDER(-20));
COMPONENT(NavArea, Component, FIELDS(area, blocked, ignored));

}  // namespace engine
