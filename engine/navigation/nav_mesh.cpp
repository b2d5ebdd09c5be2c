#include "engine/navigation/nav_mesh.hpp"

#include <future>

#include "engine/content/declare.hpp"
#include "engine/core/scenes.hpp"
#include "engine/navigation/baking.hpp"
#include "engine/navigation/ground.hpp"
#include "engine/navigation/ground_keeping.hpp"
#include "engine/navigation/ground_store.hpp"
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

// A collider that the mesh is built from, as it stands.
struct Source {
    std::shared_ptr<physics::Shape> shape;
    btTransform pose;
    int area;

    bool operator==(const Source& other) const {
        return shape == other.shape && pose == other.pose && area == other.area;
    }
};

// A mesh being built beside the frames, from the sources as they stood when it began.
struct Ahead {
    std::vector<Source> sources;
    Walker walker;
    std::future<MeshData> mesh;
};
std::optional<Ahead> ahead;

bool IsSource(const NavMesh& settings, const physics::Proxy& proxy) {
    const Collider& collider = proxy.collider;
    if (!proxy.shape || proxy.body || proxy.walks || collider.trigger) return false;
    if (!settings.layers.Has(collider.object->layer) || collider.GetInParent<NavAgent>()) return false;
    return settings.sources.empty() || std::ranges::any_of(settings.sources, [&](const auto& source) {
               return collider.transform->IsUnder(*source);
           });
}

std::vector<Source> GatherSources(const NavMesh& settings) {
    physics::Refresh();
    std::vector<Source> sources;
    for (const physics::Proxy* proxy : physics::Proxies()) {
        const auto meaning = proxy->collider.GetInParent<NavArea>();
        if (!IsSource(settings, *proxy) || (meaning && meaning->ignored)) continue;
        const int area = !meaning ? 0 : meaning->blocked ? -1 : Clamp(meaning->area, 0, 15);
        sources.push_back({proxy->shape, proxy->pose, area});
    }
    return sources;
}

// The solids keep their shapes alive, so that a build beside the frames outlives any change to the colliders.
std::vector<Solid> SolidsOf(const std::vector<Source>& sources) {
    std::vector<Solid> solids;
    for (const Source& source : sources) {
        const physics::PlacedShape placed{source.shape->solid.get(), source.pose};
        solids.push_back({physics::Surface(placed), source.area, placed.solid->getShapeType(),
                          [placed, keep = source.shape](Vec3 point) { return physics::Contains(placed, point); }});
    }
    return solids;
}

Walker WalkerOf(const NavMesh& settings) {
    return {settings.agentRadius, settings.agentHeight, settings.stepHeight, settings.slopeLimit,
            std::max(settings.cellSize, 0.02f)};
}

bool operator==(const Walker& a, const Walker& b) {
    return a.radius == b.radius && a.height == b.height && a.stepHeight == b.stepHeight &&
           a.slopeLimit == b.slopeLimit && a.cellSize == b.cellSize;
}

// The stored mesh of these sources, or else one built now (and kept, when the store is being written).
MeshData GroundOf(const std::vector<Source>& sources, const Walker& walker) {
    const std::vector<Solid> solids = SolidsOf(sources);
    const uint64_t key = KeyOf(solids, walker);
    if (auto stored = Stored(key)) return std::move(*stored);
    MeshData built = Bake(solids, walker);
    Keep(key, built);
    return built;
}

// A scene whose agents are all at rest when it is loaded will walk its ground once they wake, so reading or building
// it begins at once and runs beside the frames before that. The agents' first frame takes the result if nothing it was
// built from has changed since, and builds it again if anything has. Where an agent walks from the start, its first
// frame needs the ground at once, and the build stays there: beside the frames it would only take memory that they have
// freed.
void BakeAhead() {
    if (!due || !owner || ahead) return;
    const List<Ref<NavAgent>> agents = FindAll<NavAgent>(Inactive::Include);
    if (agents.empty() || std::ranges::any_of(agents, [](const auto& agent) { return agent->IsLive(); })) return;
    const std::vector<Source> sources = GatherSources(*owner);
    const Walker walker = WalkerOf(*owner);
    ahead.emplace(Ahead{sources, walker,
                        std::async(std::launch::async, [sources, walker] { return GroundOf(sources, walker); })});
}

void Discard() {
    mesh = nullptr;
    ++version;
}

}  // namespace

dtNavMeshQuery* Ground() {
    constexpr int kSearchNodes = 4096;
    if (std::exchange(due, false) && owner) {
        const std::vector<Source> sources = GatherSources(*owner);
        const Walker walker = WalkerOf(*owner);
        std::optional<Ahead> built = std::exchange(ahead, std::nullopt);
        const bool unchanged = built && built->sources == sources && built->walker == walker;
        mesh = MeshOf(unchanged ? built->mesh.get() : GroundOf(sources, walker));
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
    [[maybe_unused]] static const bool listening =
        (Scenes::loaded.Add([](const std::string&) { navigation::BakeAhead(); }), true);
    navigation::owner = this;
    Rebuild();
}

void NavMesh::OnDisable() {
    if (navigation::owner.Pointer() != this) return;
    navigation::ahead.reset();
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

void Navigation::UseGroundStore(const std::filesystem::path& folder, bool writing) {
    navigation::UseStore(folder, writing);
}

COMPONENT(NavMesh, Component, FIELDS(sources, layers, agentRadius, agentHeight, stepHeight, slopeLimit, cellSize),
          ACTIONS(Rebuild), ORDER(-20));
COMPONENT(NavArea, Component, FIELDS(area, blocked, ignored));

}  // namespace engine
